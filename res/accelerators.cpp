// Accelerator table 128 as data. Shortcut names in the menu texts follow these keys.
#include "res/accelerators.h"

#include "res/framework_ids.h"
#include "res/resource_ids.h"
#include "res/win32_constants.h"

namespace res {
namespace {

constexpr BYTE kPlain = FVIRTKEY;
constexpr BYTE kCtrl = FVIRTKEY | FCONTROL;
constexpr BYTE kShift = FVIRTKEY | FSHIFT;

constexpr Accelerator kMainFrameKeys[] = {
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
    {kCtrl, 'F', ID_VIEW_FIT},
    {kPlain, VK_F11, ID_VIEW_FULL_SCREEN},
    {kCtrl, VK_RIGHT, ID_VIEW_EYES_WIDER},
    {kCtrl, VK_LEFT, ID_VIEW_EYES_NARROWER},
    {kPlain, VK_F5, ID_SETTINGS_START_PAUSE},
    {kPlain, VK_F10, ID_SETTINGS_STEP},
};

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
