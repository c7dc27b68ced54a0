// The dialog table. Each row's hook constructs its dialog on the caller's values and runs it modally.
#include "ui/dialogs/dialog_table.h"

#include "platform/qt/message_box.h"
#include "res/dialog_templates.h"
#include "res/framework_ids.h"
#include "res/resource_ids.h"
#include "simulation/draw_mode.h"
#include "simulation/random_objects.h"
#include "simulation/settings_commands.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/colors_dialog.h"
#include "ui/dialogs/draw_mode_dialog.h"
#include "ui/dialogs/object_dialog.h"
#include "ui/dialogs/physics_dialog.h"
#include "ui/dialogs/random_objects_dialog.h"
#include "ui/dialogs/screen_dialog.h"
#include "ui/dialogs/timer_dialog.h"

#include <vector>

namespace {

using namespace res;

// Ties each dialog's template to its command and to the way it is opened, and fills the
// application's hooks from those rows. InstallDialogs walks the table: a row with an install
// function puts a lambda into its hook, a row with an open function is entered in the document's
// list by command. The lambdas build the dialog on the stack over the caller's values and block in
// DoModal until it ends; for the settings dialogs EndedWithOK turns the result into true for IDOK
// alone. DialogTable and FindDialog hand out the same rows to other code.
bool EndedWithOK(CDialog& dialog) {
    return dialog.DoModal() == IDOK;
}

void InstallAbout(CKDialogHooks& hooks) {
    hooks.about = [](QWidget* parent) {
        CKAboutDialog dialog(parent);
        dialog.DoModal();
    };
}

void InstallObjects(CKDialogHooks& hooks) {
    hooks.document.objects = [](QWidget* parent, CKBodyList& bodies) {
        if (bodies.count == 0)
            return false;
        CKObjectDialog dialog(bodies, parent);
        return EndedWithOK(dialog);
    };
}

void InstallScreen(CKDialogHooks& hooks) {
    hooks.document.screen = [](QWidget* parent, CKScreen& screen) {
        CKScreenDialog dialog(screen, parent);
        return EndedWithOK(dialog);
    };
}

void InstallTimer(CKDialogHooks& hooks) {
    hooks.document.timer = [](QWidget* parent, CKTimerSettings& timer) {
        CKTimerDialog dialog(timer, parent);
        return EndedWithOK(dialog);
    };
}

void InstallColors(CKDialogHooks& hooks) {
    hooks.document.colors = [](QWidget* parent, CKColorSettings& colors) {
        CKColorsDialog dialog(colors.bodies, colors.background, colors.centre, parent);
        return EndedWithOK(dialog);
    };
}

void InstallDrawMode(CKDialogHooks& hooks) {
    hooks.document.drawMode = [](QWidget* parent, CKDrawMode& mode) {
        CKDrawModeDialog dialog(mode, parent);
        return EndedWithOK(dialog);
    };
}

void InstallRandomObjects(CKDialogHooks& hooks) {
    hooks.document.randomObjects = [](QWidget* parent, CKRandomObjectsSettings& random) {
        // The dialog keeps the addresses of both members, so OK writes the new bodies and the
        // colour mode straight into the caller's settings.
        CKRandomObjectsDialog dialog(random.bodies, random.colorMode, parent);
        return EndedWithOK(dialog);
    };
}

// Exactly one of the last two members is set in a row, install or open. InstallDialogs tests only
// install, so a row with neither would enter a null function for its command.
const CKDialogRow kDialogs[] = {
    {kAboutDialog, ID_APP_ABOUT, "about", &InstallAbout, nullptr},
    {kObjectsDialog, ID_SETTINGS_OBJECTS, "objects", &InstallObjects, nullptr},
    {kScreenDialog, ID_SETTINGS_SCREEN, "screen", &InstallScreen, nullptr},
    {kTimerDialog, ID_SETTINGS_TIMER, "timer", &InstallTimer, nullptr},
    {kColorsDialog, ID_SETTINGS_COLORS, "colours", &InstallColors, nullptr},
    {kDrawModeDialog, ID_SETTINGS_DRAW_MODE, "drawing mode", &InstallDrawMode, nullptr},
    {kRandomObjectsDialog, ID_SETTINGS_RANDOM_OBJECTS, "random objects", &InstallRandomObjects, nullptr},
    {kPhysicsDialog, ID_SETTINGS_PHYSICS, "physics", nullptr, &OpenPhysicsDialog},
};

} // namespace

std::span<const CKDialogRow> DialogTable() {
    return kDialogs;
}

// The pointer returned refers into the static table, so it stays valid while the program runs and
// is not the caller's to free.
const CKDialogRow* FindDialog(UINT templateId) {
    for (const CKDialogRow& row : kDialogs)
        if (row.dialogTemplate.id == templateId)
            return &row;
    return nullptr;
}

// The struct comes by value, but its members are references, so the hooks filled are the caller's
// own.
void InstallDialogs(CKDialogHooks hooks) {
    std::vector<CKCommandDialog>& byCommand = hooks.document.byCommand;
    for (const CKDialogRow& row : kDialogs) {
        if (row.install) {
            row.install(hooks);
            continue;
        }
        // Removing an entry with the same command first keeps one entry per command; without it a
        // second installation would list the physics command twice.
        std::erase_if(byCommand,
                      [&row](const CKCommandDialog& dialog) { return dialog.command == row.command; });
        byCommand.push_back({row.command, row.open});
    }
}
