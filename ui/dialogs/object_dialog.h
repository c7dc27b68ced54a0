// CKObjectDialog: the objects dialog (template 201), where the user sets up the bodies by hand: their
// number, the constant G and the unit time of the list, and one body at a time (chosen in the list
// 1026) its position, velocity, mass and density. It shows the selected body's volume and radius and
// the list's total momentum, kinetic energy and centre of mass, in fixed notation with five decimals.
//
// It works on a copy of the list it is given and assigns the copy back on OK, so the given list stays
// untouched while the dialog runs and after Cancel. Out-of-range values of G, the unit time, the
// density, a position or a velocity are dropped silently; the mass is taken as typed and then checked.
// The count field acts when it loses the focus (adding default bodies or dropping the last ones),
// leaving the mass or the density field stores and shows everything again, and choosing another body
// stores the fields into the body shown so far. The list must hold at least one body.
#pragma once

#include "model/body_list.h"
#include "ui/controls/number_edit.h"
#include "ui/dialogs/dialog.h"

#include <array>
#include <string>

class QComboBox;

class CKObjectDialog : public CKDialog {
    Q_OBJECT
public:
    CKObjectDialog(CKBodyList& list, QWidget* parent);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;

private:
    // The entries "1" to count, the first selected.
    void FillBodyList();
    // The derived texts of the selected body and of the list.
    void ShowDerivedValues();
    void StoreFields(CDataExchange& dx, CKBody& body);
    void LoadFields(CDataExchange& dx, CKBody& body);
    void ValidateFields(CDataExchange& dx, const CKBody& body);
    void OnCountKillFocus();
    void OnMassOrDensityKillFocus();
    void OnBodySelected();

    CKNumberEdit countEdit;
    CKNumberEdit constantEdit;
    CKNumberEdit unitTimeEdit;
    CKNumberEdit massEdit;
    std::array<CKNumberEdit, 3> positionEdits;
    std::array<CKNumberEdit, 3> velocityEdits;
    CKNumberEdit densityEdit;
    QComboBox* bodyCombo;
    std::string volumeText;
    std::string radiusText;
    std::string momentumText;
    std::string energyText;
    std::array<std::string, 3> centreTexts;
    UINT count;
    UINT selected = 0;
    CKBodyList working;
    CKBodyList* target;
};
