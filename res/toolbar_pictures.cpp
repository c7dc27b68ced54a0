// The pictures of the tool bar buttons, 16 x 15 pixels each, in the standard palette.
#include "res/toolbar_pictures.h"

namespace res {
namespace {

// clang-format off
// A blank page with a folded corner.
constexpr const char* kNewRows[] = {
    "................",
    "..kkkkkkkk......",
    "..kwwwwwwkk.....",
    "..kwwwwwwkwk....",
    "..kwwwwwwkwwk...",
    "..kwwwwwwkkkkk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kkkkkkkkkkkk..",
    "................",
};
// An opened folder.
constexpr const char* kOpenRows[] = {
    "................",
    "................",
    ".kkkkk..........",
    "kyyyyyk.........",
    "kyoooookkkkkkk..",
    "kyoooooooooook..",
    "kyokkkkkkkkkkkkk",
    "kyokyyyyyyyyyyyk",
    "kykyyyyyyyyyyyk.",
    "kykyyyyyyyyyyyk.",
    "kkyyyyyyyyyyyk..",
    "kkyyyyyyyyyyyk..",
    "kkkkkkkkkkkkkk..",
    "................",
    "................",
};
// A floppy disk.
constexpr const char* kSaveRows[] = {
    "................",
    ".kkkkkkkkkkkkkk.",
    ".knkwwwwwwwwknk.",
    ".knkwwwwwwwwknk.",
    ".knkwwwwwwwwknk.",
    ".knkwwwwwwwwknk.",
    ".knkwwwwwwwwknk.",
    ".knkkkkkkkkkknk.",
    ".knnnnnnnnnnnnk.",
    ".knnssssssssnnk.",
    ".knnsskkssssnnk.",
    ".knnsskkssssnnk.",
    ".knnssssssssnnk.",
    ".kkkkkkkkkkkkkk.",
    "................",
};
// A play triangle.
constexpr const char* kStartRows[] = {
    "....k...........",
    "...kgk..........",
    "...kggk.........",
    "...kgggk........",
    "...kggggkk......",
    "...kggggggk.....",
    "...kgggggggk....",
    "...kggggggggk...",
    "...kgggggggk....",
    "...kggggggk.....",
    "...kggggkk......",
    "...kgggk........",
    "...kggk.........",
    "...kgk..........",
    "....k...........",
};
// Two bars.
constexpr const char* kPauseRows[] = {
    "................",
    "................",
    "...kkkk..kkkk...",
    "...kbbk..kbbk...",
    "...kbbk..kbbk...",
    "...kbbk..kbbk...",
    "...kbbk..kbbk...",
    "...kbbk..kbbk...",
    "...kbbk..kbbk...",
    "...kbbk..kbbk...",
    "...kbbk..kbbk...",
    "...kbbk..kbbk...",
    "...kkkk..kkkk...",
    "................",
    "................",
};
// A circular arrow.
constexpr const char* kResetRows[] = {
    "................",
    "......kkk.......",
    "....kktttk......",
    "...ktttttk......",
    "..kttttkk...k...",
    "..kttkk....ktk..",
    ".ktttk....ktttk.",
    ".ktttk...kttttk.",
    ".ktttk....kttttk",
    "..kttkk..ktttkk.",
    "..kttttkktttk...",
    "...kttttttttk...",
    "....kkttttkk....",
    "......kkkk......",
    "................",
};
// Three bodies.
constexpr const char* kObjectsRows[] = {
    "................",
    ".kkk............",
    "krrrk...........",
    "krwrk.....kkk...",
    "krrrk....kbbbk..",
    ".kkk.....kbwbk..",
    ".........kbbbk..",
    "..........kkk...",
    "................",
    "....kkk.........",
    "...kyyyk........",
    "...kywyk........",
    "...kyyyk........",
    "....kkk.........",
    "................",
};
// A die with coloured pips.
constexpr const char* kRandomObjectsRows[] = {
    ".kkkkkkkkkkkkkk.",
    ".kwwwwwwwwwwwwk.",
    ".kwrrwwwwwwbbwk.",
    ".kwrrwwwwwwbbwk.",
    ".kwwwwwwwwwwwwk.",
    ".kwwwwwwwwwwwwk.",
    ".kwwwwwkkwwwwwk.",
    ".kwwwwwkkwwwwwk.",
    ".kwwwwwwwwwwwwk.",
    ".kwwwwwwwwwwwwk.",
    ".kweewwwwwwmmwk.",
    ".kweewwwwwwmmwk.",
    ".kwwwwwwwwwwwwk.",
    ".kkkkkkkkkkkkkk.",
    "................",
};
// A monitor showing two bodies.
constexpr const char* kScreenRows[] = {
    "................",
    ".kkkkkkkkkkkkkk.",
    ".kssssssssssssk.",
    ".kskkkkkkkkkksk.",
    ".ksknnnnnnnnksk.",
    ".ksknnnnnnnnksk.",
    ".ksknnwnnnwnksk.",
    ".ksknnnnnnnnksk.",
    ".ksknnnnnnnnksk.",
    ".kskkkkkkkkkksk.",
    ".kssssssssssssk.",
    ".kkkkkkkkkkkkkk.",
    "......kkkk......",
    "....kkkkkkkk....",
    "................",
};
// A clock.
constexpr const char* kTimerRows[] = {
    "......kkkk......",
    "....kkkdkkkk....",
    "...kkwwwwwwkk...",
    "..kkwwwkwwwwkk..",
    ".kkwwwwkwwwwwkk.",
    ".kwwwwwkwwwwwwk.",
    ".kwwwwwkwwwwwwk.",
    ".kdwwwwrkkkkwdk.",
    ".kwwwwwwwwwwwwk.",
    ".kwwwwwwwwwwwwk.",
    ".kkwwwwwwwwwwkk.",
    "..kkwwwwwwwwkk..",
    "...kkwwwwwwkk...",
    "....kkkdkkkk....",
    "......kkkk......",
};
// An artist's palette.
constexpr const char* kColorsRows[] = {
    ".....kkkkkk.....",
    "...kksssssskk...",
    "..kssssssssssk..",
    ".kssssssyyssssk.",
    "ksssrrssyysssssk",
    "ksssrrsssssggssk",
    "sssssssssssggsss",
    "ssssssssssssssss",
    "ssssbbssssssssss",
    "ksssbbsssskksssk",
    "kssssssffk..kssk",
    ".ksssssffskkssk.",
    "..kssssssssssk..",
    "...kksssssskk...",
    ".....kkkkkk.....",
};
// A body leaving a trail of dots.
constexpr const char* kDrawModeRows[] = {
    "..........kkkk..",
    ".........krrrrk.",
    "........krrwrrrk",
    "........krrrrrrk",
    "........krrrrrrk",
    ".........krrrrk.",
    "..........kkkk..",
    "........dd......",
    "........dd......",
    "................",
    "......dd........",
    "......dd........",
    "...ss...........",
    "ss.ss...........",
    "ss..............",
};
// A question mark.
constexpr const char* kAboutRows[] = {
    ".....kkkkk......",
    "....kbbbbbk.....",
    "...kbbkkkbbk....",
    "...kbbk.kbbk....",
    "....kk..kbbk....",
    ".......kbbk.....",
    "......kbbk......",
    "......kbbk......",
    "......kbbk......",
    ".......kk.......",
    "................",
    "......kkkk......",
    "......kbbk......",
    "......kbbk......",
    "......kkkk......",
};
// clang-format on

} // namespace

// constinit demands initialisation at compile time, so the picture is complete before any start-up
// code runs and other tables can hold its address. The span takes its row count from the array,
// while 16 and 15 are written by hand: keep them equal to the text, because PixelColor treats
// missing pixels as transparent and reports no error.
constinit const Picture kNewButton{16, 15, kNewRows, kStandardPalette};
// The empty rows at the top are part of the layout: a row's index is its y, so removing those two
// would move the folder up by two pixels.
constinit const Picture kOpenButton{16, 15, kOpenRows, kStandardPalette};
// The label is drawn with 'w', which paints white on any button face; with '.' the face would show
// through instead.
constinit const Picture kSaveButton{16, 15, kSaveRows, kStandardPalette};
// Row 7 is the widest and the axis of the triangle: rows 0 and 14 are alike, 1 and 13, and so on.
// An edit above it needs the same edit below.
constinit const Picture kStartButton{16, 15, kStartRows, kStandardPalette};
// The bars cover x 3 to 6 and 9 to 12, which leaves three transparent columns on either side and
// two between them.
constinit const Picture kPauseButton{16, 15, kPauseRows, kStandardPalette};
// The middle of the ring is '.', so the button face shows inside the arrow: in row 7 this is x 6
// to 8.
constinit const Picture kResetButton{16, 15, kResetRows, kStandardPalette};
// Each body is five pixels across with a white centre. PixelColor at (2, 3) reads 'w' and gives
// RGB(255, 255, 255); one pixel to the left it reads 'r' and gives RGB(255, 0, 0).
constinit const Picture kObjectsButton{16, 15, kObjectsRows, kStandardPalette};
// The lower pips use 'e' and 'm', the dark green and maroon of the palette, not the full 'g' and
// 'r'. The middle pip shares 'k' with the outline, so recolouring that key would change both.
constinit const Picture kRandomObjectsButton{16, 15, kRandomObjectsRows, kStandardPalette};
// The two bodies are single white pixels in row 6, at x 6 and 10, on a navy screen.
constinit const Picture kScreenButton{16, 15, kScreenRows, kStandardPalette};
// The hands meet at the red pixel (7, 7): one runs up through rows 3 to 6, the other right through
// x 8 to 11. The grey marks at the rim lie in the same column and row as that pixel.
constinit const Picture kTimerButton{16, 15, kTimerRows, kStandardPalette};
// The thumb hole is transparent, not painted: (10, 10) and (11, 10) are '.', so the button face
// shows through the silver board.
constinit const Picture kColorsButton{16, 15, kColorsRows, kStandardPalette};
// The trail fades with distance from the body: the nearer dots are 'd', grey 128, and the farther
// ones 's', silver 192.
constinit const Picture kDrawModeButton{16, 15, kDrawModeRows, kStandardPalette};
// The gap inside the hook is '.', so PixelColor at (7, 3) gives nothing, while (4, 3) reads 'b'
// and gives RGB(0, 0, 255). The drawing uses row 14 too, so it has no empty row below it.
constinit const Picture kAboutButton{16, 15, kAboutRows, kStandardPalette};

} // namespace res
