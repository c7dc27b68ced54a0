// Lays a dialog out from its template, as the window system builds a dialog from a dialog resource:
// caption, frame, font, client size and one control per template entry, placed by converting dialog
// units into pixels with the base units of the dialog's font.
//
// Base units: the average width of the letters A-Z and a-z in the dialog font (rounded as the window
// system rounds it) and the font's height. A horizontal dialog unit is a quarter of the average width,
// a vertical one an eighth of the height. The templates ask for "ＭＳ Ｐゴシック"; where it is missing,
// IPAPGothic stands in, whose metrics are the same. In a language whose texts need more room, the
// dialog's width and the places of some controls come from its row of the size table
// (res/dialog_sizes.h) instead of the template.
//
// The controls are created in template order, which is their stacking and tab order. Controls with an
// id are registered with the dialog under it (statics share one id and are not registered); a
// dialog's member controls take the place of these stand-ins through DDX_Control. Radio buttons
// lying inside a group box become its children, so that each group box holds one exclusive group and
// its mnemonic goes to the checked button; the checked button is the group's tab stop. Alt with the mnemonic
// of a static text moves the focus to the next control after it that can take the focus, the checked button
// of a radio group.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

class CDialog;

namespace res {
struct DialogTemplate;
}

// The template's font, with the stand-in family behind it.
QFont DialogFont(const res::DialogTemplate& dialogTemplate);
// Average character width and character height of the font, in pixels.
QSize DialogBaseUnits(const QFont& font);
// A rectangle in dialog units as pixels.
QRect DialogUnitsToPixels(const QRect& units, const QSize& baseUnits);

void LayOutDialog(CDialog& dialog, const res::DialogTemplate& dialogTemplate);
