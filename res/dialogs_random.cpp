// Dialog template 206, the random objects dialog: body count, the scales of position, velocity and
// mass, and the colour mode.
#include "res/dialog_controls.h"
#include "res/dialog_templates.h"
#include "res/resource_ids.h"
#include "res/translatable.h"

namespace res {
namespace {

using namespace dialog_controls;

// The colour modes are a radio group in mode order (white, black, bright, dark, random).
constexpr DialogControl kControls[] = {
    SunkenFrame(4, 4, 132, 150),
    Label(Translatable("Dialog", "個数(&N)"), 12, 8, 38, 8),
    NumberEdit(IDC_COUNT, 91, 8),
    Label(Translatable("Dialog", "位置の大きさの平均(&P)"), 12, 28, 79, 8),
    NumberEdit(IDC_RANDOM_POSITION, 91, 26),
    Label(Translatable("Dialog", "速度の大きさの平均(&V)"), 12, 44, 78, 8),
    NumberEdit(IDC_RANDOM_VELOCITY, 91, 42),
    Label(Translatable("Dialog", "質量の平均(&M)"), 12, 60, 42, 8),
    NumberEdit(IDC_MASS, 91, 58),
    DefButton(IDOK, "OK", 14, 159, 50, 14),
    Button(IDCANCEL, Translatable("Dialog", "ｷｬﾝｾﾙ"), 75, 159, 50, 14),
    GroupBox(Translatable("Dialog", "色(&C)"), 12, 72, 87, 76),
    AutoRadio(IDC_COLOR_WHITE, Translatable("Dialog", "白"), 16, 84, 35, 10, WS_GROUP | WS_TABSTOP),
    AutoRadio(IDC_COLOR_BLACK, Translatable("Dialog", "黒"), 16, 96, 34, 10),
    AutoRadio(IDC_COLOR_BRIGHT, Translatable("Dialog", "ﾗﾝﾀﾞﾑ-明"), 16, 108, 44, 10),
    AutoRadio(IDC_COLOR_DARK, Translatable("Dialog", "ﾗﾝﾀﾞﾑ-暗"), 16, 120, 47, 10),
    AutoRadio(IDC_COLOR_RANDOM, Translatable("Dialog", "ﾗﾝﾀﾞﾑ"), 16, 132, 43, 10),
};

} // namespace

constinit const DialogTemplate kRandomObjectsDialog{
    IDD_RANDOM_OBJECTS, "Random Objects", 140, 177, kDialogFont, kDialogPointSize, kDialogStyle, kControls,
};

} // namespace res
