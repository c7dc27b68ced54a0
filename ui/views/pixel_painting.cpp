// Pixel images on the screen, nearest neighbour at any scale.
#include "ui/views/pixel_painting.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

QImage ImageOverPixels(const CPixelImage& pixels) {
    return QImage(reinterpret_cast<const uchar*>(pixels.Bits()), pixels.Width(), pixels.Height(),
                  pixels.Width() * 4, QImage::Format_RGB32);
}

void PaintPixels(QWidget& widget, const CPixelImage& pixels, const QPaintEvent& event) {
    const QImage image = ImageOverPixels(pixels);
    QPainter painter(&widget);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The whole image, which the painter clips to the event's region: a partial update then places
    // each pixel exactly where a full one does, at a fractional scale too.
    painter.setClipRegion(event.region());
    painter.drawImage(QPoint(0, 0), image);
}
