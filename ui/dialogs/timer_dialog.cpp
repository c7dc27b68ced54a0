// CKTimerDialog: both fields are read before either is taken, then the interval and the ticks are
// checked in that order; OK writes both.
#include "ui/dialogs/timer_dialog.h"

#include "platform/qt/data_exchange.h"
#include "platform/qt/message_box.h"
#include "res/dialog_templates.h"
#include "res/resource_ids.h"
#include "ui/dialogs/dialog_layout.h"
#include "ui/dialogs/range_check.h"

// Moves the interval and the ticks between the two edits and a private copy of the caller's
// settings. UpdateData runs DoDataExchange in either direction, and OnOK goes on to close the
// dialog only when the saving pass succeeds, so a refused value does not reach the target.
CKTimerDialog::CKTimerDialog(CKTimerSettings& timer, QWidget* parent)
    : CKDialog(res::kTimerDialog.id, parent), working(timer), target(&timer) {
    LayOutDialog(*this, res::kTimerDialog);
    ticksEdit.SetFormat(false, 4, 0);
    intervalEdit.SetFormat(false, 2, 4);
}

void CKTimerDialog::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, res::IDC_TICKS, ticksEdit);
    DDX_Control(dx, res::IDC_INTERVAL, intervalEdit);
    // The fields are read into locals so that an exchange abandoned at the second field leaves
    // both members of the copy as they were.
    double interval = working.interval;
    UINT ticks = working.ticks;
    DDX_Text(dx, res::IDC_INTERVAL, interval);
    DDX_Text(dx, res::IDC_TICKS, ticks);
    if (dx.saveAndValidate) {
        working.interval = interval;
        working.ticks = ticks;
    }
    DDV_Range(dx, working.interval, CKTimerSettings::kIntervalRange);
    DDV_Range(dx, working.ticks, CKTimerSettings::kTicksRange);
}

void CKTimerDialog::OnOK() {
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
    *target = working;
}
