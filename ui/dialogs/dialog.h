// CKDialog: the base of every dialog of the program. On top of the framework's dialog it fills the
// controls once more after the framework has, centres itself on its parent and colours its edit
// controls: dark blue-black text on a light warm background.
//
// A dialog derived from it registers or attaches its controls by id (CDialog::RegisterControl,
// DDX_Control in DoDataExchange) and moves its data in DoDataExchange.
#pragma once

#include "platform/core/types.h"
#include "platform/qt/dialog.h"

class CKDialog : public CDialog {
    Q_OBJECT
public:
    static constexpr COLORREF EditTextColor = RGB(8, 16, 32);
    static constexpr COLORREF EditBackColor = RGB(248, 240, 224);

    CKDialog(UINT templateId, QWidget* parent);

    // The framework's initialisation (one loading exchange), a second loading exchange, centring on
    // the parent, then SetColors on every CKColorEdit of the dialog. Returns the framework's result.
    BOOL OnInitDialog() override;
};
