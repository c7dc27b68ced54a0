// CKRandomObjectsDialog: the defaults in the registry, the exchange and its checks, and OK, which
// builds the random list before it ends the dialog.
#include "ui/dialogs/random_objects_dialog.h"

#include "model/random_bodies.h"
#include "platform/qt/data_exchange.h"
#include "platform/qt/registry_store.h"
#include "res/dialog_templates.h"
#include "res/resource_ids.h"
#include "ui/dialogs/dialog_layout.h"
#include "ui/dialogs/range_check.h"
#include "ui/settings/registry_key.h"
#include "ui/settings/registry_names.h"

namespace {

// Asks for the number of random bodies and their scales, starting from defaults kept in the
// registry. The constructor loads these before the controls are first filled; the exchange then
// moves and checks the members. OnOK builds the list, hands back the colour mode and saves the
// five values for the next opening. The constants here stand in for single values that the key
// does not supply.
constexpr UINT kDefaultCount = 10;
constexpr double kDefaultScale = 1.0;
constexpr std::int32_t kDefaultColorMode = 4;

} // namespace

CKRandomObjectsDialog::CKRandomObjectsDialog(CKBodyList& list, std::int32_t& mode, QWidget* parent)
    : CKDialog(res::kRandomObjectsDialog.id, parent), colorMode(mode), target(&list), colorModeTarget(&mode) {
    LayOutDialog(*this, res::kRandomObjectsDialog);
    // Its result can be ignored: without the key, the initialisers in the class, 10 bodies and
    // scales of 1.0, stay in force.
    LoadDefaults();
    // Repeated after LoadDefaults, which overwrites the colour mode with the stored one; the
    // caller's mode has to win.
    colorMode = mode;
    countEdit.SetFormat(false, 4, 0);
    massEdit.SetFormat(false, 7, 5);
    positionEdit.SetFormat(true, 6, 5);
    velocityEdit.SetFormat(true, 6, 5);
}

BOOL CKRandomObjectsDialog::OnInitDialog() {
    CKDialog::OnInitDialog();
    return TRUE;
}

// Returns before touching a member when a key cannot be opened, so the defaults are read together
// or not at all. Ranges are not tested here but in DoDataExchange.
bool CKRandomObjectsDialog::LoadDefaults() {
    CKRegistryKey application;
    CKRegistryKey key;
    if (!application.OpenApplicationKey() || !key.Open(&application, RegistryNames::randomObjectsKey))
        return false;
    count = static_cast<UINT>(key.GetInt(RegistryNames::numberValue, kDefaultCount));
    mass = key.GetDouble(RegistryNames::massValue, kDefaultScale);
    position = key.GetDouble(RegistryNames::positionValue, kDefaultScale);
    velocity = key.GetDouble(RegistryNames::velocityValue, kDefaultScale);
    colorMode = key.GetInt(RegistryNames::colorModeValue, kDefaultColorMode);
    return true;
}

bool CKRandomObjectsDialog::SaveDefaults() const {
    // The batch is a named object so that it lives until the function returns, after the last
    // SetValue.
    const RegistryStore::Batch defaults; // the five values in one rewrite of the settings file
    CKRegistryKey application;
    CKRegistryKey key;
    if (!application.OpenApplicationKey() || !key.Create(&application, RegistryNames::randomObjectsKey))
        return false;
    // The chain stops at the first value that fails, so false can mean that some of the earlier
    // ones were set. The scales are stored as the raw bytes of a double, and their type must stay
    // in step with what GetDouble reads.
    return key.SetValue(RegistryNames::numberValue, REG_DWORD, &count, sizeof count) &&
           key.SetValue(RegistryNames::massValue, REG_BINARY, &mass, sizeof mass) &&
           key.SetValue(RegistryNames::positionValue, REG_BINARY, &position, sizeof position) &&
           key.SetValue(RegistryNames::velocityValue, REG_BINARY, &velocity, sizeof velocity) &&
           key.SetValue(RegistryNames::colorModeValue, REG_DWORD, &colorMode, sizeof colorMode);
}

void CKRandomObjectsDialog::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, res::IDC_COUNT, countEdit);
    DDX_Control(dx, res::IDC_MASS, massEdit);
    DDX_Control(dx, res::IDC_RANDOM_POSITION, positionEdit);
    DDX_Control(dx, res::IDC_RANDOM_VELOCITY, velocityEdit);
    DDX_Text(dx, res::IDC_COUNT, count);
    DDX_Text(dx, res::IDC_MASS, mass);
    DDX_Text(dx, res::IDC_RANDOM_POSITION, position);
    DDX_Text(dx, res::IDC_RANDOM_VELOCITY, velocity);
    // The colour mode is the zero-based position in the radio group that starts at the white
    // button, so reordering the buttons would change the meaning of stored modes.
    DDX_Radio(dx, res::IDC_COLOR_WHITE, colorMode);
    DDV_Range(dx, count, kBodyCountRange);
    DDV_Range(dx, mass, kMassScaleRange);
    DDV_Range(dx, position, kPositionScaleRange);
    DDV_Range(dx, velocity, kVelocityScaleRange);
}

void CKRandomObjectsDialog::OnOK() {
    if (!UpdateData(TRUE))
        return;
    *target = CKBodyList(count, mass, position, velocity);
    *colorModeTarget = colorMode;
    // Saved only after the range checks have passed. The result is not used, so a failed save does
    // not keep the dialog open or undo the list just made.
    SaveDefaults();
    CKDialog::OnOK();
}
