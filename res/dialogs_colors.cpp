// Dialog templates 204 (the colours: background, centre of mass and the selected body, each with a
// swatch and a button opening the colour picker) and 205 (the drawing mode: trails, centre-of-mass
// marker and the fixed display with what it follows).
#include "res/dialog_controls.h"
#include "res/dialog_templates.h"
#include "res/resource_ids.h"
#include "res/translatable.h"

namespace res {
namespace {

using namespace dialog_controls;

// The background swatch is skipped by Tab; the other two swatches are tab stops.
constexpr DialogControl kColorsControls[] = {
    SunkenFrame(4, 4, 180, 22),
    Label(Translatable("Dialog", "背景"), 14, 8, 75, 11),
    Swatch(IDC_BACKGROUND_SWATCH, 96, 8, 25, 14, 0),
    Button(IDC_PICK_BACKGROUND, Translatable("Dialog", "設定(&1)"), 127, 8, 50, 14),
    SunkenFrame(4, 29, 180, 22),
    Label(Translatable("Dialog", "重心"), 14, 33, 75, 11),
    Swatch(IDC_CENTRE_SWATCH, 96, 33, 25, 14, WS_TABSTOP),
    Button(IDC_PICK_CENTRE, Translatable("Dialog", "設定(&2)"), 127, 33, 50, 14),
    SunkenFrame(4, 55, 180, 22),
    Label(Translatable("Dialog", "ｵﾌﾞｼﾞｪｸﾄ(&O)"), 14, 59, 43, 11),
    DropDownList(IDC_COLOR_BODY_LIST, 60, 59, 30, 50),
    Swatch(IDC_BODY_SWATCH, 96, 59, 25, 14, WS_TABSTOP),
    Button(IDC_PICK_BODY, Translatable("Dialog", "設定(&3)"), 127, 59, 50, 14),
    DefButton(IDOK, "OK", 18, 82, 50, 14),
    Button(IDCANCEL, Translatable("Dialog", "ｷｬﾝｾﾙ"), 120, 82, 50, 14),
};

// 1038 is not automatic: the dialog toggles it and enables the list with it.
constexpr DialogControl kDrawModeControls[] = {
    SunkenFrame(4, 4, 145, 55),
    AutoCheck(IDC_LEAVE_TRAILS, Translatable("Dialog", "軌跡を残す(&L)"), 11, 8, 62, 10),
    AutoCheck(IDC_DRAW_CENTRE, Translatable("Dialog", "重心を描画する(&C)"), 11, 19, 75, 10),
    Check(IDC_FIXED_DISPLAY, Translatable("Dialog", "固定表示(&F)"), 11, 30, 51, 10),
    Label(Translatable("Dialog", "ｵﾌﾞｼﾞｪｸﾄ(&O)"), 17, 41, 29, 8),
    DropDownList(IDC_BODY_LIST, 51, 42, 90, 50),
    DefButton(IDOK, "OK", 17, 61, 50, 14),
    Button(IDCANCEL, Translatable("Dialog", "ｷｬﾝｾﾙ"), 85, 61, 50, 14),
};

} // namespace

constinit const DialogTemplate kColorsDialog{
    IDD_COLORS,      Translatable("Dialog", "色"), 188, 100, kDialogFont, kDialogPointSize, kDialogStyle,
    kColorsControls,
};

constinit const DialogTemplate kDrawModeDialog{
    IDD_DRAW_MODE, Translatable("Dialog", "描画ﾓｰﾄﾞ"),
    152,           79,
    kDialogFont,   kDialogPointSize,
    kDialogStyle,  kDrawModeControls,
};

} // namespace res
