// The data exchange functions and their failure path.
#include "platform/qt/data_exchange.h"

#include "platform/core/decimal_text.h"
#include "platform/qt/dialog.h"
#include "platform/qt/framework_prompts.h"
#include "platform/qt/message_box.h"
#include "platform/qt/window_text.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <stdexcept>
#include <vector>

namespace {

// Fifteen significant digits are as many as a double keeps for any decimal text, so 0.1 is shown
// as 0.1; with 17 digits it would come out as 0.10000000000000001.
constexpr int kDoubleDigits = 15;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The whole text, blanks around it aside, is one decimal number within the range of a double.
bool ParseDouble(const std::string& text, double& value) {
    // A length of 0 means that no number was found, and a number beyond the range of a double is
    // refused as well.
    const DecimalScan scan = ScanDecimal(text);
    if (scan.length == 0 || scan.rangeError)
        return false;
    // The scan stops where the number ends, so the rest must be blank: "12.5 " passes with a
    // length of 4, while "12.5x" fails at index 4.
    for (std::size_t i = scan.length; i < text.size(); ++i)
        if (!IsBlank(text[i]))
            return false;
    value = scan.value;
    return true;
}

// The message comes before Fail, so that the focus is set after the box has closed. Since this
// does not return, the storing functions can use their parsed value right after the check.
[[noreturn]] void Report(CDataExchange& dx, const std::string& text) {
    AfxMessageBox(text, MB_ICONEXCLAMATION);
    dx.Fail();
}

// Throws for a control of another kind; UpdateData logs that and returns FALSE without a message
// box.
QAbstractButton* ButtonOf(QWidget* control, int id) {
    auto* button = qobject_cast<QAbstractButton*>(control);
    if (!button)
        throw std::logic_error("control " + std::to_string(id) + " is not a button");
    return button;
}

} // namespace

CDataExchange::CDataExchange(CDialog* d, BOOL save) : dialog(d), saveAndValidate(save) {}

QWidget* CDataExchange::PrepareCtrl(int id) {
    QWidget* control = dialog->GetDlgItem(id);
    if (!control)
        throw std::logic_error("no control " + std::to_string(id));
    // Remembered only once the control is found. The range checks rely on this, as they get a
    // value but no id.
    lastControl = control;
    // Clears what an earlier edit control left behind, which is why PrepareEditCtrl sets the flag
    // after this call and not before it.
    lastIsEdit = false;
    return control;
}

QWidget* CDataExchange::PrepareEditCtrl(int id) {
    QWidget* control = PrepareCtrl(id);
    lastIsEdit = true;
    return control;
}

void CDataExchange::Fail() {
    // Null when nothing has been prepared yet; the exchange then ends without moving the focus.
    if (lastControl) {
        lastControl->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(lastControl); edit && lastIsEdit)
            edit->selectAll();
    }
    throw CUserException();
}

void DDX_Control(CDataExchange& dx, int id, QWidget& control) {
    dx.dialog->AttachControl(id, control);
}

void DDX_Text(CDataExchange& dx, int id, double& value) {
    QWidget* control = dx.PrepareEditCtrl(id);
    if (!dx.saveAndValidate) {
        SetWindowText(control, QString::fromStdString(FormatGeneral(value, kDoubleDigits)));
        return;
    }
    // Parsed into a local first, so that a text that fails leaves the member as it was.
    double parsed = 0.0;
    if (!ParseDouble(GetWindowText(control).toStdString(), parsed))
        Report(dx, FrameworkPromptText(AFX_IDP_PARSE_REAL));
    value = parsed;
}

void DDX_Text(CDataExchange& dx, int id, UINT& value) {
    QWidget* control = dx.PrepareEditCtrl(id);
    if (!dx.saveAndValidate) {
        SetWindowText(control, QString::number(value));
        return;
    }
    UINT parsed = 0;
    if (!ParseUnsigned(GetWindowText(control).toStdString(), parsed))
        Report(dx, FrameworkPromptText(AFX_IDP_PARSE_UINT));
    value = parsed;
}

// Any text is accepted, the empty one included, so storing cannot fail here.
void DDX_Text(CDataExchange& dx, int id, std::string& value) {
    QWidget* control = dx.PrepareEditCtrl(id);
    if (dx.saveAndValidate)
        value = GetWindowText(control).toStdString();
    else
        SetWindowText(control, QString::fromStdString(value));
}

void DDX_Check(CDataExchange& dx, int id, int& value) {
    QAbstractButton* button = ButtonOf(dx.PrepareCtrl(id), id);
    // Null for buttons that are not check boxes. Those know two states only, so they store 0 or 1,
    // and a value of 2 loads as off.
    auto* box = qobject_cast<QCheckBox*>(button);
    if (dx.saveAndValidate) {
        // The partial state is asked for first because isChecked is also true for a partially
        // checked box, which would otherwise be stored as 1.
        value = box ? (box->checkState() == Qt::PartiallyChecked ? 2
                       : box->isChecked()                        ? 1
                                                                 : 0)
                    : (button->isChecked() ? 1 : 0);
    } else if (box) {
        box->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    } else {
        button->setChecked(value == 1);
    }
}

void DDX_Radio(CDataExchange& dx, int firstId, int& value) {
    // Makes the first button of the group the one that gets the focus if a following check fails.
    dx.PrepareCtrl(firstId);
    std::vector<QRadioButton*> group;
    // The group ends at the first control that is not a radio button. With three radio buttons, an
    // edit and another radio button registered in this order, the indexes are 0 to 2; two groups
    // without another control between them would count as one.
    for (QWidget* control : dx.dialog->ControlsFrom(firstId)) {
        auto* radio = qobject_cast<QRadioButton*>(control);
        if (!radio)
            break;
        group.push_back(radio);
    }
    if (group.empty())
        throw std::logic_error("control " + std::to_string(firstId) + " is not a radio button");
    if (dx.saveAndValidate) {
        // Stays -1 when no button is checked.
        value = -1;
        for (std::size_t i = 0; i < group.size(); ++i)
            if (group[i]->isChecked())
                value = int(i);
        return;
    }
    // Each button is set on its own, with its exclusiveness lifted for the moment. A value of 1 in
    // a group of three gives off, on, off; -1 or an index past the end clears them all.
    for (std::size_t i = 0; i < group.size(); ++i) {
        // An exclusive radio button refuses to be cleared while it is the checked one.
        const bool exclusive = group[i]->autoExclusive();
        group[i]->setAutoExclusive(false);
        group[i]->setChecked(int(i) == value);
        group[i]->setAutoExclusive(exclusive);
    }
}

// Has to follow the DDX_Text of the same value directly, because a failure goes to the control
// prepared last. Both bounds are allowed: with 0 and 10, 10 passes and 10.5 is refused. A NaN
// fails both comparisons and is refused too.
void DDV_MinMaxDouble(CDataExchange& dx, double value, double min, double max) {
    if (!dx.saveAndValidate || (value >= min && value <= max))
        return;
    Report(dx, FormatFrameworkPrompt(AFX_IDP_PARSE_REAL_RANGE, FormatGeneral(min, kDoubleDigits),
                                     FormatGeneral(max, kDoubleDigits)));
}

// The same order applies as for DDV_MinMaxDouble. Loading skips the check, so a member out of
// range is still shown.
void DDV_MinMaxUInt(CDataExchange& dx, UINT value, UINT min, UINT max) {
    if (!dx.saveAndValidate || (value >= min && value <= max))
        return;
    Report(dx, FormatFrameworkPrompt(AFX_IDP_PARSE_INT_RANGE, std::to_string(min), std::to_string(max)));
}
