// CKLimitEdit.
#include "ui/controls/limit_edit.h"

// Passes the parent on to CKColorEdit; limit starts at 0.
CKLimitEdit::CKLimitEdit(QWidget* parent) : CKColorEdit(parent) {}
