// CKParallelEyesPanes: a document window's two views in parallel viewing at the eyes' width
// (display/parallel_eyes_layout.h): each view as wide as the eyes stand apart on this screen,
// centred side by side, left eye on the left, on the document's background. The views are placed
// again at every resize, from the physical size of the screen the window is on.
#pragma once

#include <QWidget>

class CKView;

class CKParallelEyesPanes : public QWidget {
    Q_OBJECT
public:
    // Takes the views as its children; they leave it again when they are given to another parent.
    CKParallelEyesPanes(CKView& left, CKView& right);

    // Pixels per millimetre of the screen the widget is on; not positive when it does not say.
    double PixelsPerMillimetre() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void PlaceViews();

    CKView& left;
    CKView& right;
};
