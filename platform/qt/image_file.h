// A picture written as a PNG file the way every file is saved: encoded in memory first, then put in
// the place of the old file only when all of it was written (CSaveFile).
#pragma once

#include <QImage>
#include <QString>

// False, after one line on standard error naming the file, when the picture cannot be encoded or
// the file cannot be written; the old file then stays as it was.
bool SavePngFile(const QImage& image, const QString& path);
