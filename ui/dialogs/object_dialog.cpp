// CKObjectDialog: the data exchange in its storing and loading orders, the checks, the derived texts,
// the three notifications and OK.
#include "ui/dialogs/object_dialog.h"

#include "platform/core/number_text.h"
#include "platform/qt/data_exchange.h"
#include "platform/qt/message_box.h"
#include "res/dialog_templates.h"
#include "res/resource_ids.h"
#include "ui/dialogs/dialog_layout.h"
#include "ui/dialogs/range_check.h"

#include <QComboBox>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Edits a working copy of the body list, one selected body at a time, and copies it to the
// caller's list on OK. All traffic between controls and copy runs through DoDataExchange: storing
// reads the fields into working.bodies[selected], loading writes them out and recomputes the
// derived texts. The notifications are built from these two directions, usually a store followed
// by a load. The members count and selected, the list box and the working list have to agree
// whenever an exchange runs.
constexpr std::array<int, 3> kPositionIds{res::IDC_POSITION_X, res::IDC_POSITION_Y, res::IDC_POSITION_Z};
constexpr std::array<int, 3> kVelocityIds{res::IDC_VELOCITY_X, res::IDC_VELOCITY_Y, res::IDC_VELOCITY_Z};
constexpr std::array<int, 3> kCentreIds{res::IDC_CENTRE_X, res::IDC_CENTRE_Y, res::IDC_CENTRE_Z};

// value in fixed notation with the decimals, however long that is; "inf" or "nan" for those.
std::string FixedText(double value, unsigned decimals) {
    if (std::isfinite(value))
        return FormatFixed(value, decimals, std::numeric_limits<std::size_t>::max());
    // to_chars writes no terminating null, so the string is built from the range up to
    // written.ptr.
    char text[8];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

// The three components read into a vector, or written from one.
void ExchangeVector(CDataExchange& dx, const std::array<int, 3>& ids, CKVector3& v) {
    DDX_Text(dx, ids[0], v.x);
    DDX_Text(dx, ids[1], v.y);
    DDX_Text(dx, ids[2], v.z);
}

} // namespace

CKObjectDialog::CKObjectDialog(CKBodyList& list, QWidget* parent)
    : CKDialog(res::kObjectsDialog.id, parent), count(list.count), working(list), target(&list) {
    LayOutDialog(*this, res::kObjectsDialog);
    // The pointer is used later without a null test, so the template must hold a combo box under
    // this id.
    bodyCombo = qobject_cast<QComboBox*>(GetDlgItem(res::IDC_BODY_LIST));
    countEdit.SetFormat(false, 4, 0);
    constantEdit.SetFormat(false, 5, 5);
    unitTimeEdit.SetFormat(false, 3, 4);
    massEdit.SetFormat(false, 7, 5);
    for (CKNumberEdit& edit : positionEdits)
        edit.SetFormat(true, 6, 5);
    for (CKNumberEdit& edit : velocityEdits)
        edit.SetFormat(true, 6, 5);
    densityEdit.SetFormat(false, 3, 5);

    OnNotify(&countEdit, &CKEdit::KillFocus, [this] { OnCountKillFocus(); });
    OnNotify(&massEdit, &CKEdit::KillFocus, [this] { OnMassOrDensityKillFocus(); });
    OnNotify(&densityEdit, &CKEdit::KillFocus, [this] { OnMassOrDensityKillFocus(); });
    // activated is emitted for the user's choice only, so the clear and setCurrentIndex calls in
    // FillBodyList do not start a store through OnBodySelected.
    OnNotify(bodyCombo, &QComboBox::activated, [this] { OnBodySelected(); });
}

BOOL CKObjectDialog::OnInitDialog() {
    CKDialog::OnInitDialog();
    FillBodyList();
    return TRUE;
}

void CKObjectDialog::FillBodyList() {
    bodyCombo->clear();
    for (UINT i = 1; i <= count; ++i)
        bodyCombo->addItem(QString::number(i));
    bodyCombo->setCurrentIndex(0);
}

// Serves both directions. The edits are attached first, then the count is exchanged, then the
// selected body, and the derived texts come last because loading has to compute them before they
// can be shown.
void CKObjectDialog::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, res::IDC_COUNT, countEdit);
    DDX_Control(dx, res::IDC_CONSTANT_G, constantEdit);
    DDX_Control(dx, res::IDC_UNIT_TIME, unitTimeEdit);
    DDX_Control(dx, res::IDC_MASS, massEdit);
    for (std::size_t i = 0; i < 3; ++i) {
        DDX_Control(dx, kPositionIds[i], positionEdits[i]);
        DDX_Control(dx, kVelocityIds[i], velocityEdits[i]);
    }
    DDX_Control(dx, res::IDC_DENSITY, densityEdit);

    DDX_Text(dx, res::IDC_COUNT, count);
    DDV_Range(dx, count, kBodyCountRange);

    // The fields on screen belong to this body, so selected must be a valid index here and may
    // change only between a store and a load.
    CKBody& body = working.bodies[selected];
    if (dx.saveAndValidate) {
        StoreFields(dx, body);
    } else {
        LoadFields(dx, body);
        ShowDerivedValues();
    }
    // The checks look at what the working copy holds after the store. A G out of range was not
    // taken, so the previous value is checked and passes; a mass out of range was taken and is
    // caught here.
    ValidateFields(dx, body);

    DDX_Text(dx, res::IDC_RADIUS, radiusText);
    DDX_Text(dx, res::IDC_VOLUME, volumeText);
    DDX_Text(dx, res::IDC_MOMENTUM, momentumText);
    DDX_Text(dx, res::IDC_ENERGY, energyText);
    for (std::size_t i = 0; i < 3; ++i)
        DDX_Text(dx, kCentreIds[i], centreTexts[i]);
}

// Every field is read before any is checked; the values that the model guards are taken only in
// range, the mass as it is.
void CKObjectDialog::StoreFields(CDataExchange& dx, CKBody& body) {
    double constantG = 0.0;
    DDX_Text(dx, res::IDC_CONSTANT_G, constantG);
    if (kConstantGRange.Contains(constantG))
        working.constantG = constantG;
    double unitTime = 0.0;
    DDX_Text(dx, res::IDC_UNIT_TIME, unitTime);
    if (kUnitTimeRange.Contains(unitTime))
        working.unitTime = unitTime;
    // The mass goes straight into the working body, even out of range. OnOK returns when the check
    // fails, so such a value does not reach the caller's list.
    DDX_Text(dx, res::IDC_MASS, body.mass.value);
    double density = 0.0;
    DDX_Text(dx, res::IDC_DENSITY, density);
    body.SetDensity(density);
    CKVector3 position;
    ExchangeVector(dx, kPositionIds, position);
    body.SetPosition(position);
    CKVector3 velocity;
    ExchangeVector(dx, kVelocityIds, velocity);
    body.SetVelocity(velocity);
}

void CKObjectDialog::LoadFields(CDataExchange& dx, CKBody& body) {
    DDX_Text(dx, res::IDC_CONSTANT_G, working.constantG);
    DDX_Text(dx, res::IDC_UNIT_TIME, working.unitTime);
    DDX_Text(dx, res::IDC_MASS, body.mass.value);
    ExchangeVector(dx, kPositionIds, body.position);
    ExchangeVector(dx, kVelocityIds, body.velocity);
    DDX_Text(dx, res::IDC_DENSITY, body.density.value);
}

void CKObjectDialog::ValidateFields(CDataExchange& dx, const CKBody& body) {
    DDV_Range(dx, working.constantG, kConstantGRange);
    DDV_Range(dx, working.unitTime, kUnitTimeRange);
    DDV_Range(dx, body.mass.value, kMassRange);
    for (double component : {body.position.x, body.position.y, body.position.z, body.velocity.x,
                             body.velocity.y, body.velocity.z})
        DDV_Range(dx, component, kComponentRange);
    DDV_Range(dx, body.density.value, kDensityRange);
}

void CKObjectDialog::ShowDerivedValues() {
    // Taken from the position field's format, so the derived texts show the same five decimals as
    // the fields set up in the constructor.
    const unsigned decimals = positionEdits[0].Format().fracDigits;
    const CKBody& body = working.bodies[selected];
    volumeText = FixedText(body.Volume().value, decimals);
    radiusText = FixedText(body.Radius().value, decimals);
    momentumText = FixedText(working.TotalMomentum().Length(), decimals);
    energyText = FixedText(working.TotalKineticEnergy().value, decimals);
    const CKVector3 centre = working.CentreOfMass();
    centreTexts = {FixedText(centre.x, decimals), FixedText(centre.y, decimals),
                   FixedText(centre.z, decimals)};
}

// Notifications that come after the dialog has ended (an edit losing the focus as the dialog hides)
// change nothing.
void CKObjectDialog::OnCountKillFocus() {
    if (isHidden())
        return;
    std::int32_t typed = 0;
    countEdit.GetLong(typed);
    const UINT n = static_cast<UINT>(typed);
    if (!kBodyCountRange.Contains(n)) {
        // Storing runs the count through its range check in DoDataExchange; the working list keeps
        // its size.
        UpdateData(TRUE);
        return;
    }
    if (n == count)
        return;
    // count has to be set before FillBodyList, which adds entries up to it.
    count = n;
    working.SetCount(n);
    FillBodyList();
    // The selected body may be gone: with body 5 shown and the count cut to 3, index 4 would lie
    // past the end. The reset must come before the load below, which reads
    // working.bodies[selected], and it matches the first entry that FillBodyList selects.
    selected = 0;
    UpdateData(FALSE);
}

void CKObjectDialog::OnMassOrDensityKillFocus() {
    if (isHidden())
        return;
    // The store brings the new mass or density into the working body; the load then recomputes
    // volume, radius and the totals, and puts the kept values back over entries that were dropped.
    UpdateData(TRUE);
    UpdateData(FALSE);
}

void CKObjectDialog::OnBodySelected() {
    // Stores while selected still names the body shown so far. Going from body 1 to body 3, the
    // fields are stored at index 0 and then loaded from index 2; with the steps swapped, body 1's
    // values would overwrite body 3.
    UpdateData(TRUE);
    const int index = bodyCombo->currentIndex();
    selected = index < 0 ? 0 : static_cast<UINT>(index);
    UpdateData(FALSE);
}

void CKObjectDialog::OnOK() {
    if (!UpdateData(TRUE))
        return;
    // Ending first hides the dialog, so a late loss of focus finds isHidden true and leaves the
    // working copy alone. The assignment still happens before DoModal returns, as the modal loop
    // cannot finish until this handler does.
    EndDialog(IDOK);
    *target = working;
}
