// The framework's data exchange on a dialog of plain controls: number texts both ways, the standard
// messages, where the focus goes after a failure, check boxes and radio groups, and the notification
// lockout while an exchange runs.
#include "platform/qt/data_exchange.h"
#include "platform/qt/dialog.h"
#include "tests/platform/qt/support/recorders.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// Runs UpdateData on a dialog whose DoDataExchange calls a function that the tests replace, so a
// test can set up its own list of DDX and DDV calls. UpdateData(FALSE) loads variables into the
// controls, UpdateData(TRUE) stores the controls' contents in the variables, and the result tells
// whether the exchange got to its end. A MessageRecorder takes the message boxes, so a failure can
// be checked by its text, the variables it left alone and the focus. Tests that look at the focus
// show and activate the dialog first.
enum : int { kFirst = 1001, kSecond = 1002, kCheck = 1010, kRadio = 1020, kButton = 1023, kLabel = 1030 };

class ExchangeDialog : public CDialog {
public:
    ExchangeDialog() : CDialog(999, nullptr) {
        RegisterControl(kFirst, first = new QLineEdit(this));
        RegisterControl(kSecond, second = new QLineEdit(this));
        RegisterControl(kCheck, check = new QCheckBox(this));
        // The buttons take the ids 1020 to 1022 and the push button takes 1023 right behind them,
        // which gives the radio group its end. A control put between them would change what
        // DDX_Radio counts.
        for (int i = 0; i < 3; ++i)
            RegisterControl(kRadio + i, radios[i] = new QRadioButton(this));
        RegisterControl(kButton, new QPushButton(this));
        RegisterControl(kLabel, label = new QLabel(this));
    }
    // The tests' lambdas hold their locals by reference, so a function set here must be replaced
    // before those locals go out of scope if UpdateData is to run again.
    std::function<void(CDataExchange&)> exchange;
    QLineEdit* first;
    QLineEdit* second;
    QCheckBox* check;
    QRadioButton* radios[3];
    QLabel* label;

protected:
    void DoDataExchange(CDataExchange& dx) override {
        // ShowActive shows the dialog before a test has set the function, and the first show loads
        // the data. Calling an empty std::function would throw.
        if (exchange)
            exchange(dx);
    }
};

class DataExchange : public testing::Test {
protected:
    // Activation comes from the window system some time after the request. Until the window is
    // active QApplication::focusWidget() does not report its fields, so the focus checks have to
    // wait for it.
    void ShowActive() {
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    // Declared before the dialog, so it takes the messages before the dialog is built and until
    // after the dialog is destroyed.
    MessageRecorder messages;
    ExchangeDialog dialog;
};

} // namespace

TEST_F(DataExchange, DoublesLoadWithFifteenDigitsAndStoreWhatIsTyped) {
    // Fifteen significant digits cut 1/3 to 0.333333333333333 but leave 9999999.99999, which has
    // twelve, as it is. The exponent is written with three digits, 1e-005 and not 1e-05.
    const std::pair<double, const char*> loads[] = {{0.00001, "1e-005"},
                                                    {1.0 / 3.0, "0.333333333333333"},
                                                    {-12.5, "-12.5"},
                                                    {9999999.99999, "9999999.99999"}};
    // The pair is copied, which makes value a variable that can be written: the same DDX_Text call
    // serves loading and storing.
    for (auto [value, text] : loads) {
        dialog.exchange = [&](CDataExchange& dx) { DDX_Text(dx, kFirst, value); };
        EXPECT_TRUE(dialog.UpdateData(FALSE));
        EXPECT_EQ(dialog.first->text().toStdString(), text);
    }
    // Blanks around the number are skipped, and the digits before or after the point may be
    // missing.
    const std::pair<const char*, double> stores[] = {
        {" 2.5 ", 2.5}, {"1e-005", 0.00001}, {"-.5", -0.5}, {"7.", 7.0}};
    for (const auto& [text, expected] : stores) {
        double value = 0;
        dialog.first->setText(text);
        dialog.exchange = [&](CDataExchange& dx) { DDX_Text(dx, kFirst, value); };
        EXPECT_TRUE(dialog.UpdateData(TRUE)) << text;
        EXPECT_EQ(value, expected) << text;
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DataExchange, TextThatIsNotANumberEndsTheExchangeOnItsField) {
    ShowActive();
    // "1,5" and "2 3" begin with a number but go on after it, "1e999" is too large for a double,
    // and "0x10" and "inf" are forms that strtod would accept.
    for (const char* text : {"", "abc", "1,5", "1e999", "0x10", "inf", "2 3"}) {
        SCOPED_TRACE(text);
        messages.shown.clear();
        dialog.first->setText(text);
        dialog.second->setText("8");
        // The focus starts on the other field, so finding it on the first one afterwards is the
        // work of the failure.
        dialog.second->setFocus();
        double value = 3;
        // The second field holds a valid 8. If after is still 3, the exchange stopped at the first
        // field and did not go on to this one.
        double after = 3;
        dialog.exchange = [&](CDataExchange& dx) {
            DDX_Text(dx, kFirst, value);
            DDX_Text(dx, kSecond, after);
        };
        EXPECT_FALSE(dialog.UpdateData(TRUE));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, "数字を入力してください。");
        EXPECT_EQ(messages.shown[0].style & MB_ICONMASK, UINT(MB_ICONEXCLAMATION));
        EXPECT_EQ(value, 3);
        EXPECT_EQ(after, 3);
        EXPECT_EQ(QApplication::focusWidget(), dialog.first);
        // The whole text is selected, so that typing replaces it. For the empty text both sides
        // are empty.
        EXPECT_EQ(dialog.first->selectedText(), dialog.first->text());
    }
}

TEST_F(DataExchange, UnsignedNumbers) {
    UINT value = 25;
    dialog.exchange = [&](CDataExchange& dx) { DDX_Text(dx, kFirst, value); };
    EXPECT_TRUE(dialog.UpdateData(FALSE));
    EXPECT_EQ(dialog.first->text(), "25");
    // The largest 32-bit number, 2^32 - 1. The loop below tries the next one, 4294967296, which
    // must be refused and not wrap to 0, just as -1 must not wrap to this one.
    dialog.first->setText(" 4294967295 ");
    EXPECT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(value, 4294967295u);
    for (const char* text : {"-1", "4294967296", "1.5", ""}) {
        dialog.first->setText(text);
        EXPECT_FALSE(dialog.UpdateData(TRUE)) << text;
    }
    ASSERT_EQ(messages.shown.size(), 4u);
    EXPECT_EQ(messages.shown[0].text, "正の整数を入力してください。");
    // The four refused texts have left the last good value in place.
    EXPECT_EQ(value, 4294967295u);
}

TEST_F(DataExchange, RangeChecksReportOnlyWhenStoring) {
    double mass = 0.0;
    UINT count = 0;
    // Each check directly follows the exchange of its field, because a failed check puts the focus
    // on the field exchanged last.
    dialog.exchange = [&](CDataExchange& dx) {
        DDX_Text(dx, kFirst, count);
        DDV_MinMaxUInt(dx, count, 1, 9999);
        DDX_Text(dx, kSecond, mass);
        DDV_MinMaxDouble(dx, mass, 0.00001, 9999999.99999);
    };
    // Both variables are 0 and so below their minimum, yet loading them gives no message.
    EXPECT_TRUE(dialog.UpdateData(FALSE));
    EXPECT_TRUE(messages.shown.empty());

    // The first field still shows the loaded 0 and fails against 1. With 9999, the upper limit
    // itself, it passes, and the 0 in the second field fails next.
    EXPECT_FALSE(dialog.UpdateData(TRUE));
    dialog.first->setText("9999");
    EXPECT_FALSE(dialog.UpdateData(TRUE));
    dialog.second->setText("9999999.99999");
    EXPECT_TRUE(dialog.UpdateData(TRUE));
    // A valid double, so DDX_Text takes it and the range check is what refuses it.
    dialog.second->setText("1e300");
    EXPECT_FALSE(dialog.UpdateData(TRUE));
    ASSERT_EQ(messages.shown.size(), 3u);
    EXPECT_EQ(messages.shown[0].text, "1 から 9999 までの整数を入力してください。");
    EXPECT_EQ(messages.shown[1].text, "1e-005 から 9999999.99999 までの数字を入力してください。");
    EXPECT_EQ(messages.shown[2].text, messages.shown[1].text);
    EXPECT_EQ(messages.shown[2].style & MB_ICONMASK, UINT(MB_ICONEXCLAMATION));
}

TEST_F(DataExchange, NotANumberIsOutOfEveryRange) {
    // Every ordered comparison with NaN is false, so a check written as "below the minimum or
    // above the maximum" would let it pass.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    dialog.exchange = [&](CDataExchange& dx) { DDV_MinMaxDouble(dx, nan, -1.0, 1.0); };
    EXPECT_FALSE(dialog.UpdateData(TRUE));
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(DataExchange, FailedCheckFocusesTheFieldExchangedLast) {
    ShowActive();
    double a = 0;
    double b = 0;
    dialog.first->setText("0");
    dialog.second->setText("12.25");
    dialog.first->setFocus();
    dialog.exchange = [&](CDataExchange& dx) {
        DDX_Text(dx, kFirst, a);
        DDX_Text(dx, kSecond, b);
        // The value of the first field is checked after the second was exchanged. 0 is below 1.0,
        // but the focus goes to the second field, as the check knows only the last exchange.
        DDV_MinMaxDouble(dx, a, 1.0, 2.0);
    };
    EXPECT_FALSE(dialog.UpdateData(TRUE));
    // A failure does not undo what was stored before it.
    EXPECT_EQ(b, 12.25);
    EXPECT_EQ(QApplication::focusWidget(), dialog.second);
    EXPECT_EQ(dialog.second->selectedText(), "12.25");
}

TEST_F(DataExchange, CheckBoxes) {
    dialog.check->setTristate(true);
    for (int state : {1, 2, 0}) {
        int value = state;
        dialog.exchange = [&](CDataExchange& dx) { DDX_Check(dx, kCheck, value); };
        dialog.UpdateData(FALSE);
        // No check box state has this value, so the comparison below holds only if the exchange
        // has written the variable.
        value = -5;
        EXPECT_TRUE(dialog.UpdateData(TRUE));
        EXPECT_EQ(value, state);
    }
}

TEST_F(DataExchange, RadioGroupRunsToTheFirstControlThatIsNoRadioButton) {
    int index = 0;
    dialog.exchange = [&](CDataExchange& dx) { DDX_Radio(dx, kRadio, index); };
    EXPECT_TRUE(dialog.UpdateData(TRUE));
    // With no button checked the index is -1.
    EXPECT_EQ(index, -1);
    // Loading -1 right after 2 has to clear a checked button, which Qt does not allow by a plain
    // setChecked(false) in an auto-exclusive group. 3 is one past the last button: it checks none
    // and is stored as -1.
    for (int loaded : {0, 2, -1, 3}) {
        index = loaded;
        EXPECT_TRUE(dialog.UpdateData(FALSE));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(dialog.radios[i]->isChecked(), i == loaded) << loaded << " " << i;
        EXPECT_TRUE(dialog.UpdateData(TRUE));
        EXPECT_EQ(index, loaded >= 0 && loaded < 3 ? loaded : -1);
    }
    dialog.radios[1]->click();
    EXPECT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(index, 1);
}

TEST_F(DataExchange, StringsMoveBothWays) {
    std::string text = "0.50000";
    // A string is moved as it is, so the zeros at the end stay, and the control may be a label as
    // well as an edit field.
    dialog.exchange = [&](CDataExchange& dx) { DDX_Text(dx, kLabel, text); };
    EXPECT_TRUE(dialog.UpdateData(FALSE));
    EXPECT_EQ(dialog.label->text(), "0.50000");
    dialog.label->setText("半径");
    EXPECT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(text, "半径");
}

TEST_F(DataExchange, MissingControlEndsTheExchangeWithoutAMessage) {
    double value = 1;
    bool after = false;
    dialog.exchange = [&](CDataExchange& dx) {
        // No control has this id. The call does not return to the lambda, so after stays false,
        // and this holds for loading too.
        DDX_Text(dx, 4242, value);
        after = true;
    };
    EXPECT_FALSE(dialog.UpdateData(FALSE));
    EXPECT_FALSE(after);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DataExchange, NotificationsWaitWhileTheExchangeRuns) {
    int notified = 0;
    dialog.OnNotify(dialog.first, &QLineEdit::textChanged, [&] { ++notified; });
    double value = 4;
    dialog.exchange = [&](CDataExchange& dx) { DDX_Text(dx, kFirst, value); };
    EXPECT_TRUE(dialog.UpdateData(FALSE));
    EXPECT_EQ(dialog.first->text(), "4");
    EXPECT_EQ(notified, 0);
    // The count becomes one and not two: the change made by the load is dropped, not delivered
    // late.
    dialog.first->setText("5");
    EXPECT_EQ(notified, 1);
}
