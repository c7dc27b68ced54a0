// CKAnaglyphPanes: a document window's two views shown as one red–cyan picture. Both views stay the
// document's drawing targets, each as large as the whole window, and draw as in the other modes
// (repaints, trails, the erasing of a run); they lie under the picture, which composes every area
// that either of them presents from both (display/stereo_picture.h) and shows it.
#pragma once

#include "platform/core/device_context.h"

#include <QWidget>

class CKView;

class CKAnaglyphPicture : public QWidget {
    Q_OBJECT
public:
    CKAnaglyphPicture(const CKView& left, const CKView& right, QWidget* parent);

    // What the picture shows.
    const CPixelImage& Pixels() const { return pixels; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Compose(const QRect& area);

    const CKView& left;
    const CKView& right;
    CPixelImage pixels;
};

class CKAnaglyphPanes : public QWidget {
    Q_OBJECT
public:
    // Takes the views as its children; they leave it again when they are given to another parent.
    CKAnaglyphPanes(CKView& left, CKView& right);

    CKAnaglyphPicture& Picture() const { return *picture; }

protected:
    // The views and the picture, one over the other, fill the whole widget.
    void resizeEvent(QResizeEvent* event) override;

private:
    CKAnaglyphPicture* picture;
};
