// CKAboutDialog: the about box (template 200), with the application icon, the version line
// "Kovi Version 0.22a" and the copyright line of the template. It has no data; OK and Cancel close it.
#pragma once

#include "ui/dialogs/dialog.h"

class CKAboutDialog : public CKDialog {
    Q_OBJECT
public:
    explicit CKAboutDialog(QWidget* parent);
};
