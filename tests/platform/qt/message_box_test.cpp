// Message boxes: the framework's default icons, the replaceable presenter, and the real box.
#include "platform/qt/message_box.h"
#include "tests/platform/qt/support/recorders.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

// Sends message boxes through AfxMessageBox, first to a MessageRecorder, which notes style and
// text and answers IDOK whatever the buttons, and in the last test to a real QMessageBox. A style
// that names no icon gets the exclamation mark with OK and OKCANCEL and the question mark with
// YESNO and YESNOCANCEL. A style with its own icon arrives unchanged.
TEST(MessageBox, StylesWithoutAnIconGetTheFrameworksOne) {
    MessageRecorder messages;
    const std::pair<UINT, UINT> cases[] = {
        {MB_OK, MB_OK | MB_ICONEXCLAMATION},        {MB_OKCANCEL, MB_OKCANCEL | MB_ICONEXCLAMATION},
        {MB_YESNO, MB_YESNO | MB_ICONQUESTION},     {MB_YESNOCANCEL, MB_YESNOCANCEL | MB_ICONQUESTION},
        {MB_OK | MB_ICONHAND, MB_OK | MB_ICONHAND}, {MB_YESNO | MB_ICONASTERISK, MB_YESNO | MB_ICONASTERISK},
    };
    for (const auto& [style, shown] : cases) {
        EXPECT_EQ(AfxMessageBox("File Open Error.", style), IDOK);
        ASSERT_FALSE(messages.shown.empty());
        EXPECT_EQ(messages.shown.back().style, shown) << style;
        EXPECT_EQ(messages.shown.back().text, "File Open Error.");
    }
}

TEST(MessageBox, PresentersNestAndComeBack) {
    MessageRecorder outer;
    {
        MessageRecorder inner;
        AfxMessageBox("inner");
        EXPECT_EQ(inner.shown.size(), 1u);
    }
    AfxMessageBox("outer");
    // Just one message: the inner one did not reach this recorder, and the end of the inner one
    // put it back in charge.
    ASSERT_EQ(outer.shown.size(), 1u);
    EXPECT_EQ(outer.shown[0].text, "outer");
}

TEST(MessageBox, WithoutAPresenterAQMessageBoxAsks) {
    QString seenText;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    // AfxMessageBox does not return until the box is answered, so the click is queued beforehand.
    // The timer fires in the event loop that the open box runs.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seenText = box->text();
        seenIcon = box->icon();
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(AfxMessageBox("保存しますか?", MB_YESNOCANCEL), IDNO);
    EXPECT_EQ(seenText, QString::fromUtf8("保存しますか?"));
    EXPECT_EQ(seenIcon, QMessageBox::Question);
}
