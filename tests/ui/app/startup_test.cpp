// Starting the window program: the command line (options, files to open or import, a file that
// cannot be read), files dropped on the main window, and files handed over by a second launch.
#include "tests/ui/app/app_fixture.h"

#include "platform/core/system.h"
#include "platform/qt/doc_template.h"
#include "platform/qt/file_names.h"
#include "platform/qt/window_placement.h"
#include "res/framework_ids.h"
#include "res/resource_ids.h"
#include "ui/app/instance_channel.h"
#include "ui/app/system_values.h"

#include <QApplication>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QMimeData>
#include <QPalette>
#include <QScreen>
#include <QTest>
#include <QUrl>

#include <atomic>
#include <filesystem>
#include <thread>

namespace {

using namespace res;

// Checks how a launch's arguments become options and how files then reach the application: from
// the command line, by a drop on the main window, or from a second launch through a local socket.
// The tests that open files first make a document and its text data in a run of their own, stop
// it, and then start the run under test. A hand-over that needs an answer is called on a second
// thread, because it blocks while the test's own thread runs the event loop that answers it. The
// parsing, system colour and display scope tests work without a running application.
TEST(AppOptions, ParseTheCommandLine) {
    // A show of -1 means no show command was given, and 10 is the default of dumpAfter. The
    // numeric rows mark the ends of the range: 11 is taken, while 0 and 12 are refused. After a
    // bare "--" everything is a file, so "--start" lands in files and start stays false.
    const struct {
        const char* label;
        std::vector<std::string> args;
        const char* error; // empty: parses
        std::vector<std::string> files;
        int show;
        bool start;
        std::string dump;
        unsigned after;
    } cases[] = {
        {"nothing", {}, "", {}, -1, false, "", 10},
        {"a document", {"a.Kvi"}, "", {"a.Kvi"}, -1, false, "", 10},
        {"files from the desktop", {"a.Kvi", "b.Txt"}, "", {"a.Kvi", "b.Txt"}, -1, false, "", 10},
        {"show normal", {"--show=normal"}, "", {}, SW_SHOWNORMAL, false, "", 10},
        {"show minimised", {"--show=minimized", "a.Kvi"}, "", {"a.Kvi"}, SW_SHOWMINNOACTIVE, false, "", 10},
        {"show maximised", {"--show=maximized"}, "", {}, SW_SHOWMAXIMIZED, false, "", 10},
        {"show by number", {"--show=11"}, "", {}, SW_FORCEMINIMIZE, false, "", 10},
        {"start and dump",
         {"--start", "--dump-views=out", "--dump-after=3", "x.Kvi"},
         "",
         {"x.Kvi"},
         -1,
         true,
         "out",
         3},
        {"files after --", {"--", "--start", "-x.Kvi"}, "", {"--start", "-x.Kvi"}, -1, false, "", 10},
        {"show out of range", {"--show=12"}, "--show takes", {}, -1, false, "", 10},
        {"show hidden", {"--show=0"}, "--show takes", {}, -1, false, "", 10},
        {"show unknown", {"--show=hidden"}, "--show takes", {}, -1, false, "", 10},
        {"dump after zero", {"--dump-after=0"}, "--dump-after takes", {}, -1, false, "", 10},
        {"dump after text", {"--dump-after=ten"}, "--dump-after takes", {}, -1, false, "", 10},
        {"dump without folder", {"--dump-views="}, "--dump-views needs", {}, -1, false, "", 10},
        {"unknown option", {"--fast"}, "unknown option --fast", {}, -1, false, "", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const CKAppParse parse = ParseAppOptions(c.args);
        if (*c.error) {
            // Searching backwards from position 0 can match only at the beginning, so the row
            // gives just the start of the message. The other columns of a refused row are not
            // compared.
            EXPECT_EQ(parse.error.rfind(c.error, 0), 0u) << parse.error;
            continue;
        }
        EXPECT_EQ(parse.error, "");
        EXPECT_EQ(parse.options.files, c.files);
        EXPECT_EQ(parse.options.showCommand, c.show);
        EXPECT_EQ(parse.options.start, c.start);
        EXPECT_EQ(parse.options.dumpDirectory, c.dump);
        EXPECT_EQ(parse.options.dumpAfter, c.after);
    }
}

// The interface language of one run: a code of the program's languages, as the usage lists them.
TEST(AppOptions, LanguageIsACodeOfTheProgramsLanguages) {
    // An empty language means that the command line chose none, while a null one means that the
    // option is refused. Codes match exactly, so "EN" and "en_US" fail although "en" is taken.
    const struct {
        std::vector<std::string> args;
        const char* language; // nullptr: refused
    } cases[] = {
        {{}, ""},
        {{"--language=en"}, "en"},
        {{"--language=ja", "a.Kvi"}, "ja"},
        {{"--language=fr"}, nullptr},
        {{"--language=EN"}, nullptr},
        {{"--language=en_US"}, nullptr},
        {{"--language="}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const CKAppParse parse = ParseAppOptions(c.args);
        if (!c.language) {
            // The message ends with the value as typed: "fr" for "--language=fr", and nothing
            // after the colon and space for "--language=". This reads the first argument, so a
            // refused row must begin with the language option.
            EXPECT_EQ(parse.error,
                      "--language takes ja, en: " + c.args[0].substr(std::string("--language=").size()));
            continue;
        }
        EXPECT_EQ(parse.error, "");
        EXPECT_EQ(parse.options.language, c.language);
    }
    EXPECT_NE(AppUsage().find("--language=CODE"), std::string::npos);
    EXPECT_NE(AppUsage().find("(ja, en, default the one chosen in"), std::string::npos) << AppUsage();
}

TEST(SystemValues, ComeFromTheDesktop) {
    // Each role gets a colour of its own, so two roles taken for one another would show up below.
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Base, QColor(1, 2, 3));
    palette.setColor(QPalette::ButtonText, QColor(4, 5, 6));
    palette.setColor(QPalette::Button, QColor(7, 8, 9));
    palette.setColor(QPalette::Dark, QColor(10, 11, 12));
    const QPalette previous = QApplication::palette();
    QApplication::setPalette(palette);
    SetSystemValuesFromDesktop();
    // The system values keep what they read, so the desktop's palette can go back before the
    // checks.
    QApplication::setPalette(previous);
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(1, 2, 3));
    EXPECT_EQ(GetSysColor(COLOR_BTNTEXT), RGB(4, 5, 6));
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(7, 8, 9));
    EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), RGB(10, 11, 12));
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), screen.width());
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), screen.height());
    // A new document takes its colours from them.
    CKSimulation simulation;
    EXPECT_EQ(simulation.leftColors.background, RGB(1, 2, 3));
    EXPECT_EQ(simulation.leftColors.markers[0].color, RGB(4, 5, 6));
    // The system values are shared by the whole process, and later tests must not see these
    // colours.
    ResetSystemValues();
}

class Startup : public AppTest {
protected:
    // A saved document with three bodies, and its text data.
    void MakeFiles() {
        Start();
        // Three bodies let a test recognise an imported text file by its count, since its document
        // does not carry the file's name.
        ActiveDocument().simulation.SetBodies(CKBodyList(3));
        // The answer must be queued before the command, which asks for the file name while Trigger
        // runs.
        fileAnswers.push_back(document);
        Trigger(ID_FILE_SAVE_AS);
        fileAnswers.push_back(textData);
        Trigger(ID_FILE_WRITE_TEXT);
        Stop();
    }

    std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (const auto& open : app->DocTemplate().Documents())
            titles.push_back(open->GetTitle());
        return titles;
    }

    // These are only paths inside the test's folder; the files exist once MakeFiles has run.
    const std::string document = PathOf("three.Kvi");
    const std::string textData = PathOf("three.Txt");
};

TEST_F(Startup, WithoutFilesANewDocumentAndAShownWindow) {
    Start();
    EXPECT_EQ(Titles(), std::vector<std::string>{"Kovi1"});
    EXPECT_TRUE(Frame().isVisible());
}

TEST_F(Startup, FilesOnTheCommandLineOpenOrAreImported) {
    MakeFiles();
    CKAppOptions options;
    options.files = {document, textData};
    Start(options);
    // The document keeps its file's name, while the text data goes into a new document with a
    // default title. That title is "Kovi1" because no empty document is made when files are given.
    EXPECT_EQ(Titles(), (std::vector<std::string>{"three.Kvi", "Kovi1"}));
    EXPECT_EQ(ActiveDocument().GetTitle(), "Kovi1");
    EXPECT_EQ(ActiveDocument().simulation.current.count, 3u);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Startup, AFileThatCannotBeOpenedEndsTheStartUp) {
    CKAppOptions options;
    options.files = {PathOf("missing.Kvi")};
    // The application is built step by step here because the result of InitInstance is what the
    // test needs, and it must be false.
    app = std::make_unique<CKApp>();
    ASSERT_TRUE(app->InitApplication());
    EXPECT_FALSE(app->InitInstance(options));
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(DocumentCount(), 0u);
    EXPECT_FALSE(Frame().isVisible());
}

TEST_F(Startup, DroppedFilesOpen) {
    MakeFiles();
    Start();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(document)),
                  QUrl::fromLocalFile(QString::fromStdString(textData))});
    // The event is sent directly, so its acceptance is checked by hand; Qt would send no drop to a
    // widget that refused the drag. Both events only point to the mime data, which must outlive
    // them.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Frame(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Frame(), &drop);
    // The run already had its empty "Kovi1", so the imported text becomes "Kovi2", unlike on the
    // command line.
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Kovi1", "three.Kvi", "Kovi2"}));
}

TEST_F(Startup, ASecondLaunchHandsItsFilesToTheRunningInstance) {
    MakeFiles();
    Start();
    std::atomic<bool> handedOver = false;
    // HandOver waits for the running instance, whose event loop is on this thread, so calling it
    // here would block both sides.
    std::thread secondLaunch(
        [&] { handedOver = CKInstanceChannel::HandOver({QString::fromStdString(document)}); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return DocumentCount() >= 2; }, kEventDeadlineMs));
    // The document can appear before HandOver has returned, so the flag is final only after the
    // join.
    secondLaunch.join();
    EXPECT_TRUE(handedOver);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Kovi1", "three.Kvi"}));
    EXPECT_EQ(ActiveDocument().GetTitle(), "three.Kvi");
}

// A name is handed over as its bytes, so one that is not UTF-8 opens by that name.
TEST_F(Startup, ASecondLaunchHandsOverANameThatIsNotUtf8) {
    MakeFiles();
    // The bytes FF and FE never occur in UTF-8, so a conversion through plain UTF-8 text would
    // lose this name.
    const std::string named = PathOf("") + "/x\xff\xfe.Kvi";
    std::filesystem::copy_file(document, named);
    Start();
    std::atomic<bool> handedOver = false;
    std::thread secondLaunch([&] { handedOver = CKInstanceChannel::HandOver({FromFileName(named)}); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return DocumentCount() >= 2; }, kEventDeadlineMs));
    secondLaunch.join();
    EXPECT_TRUE(handedOver);
    EXPECT_EQ(ActiveDocument().GetPathName(), named);
    std::filesystem::remove(named); // which the folder's own clean-up cannot name
}

TEST_F(Startup, WithoutARunningInstanceNothingIsHandedOver) {
    // Nobody listens yet, so this can run on the test's own thread, with a wait of 200
    // milliseconds.
    EXPECT_FALSE(CKInstanceChannel::HandOver({QString::fromStdString(document)}, 200));
    // What a program that ended without closing its socket leaves behind does not keep the next
    // one from listening.
    QFile leftOver(CKInstanceChannel::ServerName());
    // An ordinary file at the server's path stands for the socket left behind, and Start has to
    // listen in spite of it.
    ASSERT_TRUE(leftOver.open(QIODevice::WriteOnly));
    leftOver.close();
    Start();
    std::atomic<bool> handedOver = false;
    std::thread secondLaunch(
        [&] { handedOver = CKInstanceChannel::HandOver({QString::fromStdString(textData)}); });
    // The wait is for the flag and not for a document, because this test never writes three.Txt.
    // True means that the names were taken, not that they opened.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bool(handedOver); }, kEventDeadlineMs));
    secondLaunch.join();
    EXPECT_TRUE(handedOver);
}

// An instance that takes the connection but never answers (its event loop is stuck): the launch
// gives up after the hand-over time instead of waiting on it, and then starts on its own.
TEST_F(Startup, AnInstanceThatDoesNotAnswerDoesNotHoldUpANewLaunch) {
    MakeFiles();
    // This server shares the thread with HandOver below, so its events cannot run during the call
    // and the connection gets no answer.
    QLocalServer stuck;
    ASSERT_TRUE(stuck.listen(CKInstanceChannel::ServerName()));
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(CKInstanceChannel::HandOver({QString::fromStdString(document)}));
    // The limit is three times the hand-over time, which leaves room for a slow machine but still
    // catches an endless wait.
    EXPECT_LT(clock.elapsed(), 3 * CKInstanceChannel::kHandOverMilliseconds);
    // The stuck server is still listening at this point, and the start must succeed beside it.
    Start();
    EXPECT_EQ(DocumentCount(), 1u);
}

// One channel per user and display: the screen number of an X display names the same display.
TEST(InstanceChannel, IsScopedToTheDisplay) {
    // Only a screen number after the colon is cut, so "localhost:10.2" becomes "localhost:10"
    // while the dot in "host.example:0" stays. The platform decides which display counts: xcb
    // ignores the Wayland name, and wayland ignores the X one and falls back to "wayland-0" when
    // its own is empty. For offscreen the platform's name alone is the scope.
    const struct {
        const char* platform;
        const char* x11;
        const char* wayland;
        const char* scope;
    } cases[] = {
        {"xcb", ":1", "", ":1"},
        {"xcb", ":1.0", "wayland-1", ":1"},
        {"xcb", "localhost:10.2", "", "localhost:10"},
        {"xcb", "host.example:0", "", "host.example:0"},
        {"wayland", ":1", "wayland-1", "wayland:wayland-1"},
        {"wayland", "", "", "wayland:wayland-0"},
        {"offscreen", ":1", "", "offscreen"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CKInstanceChannel::DisplayScope(c.platform, c.x11, c.wayland).toStdString(), c.scope)
            << c.platform << " " << c.x11;
}

} // namespace
