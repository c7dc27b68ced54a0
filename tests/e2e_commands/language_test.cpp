// The interface language on a real screen: started with --language=en, the main window's menus and
// the dialogs' titles, as the X server holds them, are English; 日本語 chosen through the menu bar
// turns the menus Japanese at once; English chosen there again is kept, so the next start without
// the option is English, and Japanese chosen last is kept the same way.
#include "res/resource_ids.h"
#include "tests/platform/qt/support/recorders.h"
#include "tests/platform/qt/support/registry_sandbox.h"
#include "ui/app/app.h"
#include "ui/app/app_options.h"
#include "ui/app/system_values.h"
#include "ui/app/window_system.h"
#include "ui/frames/main_frame.h"
#include "ui/settings/interface_language.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/x_window.h"

#include <X11/Xlib.h>

namespace {

// Bounds the waits below. They return as soon as their condition holds, so the large value costs
// time only when something fails.
constexpr int kTimeoutMilliseconds = 60000;

// The text must match exactly, mnemonic ampersand and dots included: "&View" finds the pop-up,
// "View" gives null.
QAction* Named(QWidget& widget, const QString& text) {
    for (QAction* action : widget.actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

class LanguageOnScreen : public testing::Test {
protected:
    // The old values are read in the initialisers, before the body overwrites them, so that the
    // destructor can put them back.
    LanguageOnScreen()
        : previousRuntime(qgetenv("XDG_RUNTIME_DIR")), previousConfig(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    }
    // The program goes first, while the directories it was pointed at still exist. The language is
    // set back by hand because it is not part of the app object and would otherwise carry over
    // into whatever runs next in this process.
    ~LanguageOnScreen() override {
        Close();
        ApplyInterfaceLanguage(kSourceLanguage);
        if (server)
            XCloseDisplay(server);
        qputenv("XDG_RUNTIME_DIR", previousRuntime);
        qputenv("XDG_CONFIG_HOME", previousConfig);
    }

    void Close() {
        app.reset();
        // Objects given to deleteLater wait for an event loop. Delivering their deletion here
        // leaves none of them behind when the next Launch builds a new program.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Starts the program with the command line as the window program does, shown and active.
    void Launch(const std::vector<std::string>& args) {
        // Closing first makes a second Launch a restart: the new program can know only what the
        // last one kept outside its app object.
        Close();
        const CKAppParse parsed = ParseAppOptions(args);
        ASSERT_EQ(parsed.error, "");
        NameApplication();
        SetSystemValuesFromDesktop();
        app = std::make_unique<CKApp>();
        ASSERT_TRUE(app->InitApplication());
        ASSERT_TRUE(app->InitInstance(parsed.options));
        // The X server shows and activates a window some time after the request, so both steps are
        // waited for before any click is sent.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame(), kTimeoutMilliseconds));
        Frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame(), kTimeoutMilliseconds));
    }

    // Needs a Launch that succeeded. The frame belongs to the app, so a reference taken before
    // another Launch must not be used after it.
    CKMainFrame& Frame() { return *app->MainFrame(); }

    std::vector<QString> MenuBar() {
        std::vector<QString> titles;
        for (QAction* popup : Frame().menuBar()->actions())
            titles.push_back(popup->text());
        return titles;
    }

    // Clicks the pop-up of the menu bar open, then each item of the path in turn: a sub-menu opens,
    // the last item runs.
    void Click(const QString& popupText, const std::vector<QString>& path) {
        QMenuBar* bar = Frame().menuBar();
        QAction* popup = Named(*bar, popupText);
        ASSERT_NE(popup, nullptr) << popupText.toStdString();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(popup).center());
        QMenu* menu = popup->menu();
        for (const QString& text : path) {
            // A menu may appear later than the click that opens it, and its items can be hit only
            // once it is shown. For Lan&guage and then 日本語(&J), the first round waits for the View
            // menu, the second for the sub-menu.
            ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, kTimeoutMilliseconds))
                << text.toStdString();
            QAction* item = Named(*menu, text);
            ASSERT_NE(item, nullptr) << text.toStdString();
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
            // Null for an item without a sub-menu, so such an item can only stand last in the
            // path.
            menu = item->menu();
        }
    }

    // The title the X server holds for the dialog that the menu item opens.
    std::string DialogTitle(const QString& popupText, const QString& itemText) {
        std::string title;
        QTimer poll;
        // A modal dialog can hold the click inside its own event loop until it closes. The timer
        // is therefore started before the click, and reads the title and closes the dialog from
        // within that loop.
        QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
            const QPointer<QDialog> dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // The title reaches the server after the dialog is created, so an empty name means not
            // yet.
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return !TitleOf(server, XWindow(dialog->winId())).netName.empty(); },
                                kTimeoutMilliseconds));
            title = TitleOf(server, XWindow(dialog->winId())).netName;
            // Stopping the timer is the sign of success that the wait at the end looks for;
            // rejecting closes the dialog without accepting it.
            poll.stop();
            dialog->reject();
        });
        poll.start(20);
        Click(popupText, {itemText});
        EXPECT_TRUE(QTest::qWaitFor([&] { return !poll.isActive(); }, kTimeoutMilliseconds));
        return title;
    }

    // Lives as long as the fixture, not the app, so it spans all Launch calls of a test.
    RegistrySandbox sandbox;
    MessageRecorder messages;
    std::unique_ptr<CKApp> app;
    // A connection separate from Qt's, to the display the environment names; null if it cannot be
    // opened.
    XDisplay server = XOpenDisplay(nullptr);

private:
    QTemporaryDir runtime;
    QTemporaryDir config;
    QByteArray previousRuntime;
    QByteArray previousConfig;
};

TEST_F(LanguageOnScreen, TheOptionTheMenuAndTheSettingChooseIt) {
    ASSERT_NE(server, nullptr);
    const std::vector<QString> english{"&File", "&View", "&Settings", "&Window", "&Help"};
    const std::vector<QString> japanese{"ﾌｧｲﾙ(&F)", "表示(&V)", "設定(&S)", "ｳｨﾝﾄﾞｳ(&W)", "ﾍﾙﾌﾟ(&H)"};

    Launch({"--language=en"});
    EXPECT_EQ(MenuBar(), english);
    const struct {
        const char* menu;
        const char* item;
        const char* title;
    } dialogs[] = {
        {"&Help", "&About Kovi...", "Version"},
        {"&Settings", "&Objects...", "Objects"},
        {"&Settings", "R&andom Objects...", "Random Objects"},
        {"&Settings", "Scr&een...", "Screen"},
        {"&Settings", "&Timer...", "Timer"},
        {"&Settings", "&Colours...", "Colours"},
        {"&Settings", "&Drawing Mode...", "Drawing Mode"},
    };
    for (const auto& d : dialogs)
        EXPECT_EQ(DialogTitle(d.menu, d.item), d.title);

    // No Launch follows: the running program itself has to change its menus.
    Click("&View", {"Lan&guage", QString::fromUtf8("日本語(&J)")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return MenuBar() == japanese; }, kTimeoutMilliseconds));
    EXPECT_EQ(DialogTitle(QString::fromUtf8("設定(&S)"), QString::fromUtf8("ｵﾌﾞｼﾞｪｸﾄ(&O)...")), "ｵﾌﾞｼﾞｪｸﾄ");

    Click(QString::fromUtf8("表示(&V)"), {QString::fromUtf8("言語 - Language(&G)"), "English(&E)"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return MenuBar() == english; }, kTimeoutMilliseconds));
    // Without the option, only the choice made in the menu can decide the language.
    Launch({});
    EXPECT_EQ(MenuBar(), english) << "the choice outlives the program";

    // The same with the other language, which shows that the English start above was not merely a
    // fixed default.
    Click("&View", {"Lan&guage", QString::fromUtf8("日本語(&J)")});
    Launch({});
    EXPECT_EQ(MenuBar(), japanese);
}

} // namespace
