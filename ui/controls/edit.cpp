// CKEdit: key and character filtering, the one text-setting path, focus handling and the caret.
#include "ui/controls/edit.h"

#include "platform/qt/clipboard.h"
#include "platform/qt/dialog.h"
#include "ui/controls/edit_error_sound.h"
#include "ui/settings/registry_names.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>

namespace {

// Clipboard text longer than this cannot be pasted, as the window system's edit control refuses it.
constexpr std::size_t kMaxPasteLength = 1023;

// The selection, or the caret as an empty selection, in UTF-16 positions.
struct Range {
    int start;
    int end;
};

// QLineEdit reports a selection start of -1 when nothing is selected, so the caret position has to
// stand in for both ends.
Range SelectionOf(const QLineEdit& edit) {
    if (edit.hasSelectedText())
        return {edit.selectionStart(), edit.selectionEnd()};
    return {edit.cursorPosition(), edit.cursorPosition()};
}

std::size_t Utf8Length(const QString& text) {
    return std::size_t(text.toUtf8().size());
}

// A byte count beyond the text is cut to its end. For "é1", where é takes two bytes, byte 2
// becomes position 1.
int Utf16Position(const std::string& text, std::size_t bytes) {
    return int(QString::fromUtf8(text.data(), qsizetype(std::min(bytes, text.size()))).size());
}

bool IsUncheckedKey(int key) {
    return key == Qt::Key_Backspace || key == Qt::Key_Tab || key == Qt::Key_Backtab ||
           key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

// Alt or Meta without Ctrl: a menu or system key, which types nothing. (Ctrl with Alt is AltGr on some
// keyboards and types its character.)
bool IsSystemKey(const QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    return (modifiers & (Qt::AltModifier | Qt::MetaModifier)) && !(modifiers & Qt::ControlModifier);
}

// The characters a key types, as the window system's character message gives them: Ctrl with a letter
// types its control character; Delete and the unchecked keys type nothing that needs checking.
QString TypedText(const QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const int key = event->key();
    if (key == Qt::Key_Delete || IsUncheckedKey(key))
        return {};
    // Ctrl+C, for example, gives 67 - 65 + 1 = 3, which CheckChar then passes to AcceptChar. Ctrl
    // together with Alt is left out, so that AltGr characters come from the event's text.
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier) && key >= Qt::Key_A &&
        key <= Qt::Key_Z)
        return QString(QChar(char16_t(key - Qt::Key_A + 1)));
    return event->text();
}

} // namespace

CKEdit::CKEdit(QWidget* parent) : QLineEdit(parent), caret(this) {
    // Dropped text would enter without passing the character or paste checks.
    setAcceptDrops(false);
}

CKEdit::~CKEdit() {
    // The caret must give up its style here, while the QLineEdit part of the object still exists.
    caret.Hide();
}

void CKEdit::SetText(const std::string& text, bool notify) {
    SetWindowText(QString::fromStdString(text));
    if (!notify)
        return;
    // Only a direct parent that is a CDialog is told; with any other parent the notification is
    // silently skipped.
    if (auto* dialog = qobject_cast<CDialog*>(parentWidget()))
        dialog->UpdateData(TRUE);
}

void CKEdit::ErrorFeedback() {
    PlayEditErrorSound(RegistryNames::editErrorSound);
}

bool CKEdit::CaretShape(QImage&, QSize&) {
    return false;
}

bool CKEdit::NormalizeText(std::string&) {
    return true;
}

bool CKEdit::AcceptChar(char32_t) {
    return true;
}

bool CKEdit::CheckSyntax(std::string_view) {
    return true;
}

bool CKEdit::CheckLimits(std::string_view) {
    return true;
}

// Builds the text that Delete would leave and tests that copy, so a refusal changes nothing in the
// control. Only the limits are asked, not the syntax.
bool CKEdit::CanDelete() {
    QString result = text();
    Range range = SelectionOf(*this);
    // Without a selection the character after the caret goes, and a surrogate pair counts as one
    // character of two units. At the end of the text the range stays empty and the unchanged text
    // is checked.
    if (range.start == range.end && range.start < result.size())
        range.end =
            range.start + (result[range.start].isHighSurrogate() && range.start + 1 < result.size() ? 2 : 1);
    result.remove(range.start, range.end - range.start);
    return CheckLimits(result.toStdString());
}

bool CKEdit::CanPaste() {
    QString result = text();
    const Range range = SelectionOf(*this);
    result.remove(range.start, range.end - range.start);
    std::string clipboard;
    if (!GetClipboardText(clipboard))
        return false;
    // Both lengths are UTF-8 bytes, and the selected text no longer counts. If 1000 bytes remain,
    // the clipboard may add at most 23. A sum of 0 is refused too, so pasting nothing over a full
    // selection does not pass.
    const std::size_t combined = Utf8Length(result) + clipboard.size();
    if (combined < 1 || combined > kMaxPasteLength)
        return false;
    result.insert(range.start, QString::fromStdString(clipboard));
    const std::string pasted = result.toStdString();
    return CheckSyntax(pasted) && CheckLimits(pasted);
}

void CKEdit::SetWindowText(const QString& newText) {
    std::string copy = newText.toStdString();
    if (!NormalizeText(copy))
        copy.clear();
    // The base class must be named: this class's own setText calls SetWindowText and would recurse
    // without end.
    QLineEdit::setText(QString::fromStdString(copy));
}

QString CKEdit::GetWindowText() const {
    return QLineEdit::text();
}

void CKEdit::setText(const QString& newText) {
    SetWindowText(newText);
}

CKEdit::EditState CKEdit::State() const {
    const QString current = text();
    const Range range = SelectionOf(*this);
    return {current.toStdString(), Utf8Length(current.left(range.start)),
            Utf8Length(current.left(range.end))};
}

void CKEdit::SetSelection(std::size_t start, std::size_t end) {
    const std::string current = text().toStdString();
    const int from = Utf16Position(current, start);
    const int to = Utf16Position(current, end);
    if (from == to) {
        deselect();
        setCursorPosition(from);
    } else {
        setSelection(from, to - from);
    }
}

bool CKEdit::CheckKeyDown(const QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete)
        return CanDelete();
    if (event->key() == Qt::Key_Insert && (event->modifiers() & Qt::ShiftModifier))
        return CanPaste();
    return true;
}

bool CKEdit::CheckChar(char32_t c) {
    // Characters 8, 9, 13 and 27 are Backspace, Tab, Enter and Escape. The short circuit keeps
    // them away from AcceptChar, which in a derived class may move the selection as well as
    // answer.
    return c == 8 || c == 9 || c == 13 || c == 27 || AcceptChar(c);
}

void CKEdit::TypeText(const QString& typed) {
    for (const uint code : typed.toUcs4()) {
        const char32_t c = code;
        // Each character is inserted before the next is checked, because AcceptChar may judge by
        // the current text and selection. With a check that takes only digits, "1a2" enters 1 and
        // 2 and plays one error sound.
        if (CheckChar(c))
            insert(QString::fromUcs4(&c, 1));
        else
            ErrorFeedback();
    }
}

void CKEdit::keyPressEvent(QKeyEvent* event) {
    // Delete and Shift+Insert are judged here by the text they would produce, since TypedText
    // gives nothing for Delete and a paste is more than one character.
    if (!CheckKeyDown(event)) {
        ErrorFeedback();
        event->accept();
        return;
    }
    const QString typed = TypedText(event);
    if (IsSystemKey(event) && !typed.isEmpty()) {
        // Ignoring the event lets it travel on to the parent, where it can serve as a shortcut.
        event->ignore();
        return;
    }
    const QList<uint> characters = typed.toUcs4();
    // The count is in code points, so a surrogate pair is one character and takes the
    // single-character path below.
    if (characters.size() > 1) {
        TypeText(typed);
        event->accept();
        return;
    }
    if (characters.size() == 1 && !CheckChar(characters[0])) {
        ErrorFeedback();
        event->accept();
        return;
    }
    // Reached by keys that type nothing and by one accepted character, which QLineEdit inserts at
    // the selection AcceptChar may have just moved.
    QLineEdit::keyPressEvent(event);
}

void CKEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // The composing text is passed on without the commit string. Forwarding the original event
    // would insert the committed text unchecked, and TypeText would then enter it a second time.
    QInputMethodEvent composing(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&composing);
    TypeText(event->commitString());
    event->accept();
}

void CKEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::PopupFocusReason)
        return;
    const QFontMetrics metrics(font());
    QImage bitmap;
    QSize size(metrics.averageCharWidth(), metrics.height());
    // The size starts as an average character cell; an override may change it or supply a bitmap
    // before the caret is shown.
    if (CaretShape(bitmap, size))
        caret.Show(bitmap, size);
}

void CKEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason)
        return;
    caret.Hide();
    // Emitted before the text is set again, so directly connected receivers still read what the
    // user typed, not the normalised form.
    emit KillFocus();
    SetWindowText(GetWindowText());
}

void CKEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && (alignment() & Qt::AlignRight))
        update();
}

void CKEdit::paintEvent(QPaintEvent* event) {
    // The base paints first, so that the caret lies on top of the text and background.
    QLineEdit::paintEvent(event);
    if (caret.IsShown()) {
        QPainter painter(this);
        caret.Paint(painter, cursorRect());
    }
}
