// The rewrite counter on inotify.
#include "tests/platform/qt/support/rewrite_counter.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>

#include <sys/inotify.h>
#include <unistd.h>

RewriteCounter::RewriteCounter(const QString& filePath)
    : watch(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
      fileName(QFile::encodeName(QFileInfo(filePath).fileName())) {
    // The watch is on the folder because a watch on the file itself would stay with the old inode
    // after a rename. If it fails, -1 marks the counter as unable to watch.
    if (watch >= 0 &&
        inotify_add_watch(watch, QFile::encodeName(QFileInfo(filePath).absolutePath()).constData(),
                          IN_MOVED_TO | IN_CREATE) < 0) {
        ::close(watch);
        watch = -1;
    }
}

RewriteCounter::~RewriteCounter() {
    if (watch >= 0)
        ::close(watch);
}

int RewriteCounter::Take() {
    if (watch < 0)
        return -1;
    int count = 0;
    alignas(inotify_event) char buffer[16 * 1024];
    // One read can return several events; the non-blocking read gives -1 once the queue is empty,
    // which ends the loop.
    for (ssize_t got; (got = ::read(watch, buffer, sizeof buffer)) > 0;)
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len > 0 && std::strcmp(event->name, fileName.constData()) == 0)
                ++count;
            // Events vary in size, as len covers the name and its padding.
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    return count;
}
