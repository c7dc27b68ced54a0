// CKAnaglyphPanes: a document window's two views shown as one picture composed from both, in the
// anaglyph viewing mode and in the others composed like it (display/composed_picture.h: the colour
// anaglyph, the half formats). Both views stay the document's drawing targets, each as large as the
// whole window, and draw as in the other modes (repaints, trails, the erasing of a run); they lie
// under the picture, which composes every area of the picture that either of them presents from
// both and shows it. The areas wait to
// be composed until the picture is shown or read, so that a drawing pass, which presents both
// views one after the other, is composed once.
#pragma once

#include "display/stereo_picture.h"
#include "platform/core/device_context.h"

#include <QWidget>

class CKView;

class CKAnaglyphPicture : public QWidget {
    Q_OBJECT
public:
    CKAnaglyphPicture(CKView& left, const CKView& right, StereoMode mode, QWidget* parent);

    StereoMode Mode() const { return mode; }

    // What the picture shows, with every area presented so far composed.
    const CPixelImage& Pixels();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The mouse acts on the left view, at the point of it that the pointer shows.
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void ComposePending();
    QPointF LeftViewPoint(const QPointF& at) const;

    CKView& left;
    const CKView& right;
    const StereoMode mode;
    CPixelImage pixels;
    QRect pending;
};

class CKAnaglyphPanes : public QWidget {
    Q_OBJECT
public:
    // Takes the views as its children; they leave it again when they are given to another parent.
    // The mode is one of the composed ones.
    CKAnaglyphPanes(CKView& left, CKView& right, StereoMode mode = StereoMode::Anaglyph);

    CKAnaglyphPicture& Picture() const { return *picture; }

protected:
    // The views and the picture, one over the other, fill the whole widget.
    void resizeEvent(QResizeEvent* event) override;

private:
    CKAnaglyphPicture* picture;
};
