// CKAboutDialog: the template laid out, nothing else.
#include "ui/dialogs/about_dialog.h"

#include "res/dialog_templates.h"
#include "ui/dialogs/dialog_layout.h"

CKAboutDialog::CKAboutDialog(QWidget* parent) : CKDialog(res::kAboutDialog.id, parent) {
    LayOutDialog(*this, res::kAboutDialog);
}
