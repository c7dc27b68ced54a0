// CKPhysicsDialog: the physics dialog (template 207), beyond the original program's: the softening
// length of the forces and whether bodies that touch merge. OK checks the length against its range
// and, only when it is in range, writes both back; Cancel changes nothing.
#pragma once

#include "ui/controls/number_edit.h"
#include "ui/dialogs/dialog.h"

class CKDocument;

class CKPhysicsDialog : public CKDialog {
    Q_OBJECT
public:
    CKPhysicsDialog(double& softening, bool& merge, QWidget* parent);

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;

private:
    CKNumberEdit softeningEdit;
    double softening;
    BOOL merge; // the check box's state for DDX_Check
    double* softeningTarget;
    bool* mergeTarget;
};

// The dialog's command: the document's physics through the dialog, applied on OK in place, so that
// a paused run goes on from where it is and the views keep what they show.
void OpenPhysicsDialog(QWidget* parent, CKDocument& document);
