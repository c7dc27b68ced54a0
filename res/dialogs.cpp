// Look-up of the dialog templates by resource id.
#include "res/dialogs.h"

#include "res/dialog_templates.h"

namespace res {
namespace {

constexpr const DialogTemplate* kTemplates[] = {
    &kAboutDialog,  &kObjectsDialog,  &kScreenDialog,        &kTimerDialog,
    &kColorsDialog, &kDrawModeDialog, &kRandomObjectsDialog,
};

} // namespace

const DialogTemplate* FindDialogTemplate(UINT id) {
    for (const DialogTemplate* dialog : kTemplates) {
        if (dialog->id == id) {
            return dialog;
        }
    }
    return nullptr;
}

} // namespace res
