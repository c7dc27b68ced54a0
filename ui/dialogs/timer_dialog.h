// CKTimerDialog: the timer dialog (template 203). It edits a copy of the timer settings it is given,
// the display interval in seconds and the integrator ticks per interval. OK stores and checks both
// and, only when that succeeds, writes them to those settings. Cancel changes nothing.
#pragma once

#include "simulation/timer_settings.h"
#include "ui/controls/number_edit.h"
#include "ui/dialogs/dialog.h"

class CKTimerDialog : public CKDialog {
    Q_OBJECT
public:
    CKTimerDialog(CKTimerSettings& timer, QWidget* parent);

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;

private:
    CKNumberEdit ticksEdit;
    CKNumberEdit intervalEdit;
    CKTimerSettings working;
    CKTimerSettings* target;
};
