// The framework's dialog: initialisation on the first show, the OK and Cancel paths, centring, and
// attaching a member control in the place of a template's stand-in.
#include "platform/qt/data_exchange.h"
#include "platform/qt/dialog.h"
#include "tests/platform/qt/support/recorders.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

// Puts a small dialog with one number field, an OK and a Cancel button through its life: the first
// show, the two ways to end it, centring and the replacing of a control. OK stores the field
// through DoDataExchange and ends the dialog only when that succeeds, while Cancel and Escape
// leave the variable alone. Controls are found by the id they were registered with, and
// AttachControl keeps that id while it changes the widget behind it.
constexpr int kEdit = 1009;

// Its field takes numbers from 1 to 10, so a test can make OK fail with a text that is a number
// but out of range.
class CountingDialog : public CDialog {
public:
    explicit CountingDialog(QWidget* parent = nullptr) : CDialog(201, parent) {
        RegisterControl(kEdit, edit = new QLineEdit(this));
        RegisterControl(IDOK, ok = new QPushButton(this));
        RegisterControl(IDCANCEL, cancel = new QPushButton(this));
    }
    BOOL OnInitDialog() override {
        ++initialisations;
        return CDialog::OnInitDialog();
    }
    QLineEdit* edit;
    QPushButton* ok;
    QPushButton* cancel;
    int initialisations = 0;
    double value = 2.5;

protected:
    void DoDataExchange(CDataExchange& dx) override {
        DDX_Text(dx, kEdit, value);
        DDV_MinMaxDouble(dx, value, 1.0, 10.0);
    }
};

} // namespace

TEST(Dialog, InitialisesOnceOnTheFirstShow) {
    CountingDialog dialog;
    EXPECT_EQ(dialog.TemplateId(), 201u);
    dialog.show();
    EXPECT_EQ(dialog.initialisations, 1);
    EXPECT_EQ(dialog.edit->text(), "2.5");
    // Showing a hidden dialog again is not a new start and must not count as one.
    dialog.hide();
    dialog.show();
    EXPECT_EQ(dialog.initialisations, 1);
}

TEST(Dialog, OkEndsTheDialogOnlyAfterASuccessfulExchange) {
    MessageRecorder messages;
    CountingDialog dialog;
    dialog.show();
    // 0 is below the minimum of 1.0: one message appears and the dialog stays open for a
    // correction.
    dialog.edit->setText("0");
    dialog.ok->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(messages.shown.size(), 1u);
    dialog.edit->setText("4");
    dialog.ok->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), IDOK);
    EXPECT_EQ(dialog.value, 4.0);
}

TEST(Dialog, CancelButtonAndEscapeEndWithCancel) {
    CountingDialog dialog;
    dialog.show();
    // This text would fail an exchange. No recorder is in place here, so if Cancel exchanged data,
    // a real message box would open and wait for an answer.
    dialog.edit->setText("not a number");
    dialog.cancel->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), IDCANCEL);
    EXPECT_EQ(dialog.value, 2.5);

    CountingDialog second;
    second.show();
    QTest::keyClick(&second, Qt::Key_Escape);
    EXPECT_FALSE(second.isVisible());
    EXPECT_EQ(second.result(), IDCANCEL);
}

TEST(Dialog, CentresOnItsParentInsideTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget parent;
    // Leaving out the window frames, the parent spans 100 to 500 across and 50 to 350 down from
    // the screen's corner, so the 200 x 100 dialog fits at 200, 150 with room on all sides.
    parent.setGeometry(screen.x() + 100, screen.y() + 50, 400, 300);
    parent.show();
    CountingDialog dialog(&parent);
    dialog.resize(200, 100);
    dialog.CenterWindow();
    EXPECT_EQ(dialog.frameGeometry().center(), parent.frameGeometry().center());

    // Now the parent's centre lies beyond the screen's corner. The dialog is moved back until its
    // own corner meets that of the available area.
    parent.move(screen.right() - 50, screen.bottom() - 50);
    dialog.CenterWindow();
    EXPECT_EQ(dialog.frameGeometry().bottomRight(), screen.bottomRight());

    // A hidden parent does not count, and the screen takes its place.
    parent.hide();
    dialog.CenterWindow();
    EXPECT_EQ(dialog.frameGeometry().center(), screen.center());
}

TEST(Dialog, AttachedControlTakesTheStandInsPlace) {
    CDialog dialog(202, nullptr);
    auto* before = new QLineEdit(&dialog);
    auto* standIn = new QLineEdit(&dialog);
    auto* after = new QLineEdit(&dialog);
    dialog.RegisterControl(1033, before);
    dialog.RegisterControl(1035, standIn);
    dialog.RegisterControl(1039, after);
    // Each property differs from what a new line edit has, so the checks below fail if it is not
    // carried over to the member.
    standIn->setGeometry(10, 20, 80, 24);
    standIn->setAlignment(Qt::AlignRight);
    standIn->setReadOnly(true);
    standIn->setEnabled(false);
    QWidget::setTabOrder(before, standIn);
    QWidget::setTabOrder(standIn, after);
    QPointer<QLineEdit> watch(standIn);

    // Declared after the dialog, so it is destroyed first and leaves the dialog's children. The
    // other way round the dialog would delete an object on the stack.
    QLineEdit member;
    dialog.AttachControl(1035, member);
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(dialog.GetDlgItem(1035), &member);
    EXPECT_EQ(member.parentWidget(), &dialog);
    EXPECT_EQ(member.geometry(), QRect(10, 20, 80, 24));
    EXPECT_EQ(member.alignment(), Qt::AlignRight);
    EXPECT_TRUE(member.isReadOnly());
    EXPECT_FALSE(member.isEnabled());
    EXPECT_EQ(before->nextInFocusChain(), &member);
    EXPECT_EQ(member.nextInFocusChain(), after);
    const std::vector<QWidget*> order = dialog.ControlsFrom(1033);
    EXPECT_EQ(order, (std::vector<QWidget*>{before, &member, after}));

    dialog.AttachControl(1035, member);
    EXPECT_EQ(dialog.GetDlgItem(1035), &member);
    QLineEdit fresh;
    dialog.AttachControl(1050, fresh);
    EXPECT_EQ(fresh.parentWidget(), &dialog);
    EXPECT_EQ(dialog.GetDlgItem(1050), &fresh);
}
