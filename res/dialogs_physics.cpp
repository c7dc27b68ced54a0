// Dialog template 207, beyond the original program's dialogs: the softening length of the forces
// and merging on contact.
#include "res/dialog_controls.h"
#include "res/dialog_templates.h"
#include "res/resource_ids.h"
#include "res/translatable.h"

namespace res {
namespace {

using namespace dialog_controls;

constexpr DialogControl kPhysicsControls[] = {
    SunkenFrame(4, 4, 131, 33),
    Label(Translatable("Dialog", "ｿﾌﾄﾆﾝｸﾞ長(&S)"), 11, 9, 66, 8),
    NumberEdit(IDC_SOFTENING, 81, 8),
    AutoCheck(IDC_MERGE, Translatable("Dialog", "接触したら合体する(&M)"), 11, 22, 100, 10),
    DefButton(IDOK, "OK", 138, 4, 50, 14),
    Button(IDCANCEL, Translatable("Dialog", "ｷｬﾝｾﾙ"), 138, 23, 50, 14),
};

} // namespace

constinit const DialogTemplate kPhysicsDialog{
    IDD_PHYSICS,      Translatable("Dialog", "物理"), 192, 41, kDialogFont, kDialogPointSize, kDialogStyle,
    kPhysicsControls,
};

} // namespace res
