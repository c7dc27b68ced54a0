// The framework's dialog data exchange: DDX_ functions move a member to its control (loading) or back
// (storing), DDV_ functions check a stored value's range. A failure shows the framework's message in
// a message box, puts the focus on the control exchanged last (selecting its text when it is an edit)
// and ends the exchange by throwing CUserException, which CDialog::UpdateData turns into FALSE.
//
// Numbers are written and read without regard to the locale: doubles as "%.*g" with 15 digits
// (1e-005 for 0.00001), unsigned integers as "%u". A missing control is a programming error and throws
// std::logic_error.
#pragma once

#include "platform/core/types.h"

#include <string>

class CDialog;
class QWidget;

// The exchange ended after its message was shown.
class CUserException {};

class CDataExchange {
public:
    CDataExchange(CDialog* dialog, BOOL saveAndValidate);

    // The control with id, remembered as the one to focus when a check fails.
    QWidget* PrepareCtrl(int id);
    // The same for an edit control, whose text is then selected too.
    QWidget* PrepareEditCtrl(int id);
    [[noreturn]] void Fail();

    CDialog* const dialog;
    const BOOL saveAndValidate; // TRUE: from the controls into the members
private:
    QWidget* lastControl = nullptr;
    bool lastIsEdit = false;
};

// Attaches a member control to the control of the template with this id (CDialog::AttachControl).
void DDX_Control(CDataExchange& dx, int id, QWidget& control);

// Storing a text that is not a number shows 61713 "数字を入力してください。".
void DDX_Text(CDataExchange& dx, int id, double& value);
// Storing a text that is not an unsigned number shows 61719 "正の整数を入力してください。".
void DDX_Text(CDataExchange& dx, int id, UINT& value);
void DDX_Text(CDataExchange& dx, int id, std::string& value);
// A check box: 0 unchecked, 1 checked, 2 indeterminate.
void DDX_Check(CDataExchange& dx, int id, int& value);
// The radio group that starts at the button with firstId and runs on through the radio buttons
// registered after it: the index of the checked button, -1 for none.
void DDX_Radio(CDataExchange& dx, int firstId, int& value);

// When storing: 61715 "%1 から %2 までの数字を入力してください。" outside [min, max].
void DDV_MinMaxDouble(CDataExchange& dx, double value, double min, double max);
// When storing: 61714 "%1 から %2 までの整数を入力してください。" outside [min, max].
void DDV_MinMaxUInt(CDataExchange& dx, UINT value, UINT min, UINT max);
