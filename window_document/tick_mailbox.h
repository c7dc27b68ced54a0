// CKTickMailbox: brings calls from the integration thread back to the thread of a receiving object,
// the interface thread. The owner of the receiver closes the mailbox before the receiver goes; a call
// posted after that, or still queued then, is dropped, so a tick that finishes for a closed window
// reaches nothing. The mailbox is shared with the tasks that post to it and may outlive the receiver.
#pragma once

#include <functional>
#include <mutex>

class QObject;

class CKTickMailbox {
public:
    explicit CKTickMailbox(QObject& target) : receiver(&target) {}

    // From any thread: `call` runs on the receiver's thread, from its event loop.
    void Post(std::function<void()> call);
    // On the receiver's thread, before the receiver is destroyed.
    void Close();

private:
    std::mutex mutex;
    QObject* receiver;
};
