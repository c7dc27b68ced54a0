// Posting to the receiver's event loop while it is there.
#include "window_document/tick_mailbox.h"

#include <QMetaObject>
#include <QObject>

void CKTickMailbox::Post(std::function<void()> call) {
    // Held while posting, so the receiver cannot be destroyed half-way; Qt drops the events still
    // queued for an object when it is destroyed.
    const std::lock_guard lock(mutex);
    if (receiver)
        QMetaObject::invokeMethod(receiver, std::move(call), Qt::QueuedConnection);
}

void CKTickMailbox::Close() {
    const std::lock_guard lock(mutex);
    receiver = nullptr;
}
