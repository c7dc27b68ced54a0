// The window program as a user runs it, on the X server that the test runs under: a document made
// by the batch mode is opened, its run is started through the start command (--start), and the two
// views are read back from the screen before the run and after some drawing passes
// (--dump-views). The bodies must have moved, the left and right images must differ by the stereo
// disparity, and every pixel must be the one the batch mode draws for the same document, ticks and
// view size. Each dialog is opened through its command (--dump-dialog) and must be on the screen over
// the main window.
//
// The titles of the windows are read from the X server as a window manager reads them, the
// launches of a user on two displays (a second X server of the test's own) each show their own
// window, and without a display the program says so.
//
// The program is the built kovi, or the one named by KOVI_E2E_PROGRAM (the installed copy).
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/x_window.h"

#include <X11/Xlib.h>

namespace {

using Pixels = std::set<std::pair<int, int>>; // (x, y) of every pixel that is not the background

Pixels MarkedPixels(const QImage& image) {
    Pixels marked;
    const QRgb background = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                marked.insert({x, y});
    return marked;
}

// The x positions of the marked pixels of each row.
std::map<int, std::set<int>> Rows(const Pixels& pixels) {
    std::map<int, std::set<int>> rows;
    for (const auto& [x, y] : pixels)
        rows[y].insert(x);
    return rows;
}

// Empty when the images are equal, else where they first differ.
std::string Difference(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return "sizes differ";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return "pixel " + std::to_string(x) + "," + std::to_string(y) + " differs";
    return {};
}

// Whether `part` is in `whole`, pixel for pixel, with its top left corner at (left, top).
bool ContainsAt(const QImage& whole, const QImage& part, int left, int top) {
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
            if (whole.pixel(left + x, top + y) != part.pixel(x, y))
                return false;
    return true;
}

// Where `part` first stands in `whole`, pixel for pixel. Only the places where the part's first
// marked pixel matches are compared in full.
std::optional<QPoint> Find(const QImage& whole, const QImage& part) {
    const Pixels marked = MarkedPixels(part);
    if (marked.empty())
        return std::nullopt;
    const auto [mx, my] = *marked.begin();
    const QRgb mark = part.pixel(mx, my);
    for (int top = 0; top + part.height() <= whole.height(); ++top)
        for (int left = 0; left + part.width() <= whole.width(); ++left)
            if (whole.pixel(left + mx, top + my) == mark && ContainsAt(whole, part, left, top))
                return QPoint(left, top);
    return std::nullopt;
}

// Each pixel as a 2 x 2 block.
QImage Doubled(const QImage& image) {
    QImage doubled(image.width() * 2, image.height() * 2, QImage::Format_RGB32);
    for (int y = 0; y < doubled.height(); ++y)
        for (int x = 0; x < doubled.width(); ++x)
            doubled.setPixel(x, y, image.pixel(x / 2, y / 2));
    return doubled;
}

bool Contains(const QImage& whole, const QImage& part) {
    for (int top = 0; top + part.height() <= whole.height(); ++top)
        for (int left = 0; left + part.width() <= whole.width(); ++left)
            if (ContainsAt(whole, part, left, top))
                return true;
    return false;
}

constexpr int kWaitMilliseconds = 60000;
constexpr int kPollMilliseconds = 20;
// A run whose window shows the same picture for this long has stopped drawing.
constexpr int kStalledMilliseconds = 10000;
// How often the picture of a run is read back (a whole window each time).
constexpr int kLookMilliseconds = 250;

// A connection to an X server, closed at the end.
struct XConnection {
    explicit XConnection(const QByteArray& name) : display(OpenDisplay(name.constData())) {}
    ~XConnection() {
        if (display)
            XCloseDisplay(display);
    }
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    // The process's top-level windows that are on the screen.
    std::vector<Window> Windows(qint64 pid) const {
        std::vector<Window> windows;
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
            return windows;
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes attributes{};
            if (ProcessOf(display, children[i]) == pid &&
                XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable)
                windows.push_back(children[i]);
        }
        if (children)
            XFree(children);
        return windows;
    }

    // The titles of those windows (or of its dialogs only), as the X server holds them.
    std::vector<XTitle> Titles(qint64 pid, bool dialogsOnly = false) const {
        std::vector<XTitle> titles;
        for (const Window window : Windows(pid))
            if (!dialogsOnly || IsDialog(display, window))
                titles.push_back(TitleOf(display, window));
        return titles;
    }

    // What the process's main window shows; nullopt while it shows nothing.
    std::optional<std::size_t> Picture(qint64 pid) const {
        for (const Window window : Windows(pid))
            if (!IsDialog(display, window))
                return PictureOf(display, window);
        return std::nullopt;
    }

    // Waits until the process shows exactly one window with the title.
    bool Shows(qint64 pid, const std::string& title) const {
        const QDeadlineTimer deadline(kWaitMilliseconds);
        while (!deadline.hasExpired()) {
            if (Titles(pid) == std::vector<XTitle>{{title, title}})
                return true;
            QThread::msleep(kPollMilliseconds);
        }
        return false;
    }

    Display* display;
};

// An X server of the test's own, on the first free display.
class XServer {
public:
    XServer() {
        server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "640x480x24", "-nolisten", "tcp"});
        QByteArray number;
        while (!number.contains('\n') && server.waitForReadyRead(kWaitMilliseconds))
            number += server.readAllStandardOutput();
        if (!number.trimmed().isEmpty())
            name = ":" + number.trimmed();
    }
    ~XServer() {
        server.terminate();
        if (!server.waitForFinished(5000))
            server.kill();
        server.waitForFinished();
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    QByteArray name; // empty when the server did not start

private:
    QProcess server;
};

// What a launch does before it ends by itself.
struct LaunchPlan {
    bool opensADialog = false; // --dump-dialog
    bool runs = false;         // --start: its window shows a run until the last dump
};

class WindowProgram : public testing::Test {
protected:
    WindowProgram() {
        QDir(folder.path()).mkdir("run");
        QFile::setPermissions(Path("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString Path(const QString& name) const { return folder.filePath(name); }

    // kovi's environment: its own settings and runtime folders, on the display the test runs under.
    QProcessEnvironment Environment(const std::map<QString, QString>& extraEnvironment = {}) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : extraEnvironment)
            environment.insert(name, value);
        environment.insert("KOVI_REGISTRY_FILE", Path("registry.txt"));
        environment.insert("XDG_RUNTIME_DIR", Path("run"));
        environment.insert("XDG_CONFIG_HOME", Path("config"));
        environment.remove("QT_QPA_PLATFORM");
        // The desktop libraries that Qt loads on X11 (the message bus among them) keep buffers to the
        // end of the process, and not always with a stack that a suppression can name; the program's
        // own memory is checked for leaks by the unit tests, so this child runs without the check.
        environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":detect_leaks=0");
        return environment;
    }

    // Starts kovi without waiting for it; it is killed at the end of the test.
    QProcess& Launch(const QStringList& args, const QProcessEnvironment& environment) {
        auto& kovi = *launched.emplace_back(std::make_unique<QProcess>());
        kovi.setProcessEnvironment(environment);
        kovi.setProcessChannelMode(QProcess::ForwardedChannels);
        kovi.start(qEnvironmentVariable("KOVI_E2E_PROGRAM", KOVI_PROGRAM), args);
        EXPECT_TRUE(kovi.waitForStarted());
        return kovi;
    }

    // The exit status of a kovi that was started, or -1 when it does not end by itself: it is killed
    // with a failure that says why as soon as it waits in a dialog it was not to open (a message box
    // waiting for an answer), when its run has drawn nothing for kStalledMilliseconds, or at the
    // latest after kWaitMilliseconds.
    static int ExitStatus(QProcess& kovi, LaunchPlan plan = {}) {
        const XConnection x(qgetenv("DISPLAY"));
        const QDeadlineTimer deadline(kWaitMilliseconds);
        std::optional<std::size_t> picture;
        QElapsedTimer still;
        QElapsedTimer looked;
        while (!kovi.waitForFinished(kPollMilliseconds)) {
            std::string failure;
            if (x.display && !plan.opensADialog) {
                if (const std::vector<XTitle> dialogs = x.Titles(kovi.processId(), true); !dialogs.empty())
                    failure = "kovi waits in a dialog: " + testing::PrintToString(dialogs);
            }
            if (x.display && plan.runs && failure.empty() &&
                (!looked.isValid() || looked.elapsed() >= kLookMilliseconds)) {
                looked.start();
                const std::optional<std::size_t> shown = x.Picture(kovi.processId());
                if (shown != picture) {
                    picture = shown;
                    still.start();
                } else if (picture && still.elapsed() >= kStalledMilliseconds) {
                    failure = "kovi's window has shown the same picture for " +
                              std::to_string(kStalledMilliseconds / 1000) + " s of its run";
                }
            }
            if (failure.empty() && deadline.hasExpired())
                failure = "kovi did not end within " + std::to_string(kWaitMilliseconds / 1000) + " s";
            if (!failure.empty()) {
                ADD_FAILURE() << failure;
                kovi.kill();
                kovi.waitForFinished();
                return -1;
            }
        }
        return kovi.exitStatus() == QProcess::NormalExit ? kovi.exitCode() : -1;
    }

    // Runs kovi to its end; the exit status, or -1 when it did not end by itself.
    int Kovi(const QStringList& args, const std::map<QString, QString>& extraEnvironment = {}) {
        const LaunchPlan plan{!args.filter("--dump-dialog=").isEmpty(), args.contains("--start")};
        return ExitStatus(Launch(args, Environment(extraEnvironment)), plan);
    }

    ~WindowProgram() override {
        for (const auto& kovi : launched)
            if (kovi->state() != QProcess::NotRunning) {
                kovi->kill();
                kovi->waitForFinished();
            }
    }

    QImage Load(const QString& name) {
        QImage image(Path(name));
        EXPECT_FALSE(image.isNull()) << name.toStdString();
        return image.convertToFormat(QImage::Format_RGB32);
    }

    // The batch mode's picture of both views after `ticks` timer messages, split into its halves.
    std::pair<QImage, QImage> BatchViews(const QString& document, int ticks, QSize size) {
        const QString png = Path(QString("batch-%1.png").arg(ticks));
        EXPECT_EQ(Kovi({"--batch", document, "--ticks", QString::number(ticks), "--size",
                        QString("%1x%2").arg(size.width()).arg(size.height()), "--png", png}),
                  0);
        const QImage both = QImage(png).convertToFormat(QImage::Format_RGB32);
        return {both.copy(0, 0, size.width(), size.height()),
                both.copy(size.width(), 0, size.width(), size.height())};
    }

    // The settings file with the viewing mode chosen.
    void ChooseViewing(const char* mode) {
        QFile file(Path("registry.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("[HKEY_CURRENT_USER\\Software\\Tavren\\Kovi\\Viewing]\n\"Stereo Mode\"=\"") +
                   mode + "\"\n");
    }

    QTemporaryDir folder;
    std::vector<std::unique_ptr<QProcess>> launched;
};

TEST_F(WindowProgram, RunsADocumentAndShowsItAsAStereoPair) {
    constexpr int kPasses = 2;
    const QString document = Path("x.Kvi");
    ASSERT_EQ(Kovi({"--batch", "--random", "5", "--seed", "3", "--out", document}), 0);
    ASSERT_EQ(
        Kovi({"--start", "--dump-views=" + Path("views"), QString("--dump-after=%1").arg(kPasses), document}),
        0);

    const QImage left0 = Load("views/left-0.png");
    const QImage right0 = Load("views/right-0.png");
    const QImage left = Load(QString("views/left-%1.png").arg(kPasses));
    const QImage right = Load(QString("views/right-%1.png").arg(kPasses));
    ASSERT_FALSE(left.isNull() || right.isNull() || left0.isNull() || right0.isNull());
    ASSERT_EQ(left.size(), right.size()) << "the panes are equal halves";
    ASSERT_GT(left.width(), 100);

    // The bodies moved.
    const Pixels before = MarkedPixels(left0);
    const Pixels after = MarkedPixels(left);
    ASSERT_FALSE(before.empty());
    ASSERT_FALSE(after.empty());
    EXPECT_NE(before, after);

    // The two eyes see the same rows and different columns: a horizontal disparity.
    const auto leftRows = Rows(after);
    const auto rightRows = Rows(MarkedPixels(right));
    int shared = 0;
    for (const auto& [y, xs] : rightRows) {
        if (!leftRows.count(y))
            continue;
        ++shared;
        EXPECT_NE(xs, leftRows.at(y)) << "row " << y;
    }
    EXPECT_GT(shared, 0);

    // Pixel for pixel what the batch mode draws.
    const auto [batchLeft0, batchRight0] = BatchViews(document, 0, left.size());
    EXPECT_EQ(Difference(left0, batchLeft0), "");
    EXPECT_EQ(Difference(right0, batchRight0), "");
    const auto [batchLeft, batchRight] = BatchViews(document, kPasses, left.size());
    EXPECT_EQ(Difference(left, batchLeft), "");
    EXPECT_EQ(Difference(right, batchRight), "");
}

TEST_F(WindowProgram, DrawsTheBatchModesSettingsAndFramesAsTheWindowDoes) {
    // Trails, the centre of mass, the fixed display, a background colour, two messages per drawing
    // pass and a fitted world, given by the batch mode's options and saved with the document.
    constexpr int kPasses = 3;
    const QString document = Path("set.Kvi");
    ASSERT_EQ(
        Kovi({"--batch", "--random", "6",     "--seed",       "5",      "--position",       "3", "--trail",
              "--com",   "--fixed",  "com",   "--background", "203040", "--ticks-per-draw", "2", "--fit",
              "--size",  "400x300",  "--out", document}),
        0);
    ASSERT_EQ(
        Kovi({"--start", "--dump-views=" + Path("views"), QString("--dump-after=%1").arg(kPasses), document}),
        0);
    const QImage left = Load(QString("views/left-%1.png").arg(kPasses));
    ASSERT_FALSE(left.isNull());
    EXPECT_EQ(left.pixel(0, 0), qRgb(0x20, 0x30, 0x40));

    // The frames of the run that the window made, before the first message and after every drawing pass.
    const QString size = QString("%1x%2").arg(left.width()).arg(left.height());
    ASSERT_EQ(Kovi({"--batch", document, "--ticks", QString::number(2 * kPasses), "--every", "2", "--size",
                    size, "--frames", Path("frames")}),
              0);
    for (const int pass : {0, kPasses}) {
        SCOPED_TRACE(pass);
        const QImage frame = Load(QString("frames/frame-%1.png").arg(pass, 5, 10, QChar('0')));
        EXPECT_EQ(Difference(Load(QString("views/left-%1.png").arg(pass)),
                             frame.copy(0, 0, left.width(), left.height())),
                  "");
        EXPECT_EQ(Difference(Load(QString("views/right-%1.png").arg(pass)),
                             frame.copy(left.width(), 0, left.width(), left.height())),
                  "");
    }
}

TEST_F(WindowProgram, OpensEachDialogThroughItsCommandOverTheMainWindow) {
    const QString document = Path("x.Kvi");
    ASSERT_EQ(Kovi({"--batch", "--random", "5", "--seed", "3", "--out", document}), 0);
    // The dialogs of the program's dialog table: the range that its help gives --dump-dialog.
    QProcess help;
    help.setProcessEnvironment(Environment({}));
    help.start(qEnvironmentVariable("KOVI_E2E_PROGRAM", KOVI_PROGRAM), {"--help"});
    ASSERT_TRUE(help.waitForFinished(kWaitMilliseconds));
    const QString usage = QString::fromUtf8(help.readAllStandardOutput()).simplified();
    const QRegularExpressionMatch range =
        QRegularExpression(R"(--dump-dialog=ID .* cancel it and quit \((\d+) to (\d+)\))").match(usage);
    ASSERT_TRUE(range.hasMatch()) << usage.toStdString();
    const int first = range.captured(1).toInt();
    const int last = range.captured(2).toInt();
    EXPECT_EQ(first, 200);
    for (int id = first; id <= last; ++id) {
        SCOPED_TRACE(id);
        const QString dumps = QString("dialog-%1").arg(id);
        ASSERT_EQ(Kovi({"--dump-views=" + Path(dumps), QString("--dump-dialog=%1").arg(id), document}), 0);
        const QImage window = Load(dumps + "/window-0.png");
        const QImage dialog = Load(QString("%1/dialog-%2.png").arg(dumps).arg(id));
        const QImage over = Load(QString("%1/dialog-%2-window.png").arg(dumps).arg(id));
        ASSERT_EQ(over.size(), window.size());
        ASSERT_LT(dialog.width(), window.width());
        ASSERT_LT(dialog.height(), window.height());
        EXPECT_NE(Difference(over, window), "") << "the dialog covers part of the window";
        EXPECT_TRUE(Contains(over, dialog)) << "the window shows the dialog as it was written";
    }
}

TEST_F(WindowProgram, WritesTheEnergyGraphOfARunAfterItsViews) {
    constexpr int kPasses = 3;
    const QString document = Path("x.Kvi");
    ASSERT_EQ(Kovi({"--batch", "--random", "5", "--seed", "3", "--out", document}), 0);
    ASSERT_EQ(Kovi({"--start", "--dump-views=" + Path("views"), QString("--dump-after=%1").arg(kPasses),
                    "--dump-graph", document}),
              0);
    const QImage graph = Load(QString("views/graph-%1.png").arg(kPasses));
    ASSERT_FALSE(graph.isNull());
    EXPECT_GT(graph.width(), 100);
    EXPECT_GT(graph.height(), 100);
    // A chart: more than the background and a few colours.
    std::set<QRgb> colours;
    for (int y = 0; y < graph.height(); y += 4)
        for (int x = 0; x < graph.width(); x += 4)
            colours.insert(graph.pixel(x, y));
    EXPECT_GT(colours.size(), 4u);
    EXPECT_FALSE(Load(QString("views/window-%1.png").arg(kPasses)).isNull());
}

TEST_F(WindowProgram, ShowsEachViewPixelAsASharpBlockOnADisplayScaledTwice) {
    const QString document = Path("x.Kvi");
    ASSERT_EQ(Kovi({"--batch", "--random", "5", "--seed", "3", "--out", document}), 0);
    ASSERT_EQ(Kovi({"--dump-views=" + Path("views"), document}, {{"QT_SCALE_FACTOR", "2"}}), 0);
    const QImage left = Load("views/left-0.png");
    const QImage right = Load("views/right-0.png");
    ASSERT_GT(left.width(), 100);
    ASSERT_EQ(left.width() % 2, 0) << "the screen's pixels of a pane";
    ASSERT_EQ(left.height() % 2, 0);
    const auto [batchLeft, batchRight] = BatchViews(document, 0, left.size() / 2);
    ASSERT_FALSE(MarkedPixels(batchLeft).empty());
    EXPECT_EQ(Difference(left, Doubled(batchLeft)), "");
    EXPECT_EQ(Difference(right, Doubled(batchRight)), "");
}

TEST_F(WindowProgram, ShowsTheParallelViewsCrossedOrAsOneAnaglyph) {
    constexpr int kPasses = 2;
    const QString document = Path("x.Kvi");
    ASSERT_EQ(Kovi({"--batch", "--random", "5", "--seed", "3", "--out", document}), 0);
    const QStringList run = {"--start", QString("--dump-after=%1").arg(kPasses), document};
    const QString last = QString("-%1.png").arg(kPasses);

    // Cross: the same views as in a parallel window, the right eye's on the left.
    ChooseViewing("cross");
    ASSERT_EQ(Kovi(QStringList{"--dump-views=" + Path("cross")} + run), 0);
    const QImage left = Load("cross/left" + last);
    const QImage right = Load("cross/right" + last);
    const auto [batchLeft, batchRight] = BatchViews(document, kPasses, left.size());
    EXPECT_EQ(Difference(left, batchLeft), "");
    EXPECT_EQ(Difference(right, batchRight), "");
    const QImage window = Load("cross/window" + last);
    const std::optional<QPoint> leftAt = Find(window, left);
    const std::optional<QPoint> rightAt = Find(window, right);
    ASSERT_TRUE(leftAt && rightAt);
    EXPECT_EQ(leftAt->y(), rightAt->y());
    EXPECT_LT(rightAt->x(), leftAt->x());

    // Anaglyph: both eyes' views at the whole window's size, shown as one picture of them.
    ChooseViewing("anaglyph");
    ASSERT_EQ(Kovi(QStringList{"--dump-views=" + Path("anaglyph")} + run), 0);
    const QImage leftView = Load("anaglyph/left" + last);
    const QImage shown = Load("anaglyph/anaglyph" + last);
    ASSERT_EQ(shown.size(), leftView.size());
    ASSERT_GT(shown.width(), left.width() * 2) << "one picture as wide as both panes";
    const auto [wholeLeft, wholeRight] = BatchViews(document, kPasses, shown.size());
    EXPECT_EQ(Difference(leftView, wholeLeft), "");
    EXPECT_EQ(Difference(Load("anaglyph/right" + last), wholeRight), "");
    const auto luminance = [](QRgb p) {
        return (299 * qRed(p) + 587 * qGreen(p) + 114 * qBlue(p) + 500) / 1000;
    };
    QImage composed(shown.size(), QImage::Format_RGB32);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const int cyan = luminance(wholeRight.pixel(x, y));
            composed.setPixel(x, y, qRgb(luminance(wholeLeft.pixel(x, y)), cyan, cyan));
        }
    EXPECT_EQ(Difference(shown, composed), "");
    const QString png = Path("batch-anaglyph.png");
    ASSERT_EQ(
        Kovi({"--batch", document, "--ticks", QString::number(kPasses), "--size",
              QString("%1x%2").arg(shown.width()).arg(shown.height()), "--stereo", "anaglyph", "--png", png}),
        0);
    EXPECT_EQ(Difference(shown, QImage(png).convertToFormat(QImage::Format_RGB32)), "");
}

TEST_F(WindowProgram, AnswersUsageQuestionsWithoutAWindow) {
    EXPECT_EQ(Kovi({"--help"}), 0);
    for (const char* wrong : {"--show=sideways", "--no-such-option"}) {
        SCOPED_TRACE(wrong);
        QProcess kovi;
        kovi.setProcessEnvironment(Environment());
        kovi.start(qEnvironmentVariable("KOVI_E2E_PROGRAM", KOVI_PROGRAM), {QString(wrong)});
        EXPECT_EQ(ExitStatus(kovi), 2);
        // One line: the reason and where the options are listed, not the whole list.
        const QString said = QString::fromUtf8(kovi.readAllStandardError());
        EXPECT_TRUE(said.startsWith("kovi: ")) << said.toStdString();
        EXPECT_EQ(said.count('\n'), 1) << said.toStdString();
        EXPECT_TRUE(said.contains("kovi --help")) << said.toStdString();
    }
}

// One user on two displays: each launch shows its own window on its own display; a launch on the
// first display again hands its file to the instance there. The titles are exactly the program's.
TEST_F(WindowProgram, ShowsAWindowOfItsOwnOnEachDisplay) {
    const XServer second;
    ASSERT_FALSE(second.name.isEmpty()) << "no second X server";
    const XConnection first(qgetenv("DISPLAY"));
    const XConnection other(second.name);
    ASSERT_TRUE(first.display && other.display);
    const QString document = Path("x.Kvi");
    const QString another = Path("y.Kvi");
    ASSERT_EQ(Kovi({"--batch", "--out", document}), 0);
    ASSERT_EQ(Kovi({"--batch", "--out", another}), 0);

    QProcess& onFirst = Launch({}, Environment());
    ASSERT_TRUE(first.Shows(onFirst.processId(), "Kovi - Kovi1"))
        << testing::PrintToString(first.Titles(onFirst.processId()));

    QProcessEnvironment secondDisplay = Environment();
    secondDisplay.insert("DISPLAY", QString::fromLatin1(second.name));
    QProcess& onSecond = Launch({document}, secondDisplay);
    EXPECT_TRUE(other.Shows(onSecond.processId(), "Kovi - x.Kvi"));
    EXPECT_EQ(onSecond.state(), QProcess::Running);

    QProcess& handingOver = Launch({another}, Environment());
    EXPECT_EQ(ExitStatus(handingOver), 0);
    EXPECT_TRUE(first.Shows(onFirst.processId(), "Kovi - y.Kvi"));
    EXPECT_EQ(other.Titles(onSecond.processId()), (std::vector<XTitle>{{"Kovi - x.Kvi", "Kovi - x.Kvi"}}));
}

// The usage is listed without a display, under either of its names, and a "--help" after "--" is a
// file like any other.
TEST_F(WindowProgram, ListsItsOptionsWithoutADisplay) {
    QProcessEnvironment environment = Environment();
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("DISPLAY");
    const struct {
        QStringList args;
        int status;
    } cases[] = {{{"--help"}, 0}, {{"-h"}, 0}, {{Path("x.Kvi"), "-h"}, 0}, {{"--", "--help"}, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        QProcess kovi;
        kovi.setProcessEnvironment(environment);
        kovi.start(qEnvironmentVariable("KOVI_E2E_PROGRAM", KOVI_PROGRAM), c.args);
        ASSERT_TRUE(kovi.waitForFinished(kWaitMilliseconds));
        EXPECT_EQ(kovi.exitCode(), c.status);
        EXPECT_EQ(kovi.readAllStandardOutput().startsWith("Usage: kovi "), c.status == 0);
    }
}

TEST_F(WindowProgram, WithoutADisplaySaysSoInOneLine) {
    for (const char* display : {"", ":4095"}) {
        SCOPED_TRACE(display);
        QProcessEnvironment environment = Environment();
        environment.remove("WAYLAND_DISPLAY");
        if (*display)
            environment.insert("DISPLAY", display);
        else
            environment.remove("DISPLAY");
        QProcess kovi;
        kovi.setProcessEnvironment(environment);
        kovi.start(qEnvironmentVariable("KOVI_E2E_PROGRAM", KOVI_PROGRAM), {Path("x.Kvi")});
        ASSERT_TRUE(kovi.waitForFinished(kWaitMilliseconds));
        EXPECT_EQ(kovi.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(kovi.exitCode(), 1);
        const QByteArray said = kovi.readAllStandardError();
        EXPECT_EQ(said.count('\n'), 1) << said.toStdString();
        EXPECT_TRUE(said.startsWith("kovi: ")) << said.toStdString();
        EXPECT_TRUE(said.contains("--batch")) << said.toStdString();
    }
}

} // namespace
