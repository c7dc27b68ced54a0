/*
 * Encodes a picture to PNG in memory and writes the bytes through a save file, folding every
 * handled failure into one result and one console line.
 */
#include "platform/qt/image_file.h"

#include "platform/core/exceptions.h"
#include "platform/core/file.h"
#include "platform/core/one_line.h"
#include "platform/qt/file_names.h"

#include <QBuffer>
#include <QByteArray>

#include <cstdio>
#include <string>

bool SavePngFile(const QImage& image, const QString& path) {
    const std::string name = ToFileName(path);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The checks stop at the first failure, so no file is opened for a picture that cannot be
    // encoded.
    bool saved = !image.isNull() && buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG");
    if (saved) {
        CSaveFile file;
        try {
            saved = file.Open(name);
            if (saved) {
                file.Write(bytes.constData(), std::size_t(bytes.size()));
                // Must come last: an exception from Write skips it.
                file.Commit();
            }
        } catch (const CFileException&) {
            saved = false;
        }
    }
    if (!saved)
        std::fprintf(stderr, "kovi: cannot write %s\n", OneLine(name).c_str());
    return saved;
}
