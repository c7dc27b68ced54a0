// The program's own resource ids: the resources of the main frame and of the document type, the
// commands of the menus and the tool bar, the dialog templates and the controls of the dialogs.
#pragma once

#include "platform/core/types.h"

namespace res {

// Resources. 128 names the main frame's menu, icon, accelerator table, tool bar and title; 129 the
// document type's menu, icon and template string.
constexpr UINT IDR_MAINFRAME = 128;
constexpr UINT IDR_KOVITYPE = 129;

// String naming the registry key of the settings (HKEY_CURRENT_USER\Software\<this>\<application>).
constexpr UINT IDS_REGISTRY_KEY = 61216;

// Commands.
constexpr UINT ID_FILE_WRITE_TEXT = 32772;
constexpr UINT ID_FILE_READ_TEXT = 32773;
constexpr UINT ID_VIEW_ZOOM_IN = 32774;
constexpr UINT ID_VIEW_ZOOM_OUT = 32775;
constexpr UINT ID_VIEW_SHIFT_LEFT = 32776;
constexpr UINT ID_VIEW_SHIFT_UP = 32777;
constexpr UINT ID_VIEW_SHIFT_RIGHT = 32778;
constexpr UINT ID_VIEW_SHIFT_DOWN = 32779;
constexpr UINT ID_VIEW_APPROACH = 32780;
constexpr UINT ID_VIEW_RECEDE = 32781;
constexpr UINT ID_SETTINGS_OBJECTS = 32783;
constexpr UINT ID_SETTINGS_RANDOM_OBJECTS = 32784;
constexpr UINT ID_SETTINGS_START = 32785;
constexpr UINT ID_SETTINGS_PAUSE = 32786;
constexpr UINT ID_SETTINGS_SCREEN = 32787;
constexpr UINT ID_SETTINGS_TIMER = 32788;
constexpr UINT ID_SETTINGS_COLORS = 32789;
constexpr UINT ID_SETTINGS_RESET = 32790;
constexpr UINT ID_SETTINGS_DRAW_MODE = 32791;
// The viewing modes of the document windows, in the order of StereoMode.
constexpr UINT ID_VIEW_STEREO_PARALLEL = 32792;
constexpr UINT ID_VIEW_STEREO_CROSS = 32793;
constexpr UINT ID_VIEW_STEREO_ANAGLYPH = 32794;
// The commands and strings beyond the original program's, named by the rows of their table.
constexpr UINT kMaxTranslations = 5; // translations built into the program, besides Japanese
constexpr UINT kMaxExamples = 12;    // example documents the help menu lists
// The table is included through a name, which lupdate does not follow: it would lose the texts of
// a table it reads inside a namespace, and it reads the table itself among the translated sources.
#define KOVI_ADDED_COMMAND_ROWS "res/added_command_rows.h"
#define KOVI_ADDED_COMMAND(name, id, ...) constexpr UINT name = id;
#include KOVI_ADDED_COMMAND_ROWS
#undef KOVI_ADDED_COMMAND
constexpr UINT ID_VIEW_LANGUAGE_LAST = ID_VIEW_LANGUAGE_FIRST + kMaxTranslations;

// Dialog templates.
constexpr UINT IDD_ABOUTBOX = 200;
constexpr UINT IDD_OBJECTS = 201;
constexpr UINT IDD_SCREEN = 202;
constexpr UINT IDD_TIMER = 203;
constexpr UINT IDD_COLORS = 204;
constexpr UINT IDD_DRAW_MODE = 205;
constexpr UINT IDD_RANDOM_OBJECTS = 206;
constexpr UINT IDD_PHYSICS = 207;

// Controls. Some ids serve the same role in more than one dialog (count, mass, body list).
constexpr WORD IDC_RANDOM_VELOCITY = 1001;
constexpr WORD IDC_RANDOM_POSITION = 1002;
constexpr WORD IDC_POSITION_X = 1003;
constexpr WORD IDC_POSITION_Y = 1004;
constexpr WORD IDC_POSITION_Z = 1005;
constexpr WORD IDC_VELOCITY_X = 1006;
constexpr WORD IDC_VELOCITY_Y = 1007;
constexpr WORD IDC_VELOCITY_Z = 1008;
constexpr WORD IDC_MASS = 1009;
constexpr WORD IDC_DENSITY = 1011;
constexpr WORD IDC_VOLUME = 1012;
constexpr WORD IDC_CENTRE_X = 1014;
constexpr WORD IDC_CENTRE_Y = 1015;
constexpr WORD IDC_CENTRE_Z = 1016;
constexpr WORD IDC_RADIUS = 1017;
constexpr WORD IDC_BACKGROUND_SWATCH = 1018;
constexpr WORD IDC_CONSTANT_G = 1019;
constexpr WORD IDC_CENTRE_SWATCH = 1020;
constexpr WORD IDC_PICK_BACKGROUND = 1021;
constexpr WORD IDC_UNIT_TIME = 1022;
constexpr WORD IDC_PICK_CENTRE = 1023;
constexpr WORD IDC_COLOR_BODY_LIST = 1024;
constexpr WORD IDC_BODY_SWATCH = 1025;
constexpr WORD IDC_BODY_LIST = 1026;
constexpr WORD IDC_TICKS = 1027;
constexpr WORD IDC_PICK_BODY = 1028;
constexpr WORD IDC_AXIS_X = 1029;
constexpr WORD IDC_COUNT = 1030;
constexpr WORD IDC_INTERVAL = 1031;
constexpr WORD IDC_AXIS_Y = 1032;
constexpr WORD IDC_WORLD_LEFT = 1033;
constexpr WORD IDC_LEAVE_TRAILS = 1034;
constexpr WORD IDC_WORLD_TOP = 1035;
constexpr WORD IDC_DRAW_CENTRE = 1036;
constexpr WORD IDC_MOMENTUM = 1037;
constexpr WORD IDC_FIXED_DISPLAY = 1038;
constexpr WORD IDC_WORLD_RIGHT = 1039;
constexpr WORD IDC_ENERGY = 1040;
constexpr WORD IDC_WORLD_BOTTOM = 1041;
constexpr WORD IDC_SCREEN_POSITION = 1042;
constexpr WORD IDC_EYE_DISTANCE = 1043;
constexpr WORD IDC_EYE_SEPARATION = 1044;
constexpr WORD IDC_AXIS_Z = 1045;
constexpr WORD IDC_COLOR_WHITE = 1046;
constexpr WORD IDC_COLOR_BLACK = 1047;
constexpr WORD IDC_COLOR_BRIGHT = 1048;
constexpr WORD IDC_COLOR_DARK = 1049;
constexpr WORD IDC_COLOR_RANDOM = 1050;
// The physics dialog's.
constexpr WORD IDC_SOFTENING = 1500;
constexpr WORD IDC_MERGE = 1501;

} // namespace res
