// CKDialog: initialisation order and edit colouring.
#include "ui/dialogs/dialog.h"

#include "ui/controls/color_edit.h"

// Prepares a dialog before use; the edit colours are set last and reach the CKColorEdit children
// that exist by then.
CKDialog::CKDialog(UINT dialogId, QWidget* parent) : CDialog(dialogId, parent) {}

BOOL CKDialog::OnInitDialog() {
    const BOOL result = CDialog::OnInitDialog();
    UpdateData(FALSE);
    CenterWindow();
    for (CKColorEdit* edit : findChildren<CKColorEdit*>())
        edit->SetColors(EditTextColor, EditBackColor);
    return result;
}
