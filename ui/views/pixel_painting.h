// Painting a widget's pixel image on the screen. The image has the widget's size in logical pixels;
// on a display that scales (200 %, say) each image pixel becomes a block of device pixels, copied
// without smoothing, so that the dots stay sharp and a 200 % picture is the 100 % one doubled.
#pragma once

#include "platform/core/device_context.h"

#include <QImage>

class QPaintEvent;
class QWidget;

// A 32-bit RGB image over the pixels themselves, valid while they stay as they are.
QImage ImageOverPixels(const CPixelImage& pixels);

// Paints the part of `pixels` that the event asks for into the widget, pixel for pixel at 100 %.
void PaintPixels(QWidget& widget, const CPixelImage& pixels, const QPaintEvent& event);
