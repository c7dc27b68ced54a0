// CKNumberEdit as the user meets it: keystrokes, Delete and Shift+Insert, the error sound, text from
// the input method, and every way text is set into it being normalised.
#include "platform/qt/window_text.h"
#include "tests/platform/qt/support/recorders.h"
#include "tests/platform/qt/support/registry_sandbox.h"
#include "tests/support/named_cases.h"
#include "ui/controls/number_edit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <set>

namespace {

// The fixture shows two number edits side by side, so that the focus can move from one to the
// other, and records the error sounds. A test sets a format and a raw text with its caret, sends
// keys, a paste or an input method event, and compares text, cursor and number of sounds. Typed
// text is filtered as it comes in, while text set from code or left behind on focus loss is
// rewritten in the field's full format.
struct Format {
    bool isSigned;
    std::uint16_t intDigits;
    std::uint16_t fracDigits;
};

// Signed, with up to six digits before the point and five after it.
constexpr Format kCoordinate{true, 6, 5};
// No fraction digits, so the point itself is refused.
constexpr Format kCount{false, 4, 0};
constexpr Format kScale{false, 4, 5};

class NumberEdit : public testing::Test {
protected:
    // Adding the edits to the layout makes them children of the window, which deletes them; the
    // raw pointers own nothing.
    NumberEdit() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit = new CKNumberEdit);
        layout->addWidget(other = new CKNumberEdit);
    }
    void SetUp() override {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
    }
    // Raw text and caret, as a user could have left them.
    void Prepare(const Format& f, const char* text, int selStart, int selEnd) {
        edit->SetFormat(f.isSigned, f.intDigits, f.fracDigits);
        // Goes past CKNumberEdit's own setText, which would normalise the text: \"12.5\" would
        // become \"12.50000\" and the caret positions of the cases would no longer fit.
        edit->QLineEdit::setText(QString::fromUtf8(text));
        if (selStart == selEnd)
            edit->setCursorPosition(selStart);
        else
            edit->setSelection(selStart, selEnd - selStart);
        // Only sounds caused by the keys that follow are to be counted.
        sounds.played.clear();
    }
    void SetClipboard(const QString& text) { QApplication::clipboard()->setText(text); }

    RegistrySandbox sandbox;
    SoundRecorder sounds;
    QWidget window;
    CKNumberEdit* edit;
    CKNumberEdit* other;
};

struct KeyCase {
    std::string name;
    Format format;
    const char* text;
    int selStart;
    int selEnd;
    std::function<void(QWidget*)> keys;
    const char* result;
    int cursor;
    // Expected error sounds, one for each refused character or refused Delete.
    std::size_t errors;
};

void Type(QWidget* w, const char* text) {
    QTest::keyClicks(w, text);
}

} // namespace

TEST_F(NumberEdit, Keystrokes) {
    // A sign typed at caret 4 of \"12.5\" goes to the front and leaves the caret at 1, so in
    // \"-+\" the plus replaces the minus. Deleting the point of \"1234.5\" would join five integer
    // digits where four are allowed and is refused; Backspace does the same join without a check.
    // In \"-12.5x\" five characters are taken and the x gives the one error.
    const std::vector<KeyCase> cases{
        {"minus in an unsigned field", kScale, "12", 2, 2, [](QWidget* w) { Type(w, "-"); }, "12", 2, 1},
        {"plus in an unsigned field", kScale, "12", 2, 2, [](QWidget* w) { Type(w, "+"); }, "12", 2, 1},
        {"minus goes in front", kCoordinate, "12.5", 4, 4, [](QWidget* w) { Type(w, "-"); }, "-12.5", 1, 0},
        {"then plus replaces it", kCoordinate, "12.5", 4, 4, [](QWidget* w) { Type(w, "-+"); }, "+12.5", 1,
         0},
        {"sign over a selection at the start", kCoordinate, "12.5", 0, 2, [](QWidget* w) { Type(w, "-"); },
         "-.5", 1, 0},
        {"digit in front of a sign", kCoordinate, "-3", 0, 0, [](QWidget* w) { Type(w, "5"); }, "-3", 0, 1},
        {"digit past the limit", kCount, "9999", 4, 4, [](QWidget* w) { Type(w, "1"); }, "9999", 4, 1},
        {"point in an integer field", kCount, "99", 2, 2, [](QWidget* w) { Type(w, "."); }, "99", 2, 1},
        {"sixth decimal", kScale, "1.12345", 7, 7, [](QWidget* w) { Type(w, "6"); }, "1.12345", 7, 1},
        {"a whole number", kCoordinate, "", 0, 0, [](QWidget* w) { Type(w, "-12.5x"); }, "-12.5", 5, 1},
        {"Ctrl+V is a rejected character", kScale, "1", 1, 1,
         [](QWidget* w) { QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier); }, "1", 1, 1},
        {"Backspace is not checked", kScale, "1234.5", 5, 5,
         [](QWidget* w) { QTest::keyClick(w, Qt::Key_Backspace); }, "12345", 4, 0},
        {"Delete of the point", kScale, "1234.5", 4, 4,
         [](QWidget* w) { QTest::keyClick(w, Qt::Key_Delete); }, "1234.5", 4, 1},
        {"Delete of a digit", kScale, "1234.5", 0, 0, [](QWidget* w) { QTest::keyClick(w, Qt::Key_Delete); },
         "234.5", 0, 0},
        {"Delete of a selection", kScale, "1234.5", 4, 6,
         [](QWidget* w) { QTest::keyClick(w, Qt::Key_Delete); }, "1234", 4, 0},
        {"Delete at the end", kScale, "12", 2, 2, [](QWidget* w) { QTest::keyClick(w, Qt::Key_Delete); },
         "12", 2, 0},
        {"arrows move freely", kCoordinate, "-3", 2, 2,
         [](QWidget* w) {
             // Home and Right put the caret between the sign and the 3, the first place where a
             // digit is accepted, so the 4 gives \"-43\".
             QTest::keyClick(w, Qt::Key_Home);
             QTest::keyClick(w, Qt::Key_Right);
             Type(w, "4");
         },
         "-43", 2, 0},
    };
    ExpectUniqueNames(cases);
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // If Ctrl+V pasted, this digit would turn the \"1\" of that case into \"17\".
        SetClipboard("7");
        Prepare(c.format, c.text, c.selStart, c.selEnd);
        c.keys(edit);
        EXPECT_EQ(edit->text().toStdString(), c.result);
        EXPECT_EQ(edit->cursorPosition(), c.cursor);
        EXPECT_EQ(sounds.played.size(), c.errors);
    }
}

TEST_F(NumberEdit, ShiftInsertPastesOnlyWhatTheFieldCouldHold) {
    // A paste is taken or refused as a whole, judged by the text it would produce. \"12\" over the
    // first two digits of \"9999\" gives \"1299\", which still has four digits; \".2\" behind
    // \"1.5\" would give a second point.
    const struct {
        const char* name;
        Format format;
        const char* text;
        int selStart;
        int selEnd;
        QString clipboard;
        const char* result;
    } cases[] = {
        {"letters", kScale, "", 0, 0, "abc", ""},
        {"a sign into an unsigned field", kScale, "", 0, 0, "-5", ""},
        {"a digit into an empty field", kScale, "", 0, 0, "7", "7"},
        {"a sign into a signed field", kCoordinate, "3", 0, 0, "-", "-3"},
        {"too many integer digits", kScale, "", 0, 0, "12345", ""},
        {"over a selection", kCount, "9999", 0, 2, "12", "1299"},
        {"a second point", kScale, "1.5", 3, 3, ".2", "1.5"},
        {"more than the edit takes", kScale, "", 0, 0, QString(1024, '1'), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetClipboard(c.clipboard);
        Prepare(c.format, c.text, c.selStart, c.selEnd);
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(edit->text().toStdString(), c.result);
        // The expected sound follows from the texts: in these cases an accepted paste always
        // changes the text, so an unchanged text means a refusal and one sound.
        EXPECT_EQ(sounds.played.size(), std::string(c.result) == c.text ? 1u : 0u);
    }
    // Pasting from a cleared clipboard is refused with a sound as well.
    QApplication::clipboard()->clear();
    Prepare(kScale, "1", 1, 1);
    QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(edit->text(), "1");
    EXPECT_EQ(sounds.played.size(), 1u);
}

TEST_F(NumberEdit, FocusLossNormalisesWhatWasTypedAndNotifiesFirst) {
    Prepare(kCoordinate, "12.5", 4, 4);
    QSignalSpy lost(edit, &CKEdit::KillFocus);
    QString textWhenNotified;
    // The context object of the connection below. It is destroyed before the string the lambda
    // writes to, and its end disconnects the lambda.
    const QObject connection;
    QObject::connect(edit, &CKEdit::KillFocus, &connection, [&] { textWhenNotified = edit->text(); });
    // The minus moves to the front, giving \"-12.5\". Handlers of KillFocus still see this text;
    // the zeros are filled in only after the signal.
    Type(edit, "-");
    other->setFocus();
    EXPECT_EQ(edit->text(), "-12.50000");
    EXPECT_EQ(lost.count(), 1);
    EXPECT_EQ(textWhenNotified, "-12.5");

    edit->setFocus();
    edit->QLineEdit::setText("+3");
    // A focus loss to a popup, such as a context menu, neither notifies nor normalises, so the
    // text and the signal count stay as they were. The event is sent directly and the real focus
    // does not move.
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(edit, &popup);
    EXPECT_EQ(edit->text(), "+3");
    EXPECT_EQ(lost.count(), 1);
}

TEST_F(NumberEdit, EveryTextSetIsNormalised) {
    // Five fraction digits are filled up in each result: the exponent is written out, the sign of
    // a negative zero dropped and leading zeros removed, so \"007\" becomes \"7.00000\". The Qt
    // setter, the window text function and SetText all lead to the same normalising.
    edit->SetFormat(true, 6, 5);
    edit->setText("1e-005");
    EXPECT_EQ(edit->text(), "0.00001");
    SetWindowText(edit, "-0");
    EXPECT_EQ(edit->text(), "0.00000");
    edit->SetText("007", false);
    EXPECT_EQ(edit->text(), "7.00000");
    edit->setText(QString(35, '1'));
    EXPECT_EQ(edit->text(), "");
    edit->SetText("-32768", false);
    EXPECT_EQ(GetWindowText(edit), "-32768.00000");
}

TEST_F(NumberEdit, ReadsTheTextAsAWholeNumberAsAtolDoes) {
    // Starts at 5, so that the 0 expected further down cannot be a value that was never written.
    std::int32_t number = 5;
    // Leading blanks are skipped and reading stops at the point, so -12.9 is cut to -12 and not
    // rounded to -13.
    edit->QLineEdit::setText("  -12.9");
    edit->GetLong(number);
    EXPECT_EQ(number, -12);
    edit->QLineEdit::setText("x12");
    edit->GetLong(number);
    EXPECT_EQ(number, 0);
}

TEST_F(NumberEdit, InputMethodTextIsFilteredCharacterByCharacter) {
    Prepare(kScale, "", 0, 0);
    QInputMethodEvent commit;
    // The x and the full-width 2 are refused with a sound each, and the remaining 1, point and 5
    // are inserted. The commit is not dropped as a whole, unlike a paste.
    commit.setCommitString(QString::fromUtf8("1x２.5"));
    QApplication::sendEvent(edit, &commit);
    EXPECT_EQ(edit->text(), "1.5");
    EXPECT_EQ(sounds.played.size(), 2u);
}

TEST_F(NumberEdit, DropsAreRefused) {
    // QLineEdit accepts drops by default, so the control has to switch this off itself.
    EXPECT_FALSE(edit->acceptDrops());
}
