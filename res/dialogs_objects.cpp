// Dialog template 201, the objects dialog: the list settings (count, constant G, unit time), the
// selected body's position, velocity, mass and density with its volume and radius, and the list's
// momentum, kinetic energy and centre of mass.
#include "res/dialog_controls.h"
#include "res/dialog_templates.h"
#include "res/resource_ids.h"
#include "res/translatable.h"

namespace res {
namespace {

using namespace dialog_controls;

// Each label with an access key stands directly before the field it serves, because Windows moves
// the focus from a static text's key to the next control that can take it: Alt+P lands in
// IDC_POSITION_X, and a control put between the two would take the key over. The three coordinate
// columns start at x 59, 106 and 153, a step of 47: the 40 units of a NumberEdit plus a gap of 7.
// Volume, radius, momentum, energy and centre are Text controls, so they show results and take no
// input.
constexpr DialogControl kControls[] = {
    SunkenFrame(4, 4, 208, 50),
    Label(Translatable("Dialog", "個数(&N)"), 12, 8, 66, 8),
    NumberEdit(IDC_COUNT, 79, 8),
    Label(Translatable("Dialog", "万有引力定数(&G)"), 12, 24, 66, 8),
    NumberEdit(IDC_CONSTANT_G, 79, 24),
    Label(Translatable("Dialog", "単位時間(&D)"), 12, 38, 66, 8),
    NumberEdit(IDC_UNIT_TIME, 79, 38),

    SunkenFrame(4, 58, 209, 101),
    Label(Translatable("Dialog", "ｵﾌﾞｼﾞｪｸﾄ(&O)"), 12, 66, 42, 8),
    DropDownList(IDC_BODY_LIST, 59, 64, 30, 50),
    Label("X", 77, 84, 8, 8),
    Label("Y", 124, 84, 8, 8),
    Label("Z", 173, 84, 8, 8),
    Label(Translatable("Dialog", "位置(&P)"), 12, 97, 42, 8),
    NumberEdit(IDC_POSITION_X, 59, 95),
    NumberEdit(IDC_POSITION_Y, 106, 95),
    NumberEdit(IDC_POSITION_Z, 153, 95),
    Label(Translatable("Dialog", "速度(&V)"), 12, 113, 42, 8),
    NumberEdit(IDC_VELOCITY_X, 59, 111),
    NumberEdit(IDC_VELOCITY_Y, 106, 111),
    NumberEdit(IDC_VELOCITY_Z, 153, 111),
    Label(Translatable("Dialog", "質量(&M)"), 12, 129, 42, 8),
    NumberEdit(IDC_MASS, 59, 127),
    Label(Translatable("Dialog", "容積"), 107, 130, 42, 8),
    Text(IDC_VOLUME, 153, 130, 42, 8),
    Label(Translatable("Dialog", "密度(&E)"), 12, 145, 42, 8),
    NumberEdit(IDC_DENSITY, 59, 143),
    Label(Translatable("Dialog", "半径"), 106, 145, 42, 8),
    Text(IDC_RADIUS, 153, 145, 42, 8),

    SunkenFrame(4, 163, 209, 56),
    Label(Translatable("Dialog", "運動量"), 12, 166, 42, 8),
    Text(IDC_MOMENTUM, 60, 166, 42, 8),
    Label(Translatable("Dialog", "ｴﾈﾙｷﾞｰ"), 12, 177, 42, 8),
    Text(IDC_ENERGY, 60, 177, 42, 8),
    Label(Translatable("Dialog", "重心"), 12, 189, 59, 8),
    Label("X", 78, 189, 8, 8),
    Label("Y", 125, 189, 8, 8),
    Label("Z", 174, 189, 8, 8),
    Text(IDC_CENTRE_X, 59, 200, 40, 12),
    Text(IDC_CENTRE_Y, 106, 200, 40, 12),
    Text(IDC_CENTRE_Z, 153, 200, 40, 12),

    DefButton(IDOK, "OK", 31, 222, 50, 14),
    Button(IDCANCEL, Translatable("Dialog", "ｷｬﾝｾﾙ"), 135, 222, 50, 14),
};

} // namespace

// The extern declaration in dialog_templates.h gives this const object external linkage, and
// constinit has it ready before any dynamic initializer runs. Its span refers to kControls without
// copying it. The size leaves 4 units at the edges: 4 + 209 = 213 of 217 across, 222 + 14 = 236 of
// 240 down.
constinit const DialogTemplate kObjectsDialog{
    IDD_OBJECTS, Translatable("Dialog", "ｵﾌﾞｼﾞｪｸﾄ"), 217, 240, kDialogFont, kDialogPointSize, kDialogStyle,
    kControls,
};

} // namespace res
