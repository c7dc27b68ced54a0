// CKEdit: the base of the program's edit controls, on QLineEdit. It filters what the user types and
// pastes through virtual checks, and every text the program sets passes NormalizeText:
//
// - Keys (the window system's key-down message): Delete must pass CanDelete and Shift+Insert
//   CanPaste; a failed check plays ErrorFeedback and drops the key.
// - Characters (its character message): Backspace, Tab, Enter and Escape pass unchecked; every other
//   character, the control characters of Ctrl+A to Ctrl+Z included, must pass AcceptChar. Text from
//   the input method is taken character by character the same way. Alt and Meta combinations
//   without Ctrl type nothing and go on to the dialog.
// - Text set by the program (SetWindowText, setText, the data exchange, the re-set on focus loss) is
//   given to NormalizeText, and emptied when that fails.
// - Focus: on gaining it, CaretShape may replace the standard caret; on losing it, KillFocus is
//   emitted and the control sets its own text again, so that what the user typed is normalised.
//   A context menu taking the focus for a moment counts as neither.
// - Enabling or disabling a right-aligned control repaints it.
//
// The context menu's Undo, Cut, Paste and Delete and the Backspace key are not filtered; drops are
// refused. Positions in the text functions count bytes of the UTF-8 text.
#pragma once

#include "platform/core/types.h"
#include "platform/qt/window_text.h"
#include "ui/controls/edit_caret.h"

#include <QLineEdit>

#include <cstddef>
#include <string>
#include <string_view>

class CKEdit : public QLineEdit, public CWindowText {
    Q_OBJECT
public:
    explicit CKEdit(QWidget* parent = nullptr);
    ~CKEdit() override;

    // Sets the text; with notify the parent dialog then stores and validates its fields.
    virtual void SetText(const std::string& text, bool notify);
    // The sound of a rejected key: PlayEditErrorSound("Edit Error").
    virtual void ErrorFeedback();
    // Asked with a null bitmap and the size of an average character when the control gains the focus;
    // returning true puts a caret of the bitmap (or, for a null one, a solid block of the size) in place of
    // the standard one. CKEdit answers false.
    virtual bool CaretShape(QImage& bitmap, QSize& size);
    virtual bool NormalizeText(std::string& text);
    virtual bool AcceptChar(char32_t c);
    virtual bool CheckSyntax(std::string_view text);
    virtual bool CheckLimits(std::string_view text);

    // The text after the Delete key (the selection, or the character after the caret) passes
    // CheckLimits.
    bool CanDelete();
    // The clipboard offers text; the text with the selection replaced by it has 1 to 1023 characters
    // and passes CheckSyntax and CheckLimits.
    bool CanPaste();

    void SetWindowText(const QString& text) override;
    QString GetWindowText() const override;
    // Hides QLineEdit::setText, so that text set through a CKEdit is normalised as well.
    void setText(const QString& text);

signals:
    // The control lost the focus (before it sets its own text again).
    void KillFocus();

protected:
    // The text with the selection (or the caret, as an empty selection) in byte positions.
    struct EditState {
        std::string text;
        std::size_t selStart = 0;
        std::size_t selEnd = 0;
    };
    EditState State() const;
    void SetSelection(std::size_t start, std::size_t end);

    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool CheckKeyDown(const QKeyEvent* event);
    bool CheckChar(char32_t c);
    // Types each character of text as if it had come alone.
    void TypeText(const QString& text);

    CKEditCaret caret;
};
