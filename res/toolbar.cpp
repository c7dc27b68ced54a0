// Tool bar 128 as data: file buttons, run control, the settings dialogs in three groups, then about.
#include "res/toolbar.h"

#include "res/framework_ids.h"
#include "res/resource_ids.h"
#include "res/toolbar_pictures.h"

namespace res {
namespace {

// Describes the tool bar as constant tables in which a button pairs a command id with the address
// of its picture; FindToolBar hands out a pointer into them that stays valid for the life of the
// program.
constexpr ToolBarButton kSeparator{ID_SEPARATOR, nullptr};

constexpr ToolBarButton kMainFrameButtons[] = {
    {ID_FILE_NEW, &kNewButton},
    {ID_FILE_OPEN, &kOpenButton},
    {ID_FILE_SAVE, &kSaveButton},
    kSeparator,
    {ID_SETTINGS_START, &kStartButton},
    {ID_SETTINGS_PAUSE, &kPauseButton},
    {ID_SETTINGS_RESET, &kResetButton},
    kSeparator,
    {ID_SETTINGS_OBJECTS, &kObjectsButton},
    {ID_SETTINGS_RANDOM_OBJECTS, &kRandomObjectsButton},
    kSeparator,
    {ID_SETTINGS_SCREEN, &kScreenButton},
    {ID_SETTINGS_TIMER, &kTimerButton},
    kSeparator,
    {ID_SETTINGS_COLORS, &kColorsButton},
    {ID_SETTINGS_DRAW_MODE, &kDrawModeButton},
    kSeparator,
    {ID_APP_ABOUT, &kAboutButton},
};

// 16 and 15 must equal the width and height of the pictures that the buttons point to.
constexpr ToolBarResource kToolBars[] = {
    {IDR_MAINFRAME, 16, 15, kMainFrameButtons},
};

} // namespace

const ToolBarResource* FindToolBar(UINT id) {
    // By reference, so that the address returned is the table entry's and not a loop copy's.
    for (const ToolBarResource& toolBar : kToolBars) {
        if (toolBar.id == id) {
            return &toolBar;
        }
    }
    return nullptr;
}

} // namespace res
