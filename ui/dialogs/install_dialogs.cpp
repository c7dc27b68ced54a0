// Each hook constructs its dialog on the caller's values and runs it modally.
#include "ui/dialogs/install_dialogs.h"

#include "platform/qt/message_box.h"
#include "simulation/draw_mode.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/colors_dialog.h"
#include "ui/dialogs/draw_mode_dialog.h"
#include "ui/dialogs/object_dialog.h"
#include "ui/dialogs/random_objects_dialog.h"
#include "ui/dialogs/screen_dialog.h"
#include "ui/dialogs/timer_dialog.h"

namespace {

// Fills the document's dialog hooks with lambdas that build a dialog on the stack over the
// caller's references, run it modally and return TRUE when it ended with IDOK. The lambdas capture
// nothing, so the hooks depend on no object that has to outlive the installation. The about box
// has no result to report and is a plain function beside them.
BOOL EndedWithOK(CDialog& dialog) {
    return dialog.DoModal() == IDOK ? TRUE : FALSE;
}

} // namespace

void InstallDocumentDialogs(CKDocumentDialogs& hooks) {
    hooks.objects = [](QWidget* parent, CKBodyList& bodies) {
        // The objects dialog works on the body at index 0 as soon as it opens, so an empty list is
        // answered as if it had been cancelled. Both returns must have the same type for the
        // lambda's result to be deduced, which is why the helper gives BOOL like FALSE.
        if (bodies.count == 0)
            return FALSE;
        CKObjectDialog dialog(bodies, parent);
        return EndedWithOK(dialog);
    };
    hooks.randomObjects = [](QWidget* parent, CKBodyList& bodies, int& colorMode) {
        // Here the list and the colour mode are separate arguments; the dialog keeps the address
        // of both and writes them on OK.
        CKRandomObjectsDialog dialog(bodies, colorMode, parent);
        return EndedWithOK(dialog);
    };
    hooks.screen = [](QWidget* parent, CKScreen& screen) {
        CKScreenDialog dialog(screen, parent);
        return EndedWithOK(dialog);
    };
    hooks.timer = [](QWidget* parent, CKTimerSettings& timer) {
        CKTimerDialog dialog(timer, parent);
        return EndedWithOK(dialog);
    };
    hooks.colors = [](QWidget* parent, std::vector<COLORREF>& bodyColors, COLORREF& background,
                      COLORREF& centreColor) {
        CKColorsDialog dialog(bodyColors, background, centreColor, parent);
        return EndedWithOK(dialog);
    };
    hooks.drawMode = [](QWidget* parent, UINT bodyCount, CKDrawMode& mode) {
        CKDrawModeDialog dialog(bodyCount, mode.leaveTrails, mode.drawCenterOfMass, mode.fixedIndex, parent);
        return EndedWithOK(dialog);
    };
}

void ShowAboutDialog(QWidget* parent) {
    CKAboutDialog dialog(parent);
    dialog.DoModal();
}
