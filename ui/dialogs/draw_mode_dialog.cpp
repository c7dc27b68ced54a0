// CKDrawModeDialog: the two check boxes' exchange, the fixed display's state and list at the start,
// the toggle, and the index that OK makes of the box and the selection.
#include "ui/dialogs/draw_mode_dialog.h"

#include "platform/qt/data_exchange.h"
#include "res/dialog_templates.h"
#include "res/resource_ids.h"
#include "simulation/draw_mode.h"
#include "ui/dialogs/dialog_layout.h"

#include <QAbstractButton>
#include <QComboBox>

// Edits a CKDrawMode through copies of its two flags, which go through the data exchange, while
// the fixed display is handled by hand. OnInitDialog turns the fixed index into a box state and a
// list entry, OnFixedClicked keeps the two controls in step, and OnOK turns them back into an
// index. The mode itself is written only after the exchange has succeeded.
const char* const CKDrawModeDialog::kCentreOfMassEntry = "Centre of mass";

CKDrawModeDialog::CKDrawModeDialog(CKDrawMode& mode, QWidget* parent)
    : CKDialog(res::kDrawModeDialog.id, parent), leaveTrails(mode.leaveTrails),
      drawCenterOfMass(mode.drawCenterOfMass), target(&mode) {
    LayOutDialog(*this, res::kDrawModeDialog);
    fixedCheck = qobject_cast<QAbstractButton*>(GetDlgItem(res::IDC_FIXED_DISPLAY));
    bodyCombo = qobject_cast<QComboBox*>(GetDlgItem(res::IDC_BODY_LIST));
    OnNotify(fixedCheck, &QAbstractButton::clicked, [this] { OnFixedClicked(); });
}

BOOL CKDrawModeDialog::OnInitDialog() {
    CKDialog::OnInitDialog();
    const std::int32_t f = target->fixedIndex;
    const UINT count = target->bodyCount;
    // The cast makes a negative index a huge unsigned number, so one comparison tests both ends of
    // the range.
    const bool namesBody = static_cast<UINT>(f) < count;
    const bool fixed = namesBody || f == FixCenterOfMass;
    fixedCheck->setChecked(fixed);
    bodyCombo->addItem(QString::fromUtf8(kCentreOfMassEntry));
    for (UINT i = 1; i <= count; ++i)
        bodyCombo->addItem(QString::number(i));
    // Entry 0 is the centre of mass, so body index 2 selects entry 3, labelled "3". An index past
    // the last body selects entry 0, but the box stays unchecked and the list disabled.
    bodyCombo->setCurrentIndex(f == FixNone ? -1 : namesBody ? f + 1 : 0);
    bodyCombo->setEnabled(fixed);
    return TRUE;
}

void CKDrawModeDialog::DoDataExchange(CDataExchange& dx) {
    DDX_Check(dx, res::IDC_LEAVE_TRAILS, leaveTrails);
    DDX_Check(dx, res::IDC_DRAW_CENTRE, drawCenterOfMass);
}

void CKDrawModeDialog::OnFixedClicked() {
    const bool checked = !fixedCheck->isChecked();
    fixedCheck->setChecked(checked);
    bodyCombo->setEnabled(checked);
}

void CKDrawModeDialog::OnOK() {
    if (!UpdateData(TRUE))
        return;
    target->leaveTrails = leaveTrails != FALSE;
    target->drawCenterOfMass = drawCenterOfMass != FALSE;
    const int entry = bodyCombo->currentIndex();
    // Reverses the mapping of OnInitDialog: entry 3 gives body index 2. A checked box with nothing
    // selected (entry -1) counts as no fixed display.
    target->fixedIndex = !fixedCheck->isChecked() || entry < 0 ? FixNone
                         : entry == 0                          ? FixCenterOfMass
                                                               : entry - 1;
    CKDialog::OnOK();
}
