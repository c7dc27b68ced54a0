// CKRandomObjectsDialog: the random objects dialog (template 206). It asks for the number of bodies,
// the scales of their masses, positions and velocities and the colour mode (white, black, random
// bright, random dark, random). On OK it fills the caller's body list with that many random bodies,
// gives back the colour mode and keeps the other entries in the registry key "Random Objects" as the
// defaults of the next opening, also after a restart. The colour mode shown is always the caller's,
// the one used last while the program runs. Cancel generates, stores and saves nothing.
//
// Stored defaults are taken only with their own types: a value of another type (a "Number" written as
// a string) leaves the built-in default.
#pragma once

#include "model/body_list.h"
#include "ui/controls/number_edit.h"
#include "ui/dialogs/dialog.h"

#include <cstdint>

class CKRandomObjectsDialog : public CKDialog {
    Q_OBJECT
public:
    CKRandomObjectsDialog(CKBodyList& list, std::int32_t& colorMode, QWidget* parent);

    BOOL OnInitDialog() override;
    // The stored defaults, when the key exists; false keeps the current values.
    bool LoadDefaults();
    // true when all five values are written.
    bool SaveDefaults() const;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;

private:
    CKNumberEdit countEdit;
    CKNumberEdit massEdit;
    CKNumberEdit positionEdit;
    CKNumberEdit velocityEdit;
    UINT count = 10;
    double mass = 1.0;
    double position = 1.0;
    double velocity = 1.0;
    std::int32_t colorMode;
    CKBodyList* target;
    std::int32_t* colorModeTarget;
};
