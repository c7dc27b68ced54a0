// The edit-control base: the edit error sound from the registry, the caret hook, the notifying set,
// what passes unchecked, and the input method's open state around the focus of a CKIMEEdit.
#include "platform/qt/data_exchange.h"
#include "platform/qt/input_method.h"
#include "tests/platform/qt/support/recorders.h"
#include "tests/platform/qt/support/registry_sandbox.h"
#include "ui/controls/edit.h"
#include "ui/controls/edit_error_sound.h"
#include "ui/controls/ime_edit.h"
#include "ui/dialogs/dialog.h"
#include "ui/settings/registry_key.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The fixture redirects the registry to a sandbox and records sounds, so a test can name the exact
// sound a rejected key plays. Tests build their controls in a window or dialog, make a window
// active where focus matters, send keys or move the focus, and then compare text, sounds, pixels
// or input method state. StrictEdit overrides the two hooks of CKEdit to make their calls visible.
class EditBase : public testing::Test {
protected:
    void ShowActive(QWidget& window) {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Writes the value that PlayEditErrorSound reads by the same name, in the Sounds key below the
    // application key. A later call replaces the earlier value.
    void SetEditErrorSound(const char* sound) {
        CKRegistryKey app;
        CKRegistryKey soundsKey;
        ASSERT_TRUE(app.OpenApplicationKey());
        ASSERT_TRUE(soundsKey.Create(&app, "Sounds"));
        ASSERT_TRUE(soundsKey.SetString("Edit Error", sound));
    }
    RegistrySandbox sandbox;
    SoundRecorder sounds;
};

// An edit that rejects every character and asks for a caret of its own.
class StrictEdit : public CKEdit {
public:
    using CKEdit::CKEdit;
    bool AcceptChar(char32_t) override { return false; }
    // size is both input and output: it arrives as the character size, which is kept for the test,
    // and leaves as the wanted caret size. The result tells whether to use that caret.
    bool CaretShape(QImage&, QSize& size) override {
        askedSize = size;
        size = QSize(4, size.height());
        return wantsCaret;
    }
    QSize askedSize;
    bool wantsCaret = false;
};

} // namespace

// Calls that return false leave no entry in the recorder, so the six calls end with four sounds.
// With no value stored the first call plays the default, and it also leaves the Sounds key in the
// file.
TEST_F(EditBase, EditErrorSoundComesFromTheRegistry) {
    EXPECT_TRUE(PlayEditErrorSound("Edit Error"));
    EXPECT_TRUE(sandbox.Text().contains("[HKEY_CURRENT_USER\\Software\\Tavren\\Kovi\\Sounds]"));
    SetEditErrorSound("bell");
    EXPECT_TRUE(PlayEditErrorSound("Edit Error"));
    const QString file = sandbox.Folder() + "/error.wav";
    // Opening for writing creates the file, and its mere existence is enough for the path to be
    // accepted; the missing path below is refused.
    QFile(file).open(QIODevice::WriteOnly);
    SetEditErrorSound(file.toUtf8().constData());
    EXPECT_TRUE(PlayEditErrorSound("Edit Error"));
    SetEditErrorSound((sandbox.Folder() + "/missing.wav").toUtf8().constData());
    EXPECT_FALSE(PlayEditErrorSound("Edit Error"));
    SetEditErrorSound("rm -rf ~");
    EXPECT_FALSE(PlayEditErrorSound("Edit Error"));
    SetEditErrorSound("");
    EXPECT_TRUE(PlayEditErrorSound("Edit Error"));
    EXPECT_EQ(sounds.played,
              (std::vector<std::string>{"theme:dialog-information", "theme:bell",
                                        "file:" + file.toStdString(), "theme:dialog-information"}));
}

TEST_F(EditBase, ControlKeysPassUncheckedAndOthersAreChecked) {
    QWidget window;
    auto* edit = new StrictEdit(&window);
    ShowActive(window);
    edit->setFocus();
    // The qualified call uses Qt's own setText, whatever the derived classes declare under that
    // name.
    edit->QLineEdit::setText("ab");
    edit->setCursorPosition(2);
    // Backspace turns \"ab\" into \"a\" with the cursor at 1, Return changes nothing and Left
    // moves the cursor to 0. AcceptChar would have refused each of them with a sound.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Left);
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_EQ(edit->text(), "a");
    EXPECT_EQ(edit->cursorPosition(), 0);
    QTest::keyClicks(edit, "x");
    // Ctrl+A arrives as a control character and is refused like the x, which makes two sounds and
    // leaves nothing selected.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(sounds.played.size(), 2u);
    EXPECT_EQ(edit->selectedText(), "");
    // With Alt held the key neither reaches the text nor adds a third sound.
    QTest::keyClick(edit, Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(sounds.played.size(), 2u);
    EXPECT_EQ(edit->text(), "a");
}

TEST_F(EditBase, CaretHookIsAskedWithTheCharacterSizeAndReplacesTheCaret) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new StrictEdit;
    auto* other = new CKEdit;
    layout->addWidget(edit);
    layout->addWidget(other);
    edit->wantsCaret = true;
    ShowActive(window);
    // The focus goes to the other edit first, so that the next line is a real focus change even if
    // showing the window had already focused this edit.
    other->setFocus();
    edit->setFocus();
    const QFontMetrics metrics(edit->font());
    EXPECT_EQ(edit->askedSize, QSize(metrics.averageCharWidth(), metrics.height()));

    // The caret is drawn in the text colour where the cursor stands.
    edit->QLineEdit::setText("");
    const QImage shown = edit->grab().toImage();
    other->setFocus();
    const QImage plain = edit->grab().toImage();
    EXPECT_NE(shown, plain);
    const QColor text = edit->palette().color(QPalette::Text);
    // Counts the pixels that have the text colour only in the grab taken with focus. With the text
    // removed, the caret is what differs there.
    int caretPixels = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            caretPixels += shown.pixelColor(x, y) == text && plain.pixelColor(x, y) != text;
    // The hook asked for a caret four pixels wide and as high as the font. Two rows are allowed to
    // be missing: at a height of 15 at least 52 of the 60 pixels must show.
    EXPECT_GE(caretPixels, 4 * (metrics.height() - 2));
}

TEST_F(EditBase, NotifyingSetStoresTheParentDialogsFields) {
    // A minimal dialog with one registered edit, tied to the text field by its data exchange under
    // the same control id.
    struct Dialog : CKDialog {
        Dialog() : CKDialog(203, nullptr) { RegisterControl(1031, edit = new CKEdit(this)); }
        void DoDataExchange(CDataExchange& dx) override { DDX_Text(dx, 1031, text); }
        CKEdit* edit;
        std::string text;
    } dialog;
    // With false only the control changes and the field keeps its old value; with true the
    // dialog's data exchange runs and copies the text into the field.
    dialog.edit->SetText("stored", false);
    EXPECT_EQ(dialog.text, "");
    dialog.edit->SetText("stored", true);
    EXPECT_EQ(dialog.text, "stored");
}

TEST_F(EditBase, ImeEditOpensTheInputMethodAndGivesItsStateBack) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* ime = new CKIMEEdit;
    auto* other = new CKEdit;
    layout->addWidget(ime);
    layout->addWidget(other);
    ShowActive(window);
    other->setFocus();
    // Takes and releases the context on every read, so that no context is held across a focus
    // change.
    const auto openState = [&] {
        HIMC context = ImmGetContext(ime);
        const BOOL open = ImmGetOpenStatus(context);
        ImmReleaseContext(ime, context);
        return open;
    };
    // The state is closed while the other edit has the focus, which gives the IME edit a known
    // value to save.
    HIMC context = ImmGetContext(ime);
    ImmSetOpenStatus(context, FALSE);
    ImmReleaseContext(ime, context);

    // Gaining the focus first saves the current state and then opens the input method; losing it
    // writes the saved state back.
    ime->setFocus();
    EXPECT_FALSE(ime->savedImeOpen);
    EXPECT_TRUE(openState());
    other->setFocus();
    EXPECT_FALSE(openState());

    // The second round starts from open. Only this shows that the old state is restored, since an
    // edit that simply closed the input method on leaving would pass the first round.
    context = ImmGetContext(ime);
    ImmSetOpenStatus(context, TRUE);
    ImmReleaseContext(ime, context);
    ime->setFocus();
    EXPECT_TRUE(ime->savedImeOpen);
    other->setFocus();
    EXPECT_TRUE(openState());
}
