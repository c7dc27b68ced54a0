// How a text is drawn in a width that may be too small for it, the same for the dialogs' static texts
// and their number fields: a text a little too wide is drawn narrower, down to kMinTextCompression of
// its width, so that it stays whole; a longer one is cut to its start and ends in "…" (its owner then
// shows it in full as a tool tip).
#pragma once

#include <QFontMetrics>
#include <QString>

inline constexpr double kMinTextCompression = 0.7;

struct TextFit {
    // The horizontal scale of the drawing: 1, or less when the text is drawn narrower.
    double compression = 1.0;
    // What is drawn: the text, or its start with "…".
    QString shown;

    bool IsCut(const QString& text) const { return shown != text; }
};

// flags: the text flags of the drawing (alignment, mnemonics).
TextFit FitText(const QFontMetrics& metrics, const QString& text, int flags, int available);
