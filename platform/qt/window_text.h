// A control's window text, as the data exchange and the program set and read it. Controls that
// rewrite text on its way in (the edit controls) implement CWindowText, and every text set by the
// program reaches them through SetWindowText; other widgets show the text directly.
#pragma once

#include <QString>

class QWidget;

// A control that handles setting and reading its text itself.
class CWindowText {
public:
    virtual void SetWindowText(const QString& text) = 0;
    virtual QString GetWindowText() const = 0;

protected:
    ~CWindowText() = default;
};

// Line edits, labels, buttons, editable combo boxes and CWindowText controls; others ignore it.
void SetWindowText(QWidget* control, const QString& text);
QString GetWindowText(const QWidget* control);
