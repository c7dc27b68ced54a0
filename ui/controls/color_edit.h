// CKColorEdit: an edit control that a dialog can colour. Once SetColors has given it a background
// brush, it shows its text and background in those colours while it is enabled and writable; a
// disabled or read-only control keeps the ordinary colours, as the window system asks the dialog for
// the colours of such a control as for a static one.
#pragma once

#include "platform/core/types.h"
#include "ui/controls/edit.h"

#include <QBrush>

#include <optional>

class CKColorEdit : public CKEdit {
    Q_OBJECT
public:
    explicit CKColorEdit(QWidget* parent = nullptr);

    // Stores both colours, replaces the background brush by a solid one of backColor and repaints.
    void SetColors(COLORREF text, COLORREF back);

    COLORREF TextColor() const { return textColor; }
    COLORREF BackColor() const { return backColor; }
    // Whether SetColors has given the control its brush.
    bool HasBrush() const { return backBrush.has_value(); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void ApplyColors();

    COLORREF textColor;
    COLORREF backColor = 0xFFFFFF;
    std::optional<QBrush> backBrush;
};
