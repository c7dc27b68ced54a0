// CKPhysicsDialog: the softening length through its number field and range, the check box, and OK;
// the command that opens it.
#include "ui/dialogs/physics_dialog.h"

#include "model/body_system.h"
#include "platform/qt/data_exchange.h"
#include "platform/qt/message_box.h"
#include "res/dialog_templates.h"
#include "res/resource_ids.h"
#include "simulation/settings_commands.h"
#include "ui/dialogs/dialog_layout.h"
#include "ui/dialogs/range_check.h"
#include "window_document/document.h"
#include "window_document/document_dialogs.h"

// Edits the softening length and the merge flag in members of its own and keeps the addresses of
// the caller's two variables, which must outlive the dialog. The exchange moves the members to and
// from the controls and checks the length; OnOK writes through the addresses only when that
// succeeds. OpenPhysicsDialog runs this over the document's simulation.
CKPhysicsDialog::CKPhysicsDialog(double& softening_, bool& merge_, QWidget* parent)
    : CKDialog(res::kPhysicsDialog.id, parent), softening(softening_), merge(merge_),
      softeningTarget(&softening_), mergeTarget(&merge_) {
    LayOutDialog(*this, res::kPhysicsDialog);
    softeningEdit.SetFormat(false, 6, 5);
}

void CKPhysicsDialog::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, res::IDC_SOFTENING, softeningEdit);
    DDX_Text(dx, res::IDC_SOFTENING, softening);
    DDV_Range(dx, softening, kSofteningRange);
    DDX_Check(dx, res::IDC_MERGE, merge);
}

void CKPhysicsDialog::OnOK() {
    if (!UpdateData(TRUE))
        return;
    *softeningTarget = softening;
    *mergeTarget = merge != FALSE;
    CKDialog::OnOK();
}

// PhysicsOf and ApplyPhysics are the pair EditSettings works with for these settings. The lambda
// changes the physics handed to it in place, and its result is true only for IDOK.
void OpenPhysicsDialog(QWidget* parent, CKDocument& document) {
    EditSettings<&PhysicsOf, &ApplyPhysics>(document.simulation, [parent](CKPhysicsSettings& physics) {
        CKPhysicsDialog dialog(physics.softening, physics.merge, parent);
        return dialog.DoModal() == IDOK;
    });
}
