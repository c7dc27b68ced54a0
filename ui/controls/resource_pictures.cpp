// Resource pictures as ARGB images.
#include "ui/controls/resource_pictures.h"

#include "res/icons.h"
#include "res/pictures.h"

#include <QPixmap>

// Converts resource pictures into Qt images and icons pixel by pixel. ResourceIcon finds a picture
// by its id and sends it through the other two functions; when none is found it returns a null
// icon.
QImage ImageOfPicture(const res::Picture& picture) {
    QImage image(picture.width, picture.height, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const auto color = res::PixelColor(picture, x, y);
            // qRgb sets full opacity, while 0 is a fully transparent pixel for places without a
            // colour.
            image.setPixel(x, y, color ? qRgb(GetRValue(*color), GetGValue(*color), GetBValue(*color)) : 0u);
        }
    return image;
}

QIcon IconOfPicture(const res::Picture& picture) {
    return QIcon(QPixmap::fromImage(ImageOfPicture(picture)));
}

QIcon ResourceIcon(unsigned id) {
    const res::Picture* picture = res::FindIcon(id);
    return picture ? IconOfPicture(*picture) : QIcon();
}
