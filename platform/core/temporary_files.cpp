/*
 * Keeps a fixed table of paths that a signal handler can walk without locks or allocation.
 * Register claims a free slot, copies the path into it and then publishes it. Release frees the
 * slot for the next save, while RemoveAll unlinks what is published.
 */
#include "platform/core/temporary_files.h"

#include <array>
#include <atomic>
#include <climits>
#include <cstring>
#include <unistd.h>

namespace {

// A process saves one file at a time; a few slots leave room for a save that starts while another
// is being committed.
constexpr std::size_t kSlots = 8;

// kFilling reserves a slot whose path is still being copied, so RemoveAll never unlinks a
// half-written name.
enum SlotState : int { kFree, kFilling, kRecorded };

struct Slot {
    std::atomic<int> state{kFree};
    char path[PATH_MAX];
};

std::array<Slot, kSlots> slots;
std::atomic<bool> ending{false};

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "a signal handler reads the slots");

} // namespace

int TemporaryFiles::Register(const std::string& path) {
    if (path.size() >= PATH_MAX || ending.load())
        return -1;
    for (std::size_t i = 0; i < kSlots; ++i) {
        // Set anew for each slot, as a failed exchange overwrites it with the state found.
        int expected = kFree;
        if (!slots[i].state.compare_exchange_strong(expected, kFilling))
            continue;
        std::memcpy(slots[i].path, path.c_str(), path.size() + 1);
        slots[i].state.store(kRecorded);
        return int(i);
    }
    return -1;
}

void TemporaryFiles::Release(int slot) {
    if (slot >= 0 && std::size_t(slot) < kSlots)
        slots[std::size_t(slot)].state.store(kFree);
}

void TemporaryFiles::RemoveAll() noexcept {
    ending.store(true);
    for (Slot& slot : slots)
        if (slot.state.load() == kRecorded)
            ::unlink(slot.path);
}
