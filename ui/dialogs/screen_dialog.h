// CKScreenDialog: the screen dialog (template 202). It edits a copy of a simulation's virtual screen:
// the world rectangle (four edits in a cross), the depth of the screen plane, the eyes' distance from
// it and their separation, and the viewing axis. OK stores and checks every field and, only when that
// succeeds, assigns the copy, derived values included, to the screen it was given; Cancel leaves that
// screen untouched.
#pragma once

#include "display/screen.h"
#include "ui/controls/number_edit.h"
#include "ui/dialogs/dialog.h"

class CKScreenDialog : public CKDialog {
    Q_OBJECT
public:
    CKScreenDialog(CKScreen& screen, QWidget* parent);

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;

private:
    CKNumberEdit eyeSeparationEdit;
    CKNumberEdit eyeDistanceEdit;
    CKNumberEdit screenPositionEdit;
    CKNumberEdit bottomEdit;
    CKNumberEdit rightEdit;
    CKNumberEdit leftEdit;
    CKNumberEdit topEdit;
    CKScreen working;
    CKScreen* target;
};
