// CKNumberEdit: the edit control of every numeric field. Its format (signed, integer digits,
// decimals) decides what can be typed, deleted and pasted, and every text set into it is rewritten
// into the format's fixed-point form (number_text.h holds the rules). The dialogs call SetFormat in
// their constructors; until then the format is (unsigned, 8, 0).
//
// While the field is not being edited it shows its whole value, drawn narrower as the dialogs'
// static texts are when it is a little too wide (text_fit.h); a value that is wider still is drawn as
// narrow and shows its start (the sign and the leading digits) with "…", and the whole value as the
// tool tip. While it has the focus it is an ordinary edit control, scrolled to the caret.
#pragma once

#include "platform/core/number_text.h"
#include "platform/core/types.h"
#include "ui/controls/color_edit.h"
#include "ui/controls/text_fit.h"

#include <cstdint>

class CKNumberEdit : public CKColorEdit {
    Q_OBJECT
public:
    explicit CKNumberEdit(QWidget* parent = nullptr);

    bool NormalizeText(std::string& text) override;
    bool AcceptChar(char32_t c) override;
    bool CheckSyntax(std::string_view text) override;
    bool CheckLimits(std::string_view text) override;

    // Stores the format; the text is left as it is.
    virtual void SetFormat(bool isSigned, std::uint16_t intDigits, std::uint16_t fracDigits);
    // The text read as atol reads it: leading blanks and a sign, up to the first non-digit.
    virtual void GetLong(std::int32_t& value) const;

    const NumberFormat& Format() const { return format; }
    // How the text is drawn now: whole and unscaled while the field has the focus.
    TextFit Displayed() const;
    // The rectangle of the text line, as the edit control lays it out; nothing is drawn beyond it.
    QRect LineRect() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    NumberFormat format;
};
