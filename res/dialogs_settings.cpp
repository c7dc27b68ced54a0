// Dialog templates 202 (the screen: world rectangle, screen position, eye distance and separation,
// viewing axis) and 203 (the timer: display interval and ticks per interval).
#include "res/dialog_controls.h"
#include "res/dialog_templates.h"
#include "res/resource_ids.h"
#include "res/translatable.h"

namespace res {
namespace {

using namespace dialog_controls;

// The four world edits stand in a cross: top above, left and right beside, bottom below.
constexpr DialogControl kScreenControls[] = {
    SunkenFrame(4, 4, 209, 94),
    Label(Translatable("Dialog", "ﾜｰﾙﾄﾞ"), 12, 19, 42, 8),
    Label(Translatable("Dialog", "左(&L)"), 58, 16, 34, 8),
    NumberEdit(IDC_WORLD_LEFT, 58, 26),
    Label(Translatable("Dialog", "上(&T)"), 102, 7, 34, 8),
    NumberEdit(IDC_WORLD_TOP, 102, 16),
    Label(Translatable("Dialog", "右(&R)"), 147, 16, 34, 8),
    NumberEdit(IDC_WORLD_RIGHT, 147, 26),
    Label(Translatable("Dialog", "下(&B)"), 102, 29, 34, 8),
    NumberEdit(IDC_WORLD_BOTTOM, 102, 39),
    Label(Translatable("Dialog", "ｽｸﾘｰﾝの位置(&S)"), 12, 56, 66, 8),
    NumberEdit(IDC_SCREEN_POSITION, 79, 53),
    Label(Translatable("Dialog", "目とｽｸﾘｰﾝの距離(&E)"), 12, 69, 66, 8),
    NumberEdit(IDC_EYE_DISTANCE, 79, 67),
    Label(Translatable("Dialog", "両眼の離れ(&D)"), 12, 85, 66, 8),
    NumberEdit(IDC_EYE_SEPARATION, 79, 81),
    AutoRadio(IDC_AXIS_X, "X", 170, 60, 20, 10, WS_GROUP | WS_TABSTOP),
    AutoRadio(IDC_AXIS_Y, "Y", 170, 70, 20, 10),
    AutoRadio(IDC_AXIS_Z, "Z", 170, 80, 19, 10),
    DefButton(IDOK, "OK", 38, 102, 50, 14, WS_GROUP),
    Button(IDCANCEL, Translatable("Dialog", "ｷｬﾝｾﾙ"), 129, 102, 50, 14),
    GroupBox(Translatable("Dialog", "方向(&I)"), 155, 53, 51, 39),
};

// The frame ends at x 4 + 131 = 135 and the buttons start at 138, so a wider field has to stay
// left of that edge; the edits end at 91 + 40 = 131. The longer label ends at 11 + 76 = 87, 4
// units before its edit.
constexpr DialogControl kTimerControls[] = {
    SunkenFrame(4, 4, 131, 33),
    Label(Translatable("Dialog", "間隔(&T)"), 11, 9, 66, 8),
    NumberEdit(IDC_INTERVAL, 91, 8),
    Label(Translatable("Dialog", "一間隔あたりの回数(&S)"), 11, 23, 76, 8),
    NumberEdit(IDC_TICKS, 91, 22),
    DefButton(IDOK, "OK", 138, 4, 50, 14),
    Button(IDCANCEL, Translatable("Dialog", "ｷｬﾝｾﾙ"), 138, 23, 50, 14),
};

} // namespace

// The order of kScreenControls also bounds the axis choice: WS_GROUP on the X button opens the
// radio group and WS_GROUP on OK closes it, so checking one axis clears just the other two.
// FindDialogSize has no row for this dialog, so its texts must fit these rectangles in every
// language.
constinit const DialogTemplate kScreenDialog{
    IDD_SCREEN,      Translatable("Dialog", "ｽｸﾘｰﾝ"), 218, 121, kDialogFont, kDialogPointSize, kDialogStyle,
    kScreenControls,
};

// Frame and Cancel button both end at y 37 (4 + 33 and 23 + 14), which leaves 4 units below in the
// height of 41; the buttons end at x 188 of 192.
constinit const DialogTemplate kTimerDialog{
    IDD_TIMER, "Timer", 192, 41, kDialogFont, kDialogPointSize, kDialogStyle, kTimerControls,
};

} // namespace res
