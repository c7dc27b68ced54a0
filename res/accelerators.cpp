// Accelerator table 128 as data: the original program's keys, then those of the added commands'
// rows (res/added_command_rows.h). Shortcut names in the menu texts follow these keys.
#include "res/accelerators.h"

#include "res/added_commands.h"
#include "res/framework_ids.h"
#include "res/resource_ids.h"
#include "res/win32_constants.h"

#include <array>
#include <cstddef>

namespace res {
namespace {

constexpr Accelerator kOriginalKeys[] = {
    {kCtrl, 'N', ID_FILE_NEW},
    {kCtrl, 'O', ID_FILE_OPEN},
    {kCtrl, 'S', ID_FILE_SAVE},
    {kPlain, VK_DOWN, ID_VIEW_SHIFT_DOWN},
    {kCtrl, VK_DOWN, ID_VIEW_RECEDE},
    {kPlain, VK_F6, ID_NEXT_PANE},
    {kShift, VK_F6, ID_PREV_PANE},
    {kPlain, VK_LEFT, ID_VIEW_SHIFT_LEFT},
    {kPlain, VK_NEXT, ID_VIEW_ZOOM_IN},
    {kPlain, VK_PRIOR, ID_VIEW_ZOOM_OUT},
    {kPlain, VK_RIGHT, ID_VIEW_SHIFT_RIGHT},
    {kPlain, VK_UP, ID_VIEW_SHIFT_UP},
    {kCtrl, VK_UP, ID_VIEW_APPROACH},
};

constexpr std::size_t AddedKeyCount() {
    std::size_t count = 0;
    for (const AddedCommand& row : kAddedCommands) {
        count += row.key.flags != 0 ? 1 : 0;
    }
    return count;
}

// The original keys, then the keys of the added commands' rows in their order.
constexpr std::array<Accelerator, std::size(kOriginalKeys) + AddedKeyCount()> MainFrameKeys() {
    std::array<Accelerator, std::size(kOriginalKeys) + AddedKeyCount()> keys{};
    std::size_t next = 0;
    for (const Accelerator& key : kOriginalKeys) {
        keys[next++] = key;
    }
    for (const AddedCommand& row : kAddedCommands) {
        if (row.key.flags != 0) {
            keys[next++] = {row.key.flags, row.key.key, row.id};
        }
    }
    return keys;
}
constexpr auto kMainFrameKeys = MainFrameKeys();

constexpr AcceleratorTable kTables[] = {
    {IDR_MAINFRAME, kMainFrameKeys},
};

} // namespace

const AcceleratorTable* FindAcceleratorTable(UINT id) {
    for (const AcceleratorTable& table : kTables) {
        if (table.id == id) {
            return &table;
        }
    }
    return nullptr;
}

} // namespace res
