// CKNumberEdit: the number text rules applied to the control's text and selection.
#include "ui/number_edit.h"

namespace {

// SetReal writes this many decimals within this length before the text is cut to the format.
constexpr unsigned kRealDecimals = 16;
constexpr std::size_t kRealLength = 128;

} // namespace

CKNumberEdit::CKNumberEdit(QWidget* parent) : CKColorEdit(parent) {}

// The text is changed in place, under the format last given to SetFormat.
BOOL CKNumberEdit::NormalizeText(std::string& text) {
    return NormalizeNumberText(format, text);
}

// The decision rests on the whole text and the selection that the character would replace, not on
// the character alone. An accepted character may first move the selection, which is done before
// the caller gets the answer.
BOOL CKNumberEdit::AcceptChar(char32_t c) {
    const EditState state = State();
    const CharDecision decision = NumberAcceptChar(format, state.text, state.selStart, state.selEnd, c);
    if (decision.accept && decision.moveSelection)
        SetSelection(decision.selStart, decision.selEnd);
    return decision.accept;
}

BOOL CKNumberEdit::CheckSyntax(std::string_view text) {
    return CheckNumberSyntax(format, text);
}

BOOL CKNumberEdit::CheckLimits(std::string_view text) {
    return CheckNumberLimits(format, text);
}

// Replaces the rules for later checks; the text already in the control is not examined again here.
void CKNumberEdit::SetFormat(BOOL isSigned, std::uint16_t intDigits, std::uint16_t fracDigits) {
    format = NumberFormat{isSigned, intDigits, fracDigits};
}

void CKNumberEdit::SetReal(const double& value, BOOL notify) {
    SetText(FormatFixed(value, kRealDecimals, kRealLength), notify);
}

void CKNumberEdit::SetLong(std::int32_t value, BOOL notify) {
    SetText(std::to_string(value), notify);
}

// The value is promoted to int for to_string, so it is written as a number.
void CKNumberEdit::SetShort(std::int16_t value, BOOL notify) {
    SetText(std::to_string(value), notify);
}

// Reads the control's current text, so it gives what the user typed as well as a value set by
// SetReal.
void CKNumberEdit::GetReal(double& value) const {
    ParseReal(GetWindowText().toStdString(), value);
}

void CKNumberEdit::GetLong(std::int32_t& value) const {
    value = ReadLong(GetWindowText().toStdString());
}

void CKNumberEdit::GetShort(std::int16_t& value) const {
    value = std::int16_t(ReadLong(GetWindowText().toStdString()));
}
