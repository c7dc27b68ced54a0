// The settings file behind the registry: where it lives, how it is read, and how a change reaches it
// without losing anything.
//
// Location: $KOVI_REGISTRY_FILE when set and not empty, else $XDG_CONFIG_HOME/kovi/registry.txt
// (~/.config/kovi/registry.txt when it is unset or not an absolute path).
//
// A change is applied under an inter-process lock (the file's name with ".lock" added; one left
// empty for two seconds by a writer killed while taking it counts as stale) to the file as
// it is at that moment, so two running instances merge their changes; the new text is written to a
// temporary file and put in the old one's place (CSaveFile), so a crash leaves either the old or the
// new file. A file that cannot be parsed reads as empty; the first change then keeps it aside as
// "<name>.corrupt-<yyyyMMdd-HHmmss>" and starts a new file. A file that cannot be read, or that is
// read-only, is never replaced: changes are refused.
//
// Each rewrite costs two flushes to the disk, so several changes made together go through a Batch:
// the first change takes the lock and reads the file, every change of the batch is applied to that
// tree, and the file is rewritten once when the batch ends. The lock is held until then, so the
// changes still merge with those of other instances and nothing can come between them.
#pragma once

#include "platform/core/types.h"
#include "platform/qt/registry_tree.h"

#include <QString>

#include <functional>

namespace RegistryStore {

QString FilePath();

// The tree as the file holds it now, empty when the file is missing, unreadable or corrupt; within a
// batch that has made a change, the batch's tree.
RegistryTree Read();

// Reads the file under the lock, lets change edit the tree and writes the tree back when change
// returns ERROR_SUCCESS and set changed. Returns change's result, or the error that kept the change
// from being made or saved (ERROR_ACCESS_DENIED, ERROR_LOCK_VIOLATION, ERROR_WRITE_FAULT). Within a
// batch the change is applied to the batch's tree and reaches the file when the batch ends; a change
// the file could not take (beyond its limits) is refused at once, as it is outside a batch.
LONG Modify(const std::function<LONG(RegistryTree& tree, bool& changed)>& change);

// While one is open on this thread, changes go to one tree that is written once when the outermost
// batch ends. Open it around changes made together, never around a question to the user: another
// instance waits for the lock meanwhile.
class Batch {
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    // Ends the batch now (when it is the outermost one): rewrites the file when a change was made
    // and lets the lock go. ERROR_WRITE_FAULT when the rewrite failed: the batch's changes are lost
    // then. ERROR_SUCCESS for a batch inside another, or one ended already.
    LONG Commit();

private:
    bool open = true;
};

} // namespace RegistryStore
