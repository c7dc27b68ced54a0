// Counts the rewrites of a file: the renames that put a new file in its place, as an atomic save does,
// and the creations of the file where there was none. It watches the file's folder (inotify), so it
// sees every one, however quickly they follow each other, and nothing that only reads the file.
#pragma once

#include <QByteArray>
#include <QString>

class RewriteCounter {
public:
    explicit RewriteCounter(const QString& filePath);
    ~RewriteCounter();
    RewriteCounter(const RewriteCounter&) = delete;
    RewriteCounter& operator=(const RewriteCounter&) = delete;

    // The rewrites since the counter was made or last asked; -1 when the folder cannot be watched.
    int Take();

private:
    int watch = -1;
    QByteArray fileName;
};
