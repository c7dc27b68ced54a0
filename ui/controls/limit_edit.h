// CKLimitEdit: a colourable edit control with a limit field of its own; nothing in the program sets
// or reads the limit, and the class adds no behaviour. It is the base of CKIMEEdit.
#pragma once

#include "platform/core/types.h"
#include "ui/controls/color_edit.h"

class CKLimitEdit : public CKColorEdit {
    Q_OBJECT
public:
    explicit CKLimitEdit(QWidget* parent = nullptr);

    LONG limit = 0;
};
