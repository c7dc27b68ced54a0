// A picture file is written as every file is saved: the same PNG that Qt writes, and a target that
// may not be replaced stays as it was, with no temporary file left.
#include "platform/qt/image_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

TEST(ImageFile, WritesQtsPngAndKeepsWhatItMayNotReplace) {
    QTemporaryDir dir;
    QImage image(7, 5, QImage::Format_RGB32);
    image.fill(qRgb(10, 200, 30));
    image.setPixel(3, 2, qRgb(255, 0, 0));
    const QString path = dir.filePath("picture.png");
    const QString byQt = dir.filePath("by qt.png");
    ASSERT_TRUE(image.save(byQt, "PNG"));
    ASSERT_TRUE(SavePngFile(image, path));
    QFile written(path);
    QFile expected(byQt);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly) && expected.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), expected.readAll());
    written.close();

    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    QImage other(3, 3, QImage::Format_RGB32);
    other.fill(Qt::blue);
    EXPECT_FALSE(SavePngFile(other, path));
    EXPECT_EQ(QImage(path), image.convertToFormat(QImage(path).format()));
    EXPECT_FALSE(SavePngFile(QImage(), dir.filePath("empty.png")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"by qt.png", "picture.png"}));
}
