// CKScreenDialog: the exchange of the screen's fields (applied together, as the batch mode applies
// them) and the axis radio group, their range checks, and OK.
#include "ui/dialogs/screen_dialog.h"

#include "platform/qt/data_exchange.h"
#include "platform/qt/message_box.h"
#include "res/dialog_templates.h"
#include "res/resource_ids.h"
#include "simulation/settings_commands.h"
#include "ui/dialogs/dialog_layout.h"
#include "ui/dialogs/range_check.h"

// Edits a copy of the caller's screen and assigns it back on OK, so Cancel leaves the original as
// it was. The exchange goes through a temporary CKScreenSettings taken from the copy: loading
// shows its fields, storing fills them and applies them to the copy in one step. The range checks
// then run on the copy.
CKScreenDialog::CKScreenDialog(CKScreen& screen, QWidget* parent)
    : CKDialog(res::kScreenDialog.id, parent), working(screen), target(&screen) {
    LayOutDialog(*this, res::kScreenDialog);
    eyeSeparationEdit.SetFormat(false, 5, 5);
    eyeDistanceEdit.SetFormat(false, 6, 5);
    for (CKNumberEdit* edit : {&screenPositionEdit, &bottomEdit, &rightEdit, &leftEdit, &topEdit})
        edit->SetFormat(true, 6, 5);
}

void CKScreenDialog::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, res::IDC_EYE_SEPARATION, eyeSeparationEdit);
    DDX_Control(dx, res::IDC_EYE_DISTANCE, eyeDistanceEdit);
    DDX_Control(dx, res::IDC_SCREEN_POSITION, screenPositionEdit);
    DDX_Control(dx, res::IDC_WORLD_BOTTOM, bottomEdit);
    DDX_Control(dx, res::IDC_WORLD_RIGHT, rightEdit);
    DDX_Control(dx, res::IDC_WORLD_LEFT, leftEdit);
    DDX_Control(dx, res::IDC_WORLD_TOP, topEdit);

    // Starts from the current values in both directions, so loading has something to show and
    // storing hands ApplyScreen a complete set.
    CKScreenSettings fields = ScreenOf(working);
    DDX_Text(dx, res::IDC_WORLD_LEFT, fields.world.left);
    DDX_Text(dx, res::IDC_WORLD_TOP, fields.world.top);
    DDX_Text(dx, res::IDC_WORLD_RIGHT, fields.world.right);
    DDX_Text(dx, res::IDC_WORLD_BOTTOM, fields.world.bottom);
    DDX_Text(dx, res::IDC_SCREEN_POSITION, fields.screenPosition);
    DDX_Text(dx, res::IDC_EYE_DISTANCE, fields.eyeDistance);
    DDX_Text(dx, res::IDC_EYE_SEPARATION, fields.eyeSeparation);
    int axis = fields.axis;
    // DDX_Radio works on an int. Loading passes the axis value as the button's position, so the
    // enumerators must follow the order of the buttons.
    DDX_Radio(dx, res::IDC_AXIS_X, axis);
    if (dx.saveAndValidate) {
        // Position 1 is Y and 2 is Z; any other value, including -1 for no button chosen, becomes
        // X.
        fields.axis = axis == 1 ? CKScreen::AxisY : axis == 2 ? CKScreen::AxisZ : CKScreen::AxisX;
        ApplyScreen(working, fields);
    }

    // Checks working, not fields, and so sees what the screen holds after ApplyScreen.
    for (double edge : {working.world.left, working.world.top, working.world.right, working.world.bottom})
        DDV_Range(dx, edge, kWorldCoordinateRange);
    DDV_Range(dx, working.screenPosition, kScreenPositionRange);
    DDV_Range(dx, working.eyeDistance, kEyeDistanceRange);
    DDV_Range(dx, working.eyeSeparation, kEyeSeparationRange);
}

void CKScreenDialog::OnOK() {
    if (!UpdateData(TRUE))
        return;
    // The copy back follows EndDialog but still precedes the return of DoModal, so a caller that
    // sees IDOK finds the new screen in place.
    EndDialog(IDOK);
    *target = working;
}
