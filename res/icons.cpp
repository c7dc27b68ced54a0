// The application icon (128) and the document icon (129), 32 x 32 pixels in the standard palette.
// The application icon shows a stereo pair: the same orbiting bodies in two panes, seen from two
// slightly different places; the document icon a page with an orbit on it.
#include "res/icons.h"

#include "res/resource_ids.h"

namespace res {
namespace {

// clang-format off
constexpr const char* kApplicationRows[] = {
    "...kkkkkkkkkkkkkkkkkkkkkkkkkk...",
    ".kknnnnnnnnnnnnnnnnnnnnnnnnnnkk.",
    ".knnnnnnnnnnnnnnnnnnnnnnnnnnnnk.",
    "knnnnnnnnnnnnnnnnnnnnnnnnnnnnnnk",
    "knnnnnnnnnnnnnnssnnnnnnnnnnnnnnk",
    "knnnnnnnnnnnnnnssnnnnnnnnnnnnnnk",
    "knnnnnnnnnnnnnnssnnnnnnnnnnnnnnk",
    "knnnnnnnnnnnnnnssnnnnnnnnnnnnnnk",
    "knnnwnnnnnnnnnnssnnnwnnnnnnnnnnk",
    "knnnnnnnnnnnnnnssnnnnnnnnnnnnnnk",
    "knnnnnnnnnwnnnnssnnnnnnnnnwnnnnk",
    "knnnnnnnnnnnnnnssnnnnnnnnnnnnnnk",
    "knnnnnnnnnnnnnnssnnnnnnnnnnnnnnk",
    "knnnnnnnnnnnnnnssnnnnnnnnnnnnnnk",
    "knnncdddyydddnnssnccddyyddddnnnk",
    "knndcnnyyyynddnssnccnyyyynnddnnk",
    "knndnnyyyyynndnssndnnyyyyynndnnk",
    "knnddnnyyyyrddnssnddnyyyynrddnnk",
    "knnnddddyyrrrnnssnndddyydrrrnnnk",
    "knnnnnnndnnrrnnssnnnnnndnrrnnnnk",
    "knnnnnnnnnnnnnnssnnnnnnnnnnnnnnk",
    "knnnnnnnnnnnnnnssnnnnnnnnnnnnnnk",
    "knnnnnnnnnnnnnnssnnnnnnnnnnnnnnk",
    "knnnnnnnnnnnwnnssnnnnnnnnnnwnnnk",
    "knnnnnnnnnnnnnnssnnnnnnnnnnnnnnk",
    "knnnnnnwnnnnnnnssnnnnnwnnnnnnnnk",
    "knnnnnnnnnnnnnnssnnnnnnnnnnnnnnk",
    "knnnnnnnnnnnnnnssnnnnnnnnnnnnnnk",
    "knnnnnnnnnnnnnnnnnnnnnnnnnnnnnnk",
    ".knnnnnnnnnnnnnnnnnnnnnnnnnnnnk.",
    ".kknnnnnnnnnnnnnnnnnnnnnnnnnnkk.",
    "...kkkkkkkkkkkkkkkkkkkkkkkkkk...",
};
// One string per pixel row and one character per pixel, 32 of each to match the size given in
// kIcons, so an edit has to replace characters and never add or drop them. The folded corner is a
// staircase: the page's right edge moves out one column per row, from column 20 in row 1 to column
// 27 in row 8, counted from 0.
constexpr const char* kDocumentRows[] = {
    "................................",
    "....kkkkkkkkkkkkkkkkk...........",
    "....kwwwwwwwwwwwwwwwkk..........",
    "....kwwwwwwwwwwwwwwwksk.........",
    "....kwwwwwwwwwwwwwwwkssk........",
    "....kwwwwwwwwwwwwwwwksssk.......",
    "....kwwwwwwwwwwwwwwwkssssk......",
    "....kwwwwwwwwwwwwwwwksssssk.....",
    "....kwwwwwwwwwwwwwwwkkkkkkkk....",
    "....kwwwwwwwwwwwwwwwwwwwwwwk....",
    "....kwwwwwwwwwwwwwwwwwwwwwwk....",
    "....kwwwwwwwwwwwwwwwwwwwwwwk....",
    "....kwwwwwwwwwwwwwwwwwwwwwwk....",
    "....kwwwwwwwwdddddwwwwwwwwwk....",
    "....kwwwwwddddwwwddddwwwwwwk....",
    "....kwwwbbdwwwwywwwwdddwwwwk....",
    "....kwwwbbwwwyyyyywwwwdwwwwk....",
    "....kwwwbwwwwyyyyywwwwdwwwwk....",
    "....kwwwdwwwwyyyyywwwwddwwwk....",
    "....kwwwdwwwwyyyyywwrrrwwwwk....",
    "....kwwwdddwwwwywwwwrrrwwwwk....",
    "....kwwwwwddddwwwdddrrrwwwwk....",
    "....kwwwwwwwwdddddwwwwwwwwwk....",
    "....kwwwwwwwwwwwwwwwwwwwwwwk....",
    "....kwwwwwwwwwwwwwwwwwwwwwwk....",
    "....kwwwwwwwwwwwwwwwwwwwwwwk....",
    "....kwwwddddddddddddwwwwwwwk....",
    "....kwwwwwwwwwwwwwwwwwwwwwwk....",
    "....kwwwdddddddddwwwwwwwwwwk....",
    "....kwwwwwwwwwwwwwwwwwwwwwwk....",
    "....kkkkkkkkkkkkkkkkkkkkkkkk....",
    "................................",
};
// clang-format on

struct IconResource {
    UINT id;
    // Held by value, so that FindIcon can return the address of a picture inside the table itself.
    Picture picture;
};

// Both entries use the same size and palette and differ in id and rows. The IDR_MAINFRAME entry
// has the id that the about box's IconControl names.
constexpr IconResource kIcons[] = {
    {IDR_MAINFRAME, {32, 32, kApplicationRows, kStandardPalette}},
    {IDR_KOVITYPE, {32, 32, kDocumentRows, kStandardPalette}},
};

} // namespace

// A linear search by resource id, the same pattern as FindDialogTemplate. The result points into
// kIcons, which lasts as long as the program, so the caller neither frees it nor needs to copy it.
const Picture* FindIcon(UINT id) {
    // The reference matters: a loop variable by value would be a local copy, and the address
    // returned below would dangle once the function ends.
    for (const IconResource& icon : kIcons) {
        if (icon.id == id) {
            return &icon.picture;
        }
    }
    // Reached for an id without a row, such as 130 when the table holds 128 and 129, so callers
    // have to allow for nullptr.
    return nullptr;
}

} // namespace res
