// The pictures of the resource tables (tool bar buttons, icons) as Qt images and icons. Transparent
// pixels become fully transparent, so the button face or the desktop shows through.
#pragma once

#include <QIcon>
#include <QImage>

namespace res {
struct Picture;
}

QImage ImageOfPicture(const res::Picture& picture);
QIcon IconOfPicture(const res::Picture& picture);
// The icon with this resource id (128 the application's, 129 the document's); empty when missing.
QIcon ResourceIcon(unsigned id);
