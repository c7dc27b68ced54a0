// CKDrawModeDialog: the drawing-mode dialog (template 205): whether bodies leave trails, whether the
// centre-of-mass marker is drawn, and the fixed display, which keeps a body or the centre of mass in
// place. The list 1026 names the centre of mass first, then the bodies "1" to n; it is enabled only
// while the fixed-display box is checked, a box that the dialog toggles itself. OK writes the three
// values to the caller's mode; Cancel leaves it untouched.
#pragma once

#include "platform/core/types.h"
#include "ui/dialogs/dialog.h"

class QAbstractButton;
class QComboBox;
struct CKDrawMode;

class CKDrawModeDialog : public CKDialog {
    Q_OBJECT
public:
    // The mode's fixed index (a body index, FixNone or FixCenterOfMass) and its body count are read
    // when the dialog opens.
    CKDrawModeDialog(CKDrawMode& mode, QWidget* parent);

    BOOL OnInitDialog() override;

    // The label of the list's first entry.
    static const char* const kCentreOfMassEntry;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;

private:
    void OnFixedClicked();

    QAbstractButton* fixedCheck;
    QComboBox* bodyCombo;
    BOOL leaveTrails;
    BOOL drawCenterOfMass;
    CKDrawMode* target;
};
