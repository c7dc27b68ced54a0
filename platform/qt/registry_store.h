// The settings file behind the registry: where it lives, how it is read, and how a change reaches it
// without losing anything.
//
// Location: $KOVI_REGISTRY_FILE when set and not empty, else $XDG_CONFIG_HOME/kovi/registry.txt
// (~/.config/kovi/registry.txt).
//
// A change is applied under an inter-process lock (the file's name with ".lock" added) to the file as
// it is at that moment, so two running instances merge their changes; the new text is written to a
// temporary file and renamed over the old one (QSaveFile), so a crash leaves either the old or the
// new file. A file that cannot be parsed reads as empty; the first change then keeps it aside as
// "<name>.corrupt-<yyyyMMdd-HHmmss>" and starts a new file. A file that cannot be read, or that is
// read-only, is never replaced: changes are refused.
#pragma once

#include "platform/core/types.h"
#include "platform/qt/registry_tree.h"

#include <QString>

#include <functional>

namespace RegistryStore {

QString FilePath();

// The tree as the file holds it now; empty when the file is missing, unreadable or corrupt.
RegistryTree Read();

// Reads the file under the lock, lets change edit the tree and writes the tree back when change
// returns ERROR_SUCCESS and set changed. Returns change's result, or the error that kept the change
// from being made or saved (ERROR_ACCESS_DENIED, ERROR_LOCK_VIOLATION, ERROR_WRITE_FAULT).
LONG Modify(const std::function<LONG(RegistryTree& tree, bool& changed)>& change);

} // namespace RegistryStore
