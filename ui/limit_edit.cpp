// CKLimitEdit.
#include "ui/limit_edit.h"

// Passes the parent on and sets up nothing of its own.
CKLimitEdit::CKLimitEdit(QWidget* parent) : CKColorEdit(parent) {}
