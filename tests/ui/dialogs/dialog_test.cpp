// CKDialog with number edits attached to a template's stand-ins: the initialisation order, the edit
// colours (only on enabled, writable edits), and a failed check inside a dialog of number edits.
#include "platform/qt/data_exchange.h"
#include "tests/platform/qt/support/recorders.h"
#include "tests/platform/qt/support/registry_sandbox.h"
#include "ui/controls/number_edit.h"
#include "ui/dialogs/dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

// Runs a small dialog of three number fields through opening, recolouring and a failed check. The
// constructor registers plain line edits under the control ids, and the first data exchange puts
// the member number edits in their place. Later steps of the same exchange move the doubles to or
// from the fields, in the direction that the exchange object's flag gives. The dialog counts what
// happens during these exchanges, and the fixture supplies a visible parent, so that the tests can
// judge the order of the steps and the centring.
enum : int { kMass = 1009, kDensity = 1011, kVelocityZ = 1008 };

QColor ColorOf(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// A dialog as the dialogs of the program are built: the template's controls are stand-ins, the
// number edits members attached by the data exchange, their formats set in the constructor.
class MassDialog : public CKDialog {
public:
    explicit MassDialog(QWidget* parent) : CKDialog(201, parent) {
        for (int id : {kMass, kDensity, kVelocityZ}) {
            auto* standIn = new QLineEdit(this);
            standIn->setAlignment(Qt::AlignRight);
            RegisterControl(id, standIn);
        }
        // Seven digits before the point and five after hold the upper limit of the mass check,
        // 9999999.99999, exactly; only the velocity takes a sign.
        massEdit.SetFormat(false, 7, 5);
        densityEdit.SetFormat(false, 3, 5);
        velocityEdit.SetFormat(true, 6, 5);
        resize(300, 200);
    }
    CKNumberEdit massEdit;
    CKNumberEdit densityEdit;
    CKNumberEdit velocityEdit;
    double mass = 0.00001;
    double density = 1.0;
    double velocity = -2.5;
    int loadingExchanges = 0;
    bool colouredDuringAnExchange = false;

protected:
    void DoDataExchange(CDataExchange& dx) override {
        DDX_Control(dx, kMass, massEdit);
        DDX_Control(dx, kDensity, densityEdit);
        DDX_Control(dx, kVelocityZ, velocityEdit);
        if (!dx.saveAndValidate)
            ++loadingExchanges;
        // Once true it stays true, so brushes present in either loading pass would show.
        colouredDuringAnExchange = colouredDuringAnExchange || massEdit.HasBrush();
        DDX_Text(dx, kMass, mass);
        DDX_Text(dx, kDensity, density);
        DDX_Text(dx, kVelocityZ, velocity);
        // The range check comes after all three transfers: when it fails, the velocity is the
        // field read last and the members already hold the new values.
        DDV_MinMaxDouble(dx, mass, 0.00001, 9999999.99999);
    }
};

class ColouredDialog : public testing::Test {
protected:
    ColouredDialog() : dialog(&parent) {}
    void SetUp() override {
        parent.setGeometry(QRect(40, 30, 600, 400));
        parent.show();
    }
    RegistrySandbox sandbox;
    SoundRecorder sounds;
    MessageRecorder messages;
    QWidget parent;
    // Declared after the parent, so it is destroyed first and the parent never deletes a member as
    // its child.
    MassDialog dialog;
    int densityLeft = 0;
};

} // namespace

TEST_F(ColouredDialog, InitialisationFillsTwiceThenCentresAndColours) {
    dialog.show();
    EXPECT_EQ(dialog.loadingExchanges, 2);
    EXPECT_FALSE(dialog.colouredDuringAnExchange);
    EXPECT_EQ(dialog.GetDlgItem(kMass), &dialog.massEdit);
    EXPECT_EQ(dialog.massEdit.alignment(), Qt::AlignRight);
    EXPECT_EQ(dialog.massEdit.text(), "0.00001");
    EXPECT_EQ(dialog.densityEdit.text(), "1.00000");
    EXPECT_EQ(dialog.velocityEdit.text(), "-2.50000");
    EXPECT_EQ(dialog.frameGeometry().center(), parent.frameGeometry().center());
    for (CKNumberEdit* edit : {&dialog.massEdit, &dialog.densityEdit, &dialog.velocityEdit}) {
        EXPECT_EQ(edit->TextColor(), CKDialog::EditTextColor);
        EXPECT_EQ(edit->BackColor(), CKDialog::EditBackColor);
        // A COLORREF keeps red in its low byte: 0x201008 is red 0x08, green 0x10, blue 0x20.
        EXPECT_EQ(edit->palette().color(QPalette::Active, QPalette::Text), ColorOf(0x201008));
        EXPECT_EQ(edit->palette().color(QPalette::Active, QPalette::Base), ColorOf(0xE0F0F8));
    }
}

TEST_F(ColouredDialog, OnlyEnabledWritableEditsAreColoured) {
    dialog.show();
    const QColor ordinaryBase = QApplication::palette(&dialog.densityEdit).color(QPalette::Base);
    // If the two colours were equal, the comparisons below could not tell a coloured edit from an
    // ordinary one.
    ASSERT_NE(ordinaryBase, ColorOf(CKDialog::EditBackColor));
    dialog.densityEdit.setEnabled(false);
    dialog.velocityEdit.setReadOnly(true);
    EXPECT_EQ(dialog.densityEdit.palette().color(QPalette::Active, QPalette::Base), ordinaryBase);
    EXPECT_EQ(dialog.velocityEdit.palette().color(QPalette::Active, QPalette::Base), ordinaryBase);
    EXPECT_EQ(dialog.massEdit.palette().color(QPalette::Active, QPalette::Base),
              ColorOf(CKDialog::EditBackColor));
    dialog.densityEdit.setEnabled(true);
    EXPECT_EQ(dialog.densityEdit.palette().color(QPalette::Active, QPalette::Base),
              ColorOf(CKDialog::EditBackColor));

    CKNumberEdit uncoloured;
    EXPECT_FALSE(uncoloured.HasBrush());
    EXPECT_EQ(uncoloured.BackColor(), 0xFFFFFFu);
}

TEST_F(ColouredDialog, MassOutOfRangeIsReportedOnTheFieldReadLast) {
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.OnNotify(&dialog.densityEdit, &CKEdit::KillFocus, [&] { ++densityLeft; });
    dialog.massEdit.setText("0");
    // The density edit holds the focus when the check fails, so moving the focus to the velocity
    // field takes it away from an edit with a kill-focus handler.
    dialog.densityEdit.setFocus();
    EXPECT_FALSE(dialog.UpdateData(TRUE));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "1e-005 から 9999999.99999 までの数字を入力してください。");
    EXPECT_EQ(QApplication::focusWidget(), &dialog.velocityEdit);
    EXPECT_EQ(dialog.velocityEdit.selectedText(), "-2.50000");
    EXPECT_EQ(densityLeft, 0);
    // The rejected zero is stored all the same: the transfer ran before the check.
    EXPECT_EQ(dialog.mass, 0.0);
    EXPECT_EQ(dialog.velocity, -2.5);
    // Leaving the velocity field must not deliver the density's missed notification late; the
    // ordinary departure below counts once.
    dialog.massEdit.setFocus();
    EXPECT_EQ(densityLeft, 0);
    dialog.densityEdit.setFocus();
    dialog.massEdit.setFocus();
    EXPECT_EQ(densityLeft, 1);
}
