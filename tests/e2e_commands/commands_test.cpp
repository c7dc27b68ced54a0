// The document commands as a user meets them on a real screen: the window program is started in this
// process on the X server the test runs under, and everything is done through its menu bar (the
// pop-up clicked open, the item clicked), its dialogs (fields typed into, buttons clicked) and Qt's
// own file dialogs (the path typed, the accept button clicked). The checks read the state that the
// commands left: the document's bodies and colours, the registry store, the exported file, and the
// pixels of both views, both as the views keep them and as the X server shows them.
//
// The story: random bodies in black, trails switched on, a run started; a text export while the run
// goes on (it must go on under the file dialog and after it); then a pause and the import of that
// file, which must bring back the exported bodies and repaint the views without their trails.
#include "platform/qt/dialog.h"
#include "res/framework_ids.h"
#include "res/resource_ids.h"
#include "tests/platform/qt/support/recorders.h"
#include "tests/platform/qt/support/registry_sandbox.h"
#include "tests/ui/dialogs/dialog_driver.h"
#include "ui/app/app.h"
#include "ui/app/app_options.h"
#include "ui/app/system_values.h"
#include "ui/app/window_system.h"
#include "ui/frames/child_frame.h"
#include "ui/frames/main_frame.h"
#include "ui/settings/registry_key.h"
#include "ui/settings/registry_names.h"
#include "ui/views/view.h"
#include "window_document/document.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/x_window.h"

#include <X11/Xlib.h>

namespace {

using namespace res;

// Generous: a loaded machine or a sanitizer build is many times slower than a desktop. Only waits
// for something still to come use it; a wrong picture fails once the screen has stood still.
constexpr int kTimeoutMilliseconds = 60000;
constexpr int kPollMilliseconds = 20;
// What the screen shows has not changed for this long: nothing more is coming.
constexpr int kSettledMilliseconds = 1000;
// A run whose clock has not moved for this long has stopped.
constexpr int kStalledMilliseconds = 10000;
constexpr UINT kBodies = 12;
// Pixels of one dot (2 x 2).
constexpr std::size_t kDotPixels = 4;
constexpr COLORREF kBlack = RGB(0, 0, 0);
// The text data file keeps five decimals ("%#.5f"): a value read back is within half a unit of
// the fifth decimal of the value written.
constexpr double kFileResolution = 0.5e-5 + 1e-9;
// Timer messages that the run must get under the file dialog and after the export.
constexpr double kTicksWanted = 10;

using Pixels = std::set<std::pair<int, int>>; // (x, y) of every pixel that is not the background

Pixels Marked(const CPixelImage& image, COLORREF background) {
    Pixels marked;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.GetPixel(x, y) != background)
                marked.insert({x, y});
    return marked;
}

COLORREF ColorOf(QRgb pixel) {
    return RGB(BYTE(qRed(pixel)), BYTE(qGreen(pixel)), BYTE(qBlue(pixel)));
}

Pixels Marked(const QImage& image, COLORREF background) {
    Pixels marked;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (ColorOf(image.pixel(x, y)) != background)
                marked.insert({x, y});
    return marked;
}

// The widget as the X server shows it, read back from the screen; null when it cannot be read.
QImage FromScreen(QWidget& widget) {
    QWidget* window = widget.window();
    QScreen* screen = window->screen();
    if (!screen)
        return {};
    const QPoint origin = widget.mapTo(window, QPoint(0, 0));
    const QImage shot =
        screen->grabWindow(window->winId(), origin.x(), origin.y(), widget.width(), widget.height())
            .toImage();
    return shot.size() == widget.size() ? shot : QImage();
}

// Empty when the screen's picture is the view's pixels exactly; otherwise how it differs.
std::string Difference(const QImage& shot, const CPixelImage& pixels) {
    if (shot.isNull())
        return "the screen cannot be read";
    if (shot.width() != pixels.Width() || shot.height() != pixels.Height())
        return "the screen shows " + std::to_string(shot.width()) + "x" + std::to_string(shot.height()) +
               " pixels, the view has " + std::to_string(pixels.Width()) + "x" +
               std::to_string(pixels.Height());
    int differing = 0;
    std::string first;
    for (int y = 0; y < pixels.Height(); ++y)
        for (int x = 0; x < pixels.Width(); ++x) {
            const COLORREF shown = ColorOf(shot.pixel(x, y));
            if (shown == pixels.GetPixel(x, y))
                continue;
            if (differing++ == 0) {
                char text[80];
                std::snprintf(text, sizeof text, "pixel %d,%d is %06X on the screen, %06X in the view", x, y,
                              unsigned(shown), unsigned(pixels.GetPixel(x, y)));
                first = text;
            }
        }
    return differing == 0 ? std::string() : std::to_string(differing) + " pixels differ; " + first;
}

// How the screen differs from the view once it shows the view's pixels (empty) or has stood still.
std::string ScreenDifference(CKView& view) {
    QImage last;
    QElapsedTimer still;
    still.start();
    const QDeadlineTimer deadline(kTimeoutMilliseconds);
    for (;;) {
        const QImage shot = FromScreen(view);
        const std::string difference = Difference(shot, view.Pixels());
        if (difference.empty())
            return difference;
        if (shot != last) {
            last = shot;
            still.restart();
        } else if (still.elapsed() >= kSettledMilliseconds || deadline.hasExpired()) {
            return difference;
        }
        QTest::qWait(kPollMilliseconds);
    }
}

template <typename Pick> QAction* FindByText(const QList<QAction*>& actions, const QString& text, Pick pick) {
    const auto found = std::find_if(actions.begin(), actions.end(),
                                    [&](QAction* action) { return pick(action) && action->text() == text; });
    return found == actions.end() ? nullptr : *found;
}

std::vector<CKBody> Bodies(const CKBodyList& list) {
    return std::vector<CKBody>(list.bodies.get(), list.bodies.get() + list.count);
}

// The largest difference of a mass, density, position or velocity component.
double LargestDifference(const std::vector<CKBody>& a, const std::vector<CKBody>& b) {
    double largest = 0.0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        const double values[][2] = {
            {a[i].mass.value, b[i].mass.value}, {a[i].density.value, b[i].density.value},
            {a[i].position.x, b[i].position.x}, {a[i].position.y, b[i].position.y},
            {a[i].position.z, b[i].position.z}, {a[i].velocity.x, b[i].velocity.x},
            {a[i].velocity.y, b[i].velocity.y}, {a[i].velocity.z, b[i].velocity.z},
        };
        for (const auto& [x, y] : values)
            largest = std::max(largest, std::abs(x - y));
    }
    return largest;
}

// The first line of the file that is not a comment: the body count of a text data file.
QByteArray FirstDataLine(const QByteArray& text) {
    for (const QByteArray& line : text.split('\n')) {
        const QByteArray item = line.trimmed();
        if (!item.isEmpty() && !item.startsWith('#'))
            return item;
    }
    return {};
}

class DocumentCommandsOnScreen : public testing::Test {
protected:
    DocumentCommandsOnScreen()
        : previousRuntime(qgetenv("XDG_RUNTIME_DIR")), previousConfig(qgetenv("XDG_CONFIG_HOME")) {
        // Runtime and settings directories of the test's own, so that no other running Kovi is reached.
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    }

    ~DocumentCommandsOnScreen() override {
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qputenv("XDG_RUNTIME_DIR", previousRuntime);
        qputenv("XDG_CONFIG_HOME", previousConfig);
    }

    // The program starts as the window program does: the desktop's system values, then the
    // application with a new document, shown on the screen.
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        NameApplication();
        SetSystemValuesFromDesktop();
        app = std::make_unique<CKApp>();
        ASSERT_TRUE(app->InitApplication());
        ASSERT_TRUE(app->InitInstance(CKAppOptions{}));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame(), kTimeoutMilliseconds));
        // Without a window manager nothing activates a new window: the user clicks into it.
        Frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame(), kTimeoutMilliseconds));
        document = Frame().ActiveDocument();
        ASSERT_NE(document, nullptr);
        CKChildFrame* child = Frame().ActiveChildFrame();
        ASSERT_NE(child, nullptr);
        views = {child->Pane(0), child->Pane(1)};
        for (CKView* view : views) {
            ASSERT_NE(view, nullptr);
            ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible() && view->Pixels().Width() > 0; },
                                        kTimeoutMilliseconds));
        }
    }

    CKMainFrame& Frame() { return *app->MainFrame(); }
    CKSimulation& Simulation() { return document->simulation; }
    // Timer messages of the run so far: the clock in unit times.
    double Ticks() { return Simulation().current.time / Simulation().current.unitTime; }
    // Waits until the run has had `ticks` timer messages; false when its clock stops first.
    bool RunReaches(double ticks) {
        double seen = Ticks();
        QElapsedTimer still;
        still.start();
        return QTest::qWaitFor(
                   [&] {
                       if (Ticks() != seen) {
                           seen = Ticks();
                           still.restart();
                       }
                       return Ticks() >= ticks || still.elapsed() >= kStalledMilliseconds;
                   },
                   kTimeoutMilliseconds) &&
               Ticks() >= ticks;
    }
    COLORREF Background() { return Simulation().leftColors.background; }
    Pixels MarkedInView(int column) { return Marked(views[column]->Pixels(), Background()); }
    Pixels MarkedOnScreen(int column) { return Marked(FromScreen(*views[column]), Background()); }
    std::size_t DrawnMarkers() {
        return Simulation().current.count + (Simulation().drawCenterOfMass ? 1 : 0);
    }

    // Clicks the pop-up open in the menu bar, then clicks its item; both found by their texts. The
    // item must be the action of the command id and enabled when the menu shows.
    void ChooseMenuItem(const QString& popupText, const QString& itemText, UINT id) {
        QMenuBar* bar = Frame().menuBar();
        QAction* popup =
            FindByText(bar->actions(), popupText, [](QAction* a) { return a->menu() != nullptr; });
        ASSERT_NE(popup, nullptr) << popupText.toStdString();
        QMenu* menu = popup->menu();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(popup).center());
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, kTimeoutMilliseconds))
            << popupText.toStdString() << " did not open";
        QAction* item = FindByText(menu->actions(), itemText, [](QAction* a) { return !a->isSeparator(); });
        if (!item || !item->isEnabled())
            menu->hide();
        ASSERT_NE(item, nullptr) << itemText.toStdString();
        EXPECT_EQ(item, Frame().Action(id)) << itemText.toStdString();
        ASSERT_TRUE(item->isEnabled()) << itemText.toStdString();
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
    }

    // Runs open, which opens a modal window and returns once it has closed, and hands the window to
    // act as soon as it is the active modal widget. A window that act leaves open is closed with a
    // failure, so that a failing step cannot hang the test.
    static void WithModal(const std::function<void()>& open, const std::function<void(QWidget&)>& act) {
        bool acted = false;
        QTimer poll;
        poll.setInterval(kPollMilliseconds);
        QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
            const QPointer<QWidget> modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            poll.stop();
            acted = true;
            act(*modal);
            if (modal && modal->isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                if (auto* dialog = qobject_cast<QDialog*>(modal.data()))
                    dialog->reject();
                else
                    modal->close();
            }
        });
        poll.start();
        open();
        poll.stop();
        EXPECT_TRUE(acted) << "no dialog opened";
    }

    // Types the path into the file dialog's name field (unless it is empty: the name offered is
    // taken) and clicks its accept button.
    static void ChooseFile(QFileDialog& dialog, const QString& path,
                           QDialogButtonBox::StandardButton accept) {
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        if (!path.isEmpty()) {
            QTest::mouseClick(name, Qt::LeftButton, Qt::NoModifier, name->rect().center());
            QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(name, path);
        }
        auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
        ASSERT_NE(buttons, nullptr);
        QPushButton* button = buttons->button(accept);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([button] { return button->isEnabled(); }, kTimeoutMilliseconds));
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }

    // The view shows one dot per drawn marker and nothing else: every marked pixel lies in the 2 x 2
    // block where a marker was last drawn, and every such block inside the view has a marked pixel.
    void ExpectOneDotPerMarker(int column, const char* when) {
        SCOPED_TRACE(when);
        const CKColorTable& table = column == 0 ? Simulation().leftColors : Simulation().rightColors;
        const CPixelImage& image = views[column]->Pixels();
        const Pixels marked = MarkedInView(column);
        Pixels dots;
        for (std::size_t m = 0; m < DrawnMarkers(); ++m) {
            const POINT at = table.markers[m].lastPoint;
            if (at.x == kNoPoint)
                continue;
            bool shown = false;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const std::pair<int, int> pixel{int(at.x) + dx, int(at.y) + dy};
                    dots.insert(pixel);
                    shown = shown || marked.count(pixel) != 0;
                }
            const bool inside =
                at.x >= 0 && at.y >= 0 && at.x + 1 < image.Width() && at.y + 1 < image.Height();
            EXPECT_TRUE(shown || !inside) << "view " << column << ": no dot of marker " << m;
        }
        EXPECT_LE(marked.size(), kDotPixels * DrawnMarkers()) << "view " << column;
        for (const auto& pixel : marked)
            if (dots.count(pixel) == 0) {
                ADD_FAILURE() << "view " << column << ": pixel " << pixel.first << "," << pixel.second
                              << " outside every dot";
                break;
            }
    }

    RegistrySandbox sandbox;
    MessageRecorder messages;
    SoundRecorder sounds;
    QTemporaryDir folder;
    std::unique_ptr<CKApp> app;
    CKDocument* document = nullptr;
    std::vector<CKView*> views;

private:
    QTemporaryDir runtime;
    QTemporaryDir config;
    QByteArray previousRuntime;
    QByteArray previousConfig;
};

// A connection of the test's own to the X server, as a window manager has one.
class XServerView {
public:
    XServerView() : display(OpenDisplay(nullptr)) {}
    ~XServerView() {
        if (display)
            XCloseDisplay(display);
    }
    XServerView(const XServerView&) = delete;
    XServerView& operator=(const XServerView&) = delete;

    bool IsOpen() const { return display != nullptr; }
    XTitle Title(const QWidget& window) const { return TitleOf(display, XWindow(window.winId())); }
    // Waits until the X server holds the title for the window (Qt sets it when it maps the window).
    bool Shows(const QWidget& window, const QString& title) const {
        const std::string expected = title.toStdString();
        return QTest::qWaitFor(
            [&] {
                return Title(window) == XTitle{expected, expected};
            },
            kTimeoutMilliseconds);
    }

private:
    XDisplay display;
};

TEST_F(DocumentCommandsOnScreen, RandomBodiesLeaveTrailsAndSurviveAnExportDuringTheRunAndAnImport) {
    const QString settingsMenu = "設定(&S)";
    const QString fileMenu = "ﾌｧｲﾙ(&F)";

    // 1. Twelve random bodies in black through the random objects dialog.
    WithModal([&] { ChooseMenuItem(settingsMenu, "ﾗﾝﾀﾞﾑ ｵﾌﾞｼﾞｪｸﾄ(&A)...", ID_SETTINGS_RANDOM_OBJECTS); },
              [&](QWidget& modal) {
                  auto* dialog = qobject_cast<CDialog*>(&modal);
                  ASSERT_NE(dialog, nullptr);
                  EXPECT_EQ(dialog->TemplateId(), IDD_RANDOM_OBJECTS);
                  EXPECT_EQ(dialog->parentWidget(), &Frame());
                  DialogDriver ui(*dialog);
                  ASSERT_TRUE(ui.Open());
                  ui.Enter(IDC_COUNT, "12");
                  ui.Enter(IDC_RANDOM_POSITION, "0.5");
                  ui.Enter(IDC_RANDOM_VELOCITY, "0.2");
                  EXPECT_EQ(ui.Text(IDC_COLOR_BLACK).toStdString(), "黒");
                  ui.Click(IDC_COLOR_BLACK);
                  ui.Click(IDOK);
              });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Simulation().current.count, kBodies);
    ASSERT_EQ(Simulation().leftColors.count, kBodies + 1);
    ASSERT_EQ(Simulation().rightColors.count, kBodies + 1);
    for (UINT i = 0; i < kBodies; ++i) {
        EXPECT_EQ(Simulation().leftColors.markers[i].color, kBlack) << i;
        EXPECT_EQ(Simulation().rightColors.markers[i].color, kBlack) << i;
    }
    ASSERT_NE(Background(), kBlack) << "black dots would not show";
    {
        CKRegistryKey application;
        CKRegistryKey defaults;
        ASSERT_TRUE(application.OpenApplicationKey());
        ASSERT_TRUE(defaults.Open(&application, RegistryNames::randomObjectsKey));
        EXPECT_EQ(defaults.GetInt(RegistryNames::numberValue, 0), LONG(kBodies));
        EXPECT_EQ(defaults.GetDouble(RegistryNames::positionValue, 0.0), 0.5);
        EXPECT_EQ(defaults.GetDouble(RegistryNames::velocityValue, 0.0), 0.2);
        EXPECT_EQ(defaults.GetDouble(RegistryNames::massValue, 0.0), 1.0);
        EXPECT_EQ(defaults.GetInt(RegistryNames::colorModeValue, -1), 1);
    }

    // 2. Trails on through the drawing-mode dialog, then the run.
    WithModal([&] { ChooseMenuItem(settingsMenu, "描画ﾓｰﾄﾞ(&D)...", ID_SETTINGS_DRAW_MODE); },
              [&](QWidget& modal) {
                  auto* dialog = qobject_cast<CDialog*>(&modal);
                  ASSERT_NE(dialog, nullptr);
                  EXPECT_EQ(dialog->TemplateId(), IDD_DRAW_MODE);
                  DialogDriver ui(*dialog);
                  ASSERT_TRUE(ui.Open());
                  EXPECT_EQ(ui.Text(IDC_LEAVE_TRAILS).toStdString(), "軌跡を残す(&L)");
                  auto* trails = qobject_cast<QAbstractButton*>(ui.Control(IDC_LEAVE_TRAILS));
                  ASSERT_NE(trails, nullptr);
                  ui.Click(IDC_LEAVE_TRAILS);
                  EXPECT_TRUE(trails->isChecked());
                  ui.Click(IDOK);
              });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(Simulation().leftColors.Trail());
    EXPECT_TRUE(Simulation().rightColors.Trail());
    ExpectOneDotPerMarker(0, "before the run");
    ExpectOneDotPerMarker(1, "before the run");

    ChooseMenuItem(settingsMenu, "開始(&S)", ID_SETTINGS_START);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Simulation().runTimer.IsRunning());
    const std::size_t trailPixels = kDotPixels * kBodies; // more than this: the dots leave trails
    EXPECT_TRUE(RunReaches(2 * kTicksWanted)) << "the run stopped at " << Ticks() << " ticks";
    EXPECT_GT(MarkedInView(0).size(), trailPixels) << "no trails after " << Ticks() << " ticks";
    EXPECT_GT(MarkedInView(1).size(), trailPixels) << "no trails after " << Ticks() << " ticks";
    EXPECT_NE(MarkedInView(0), MarkedInView(1)) << "the eyes see the same";
    // The screen shows the trails too, while the run goes on.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return MarkedOnScreen(0).size() > trailPixels && MarkedOnScreen(1).size() > trailPixels; },
        kTimeoutMilliseconds))
        << "the screen shows " << MarkedOnScreen(0).size() << " and " << MarkedOnScreen(1).size()
        << " marked pixels";
    EXPECT_NE(MarkedOnScreen(0), MarkedOnScreen(1)) << "the screen shows the same picture for both eyes";

    // 3. A text export during the run: the run goes on under the file dialog and after it.
    const QString path = QDir(folder.path()).filePath("run.Txt");
    std::vector<CKBody> atDialog;
    WithModal([&] { ChooseMenuItem(fileMenu, "ﾃｷｽﾄ ﾃﾞｰﾀとして書き込み(&T)...", ID_FILE_WRITE_TEXT); },
              [&](QWidget& modal) {
                  auto* dialog = qobject_cast<QFileDialog*>(&modal);
                  ASSERT_NE(dialog, nullptr);
                  EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
                  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog, kTimeoutMilliseconds));
                  const double opened = Ticks();
                  atDialog = Bodies(Simulation().current);
                  EXPECT_TRUE(RunReaches(opened + kTicksWanted))
                      << "the run stopped under the file dialog at " << Ticks() << " ticks";
                  ChooseFile(*dialog, path, QDialogButtonBox::Save);
              });
    ASSERT_FALSE(HasFatalFailure());
    // Nothing ran since the file was written: these are the bodies of the file.
    const std::vector<CKBody> exported = Bodies(Simulation().current);
    const double exportedAt = Ticks();
    EXPECT_EQ(QFileInfo(QString::fromStdString(CKDocument::TextFileName())).canonicalFilePath(),
              QFileInfo(path).canonicalFilePath());
    EXPECT_TRUE(Simulation().runTimer.IsRunning());
    EXPECT_TRUE(RunReaches(exportedAt + kTicksWanted))
        << "the run stopped after the export at " << Ticks() << " ticks";
    EXPECT_TRUE(Simulation().runTimer.IsRunning());
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        EXPECT_TRUE(text.startsWith("# K Data Text\r\n")) << text.left(40).toStdString();
        bool number = false;
        EXPECT_EQ(FirstDataLine(text).toUInt(&number), kBodies);
        EXPECT_TRUE(number) << FirstDataLine(text).toStdString();
    }

    // 4. Pause; the trails stay, on the screen exactly as in the views.
    ChooseMenuItem(settingsMenu, "中断(&P)", ID_SETTINGS_PAUSE);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(Simulation().runTimer.IsRunning());
    EXPECT_GT(LargestDifference(Bodies(Simulation().current), exported), 1e-3) << "the bodies did not move";
    for (int column = 0; column < 2; ++column) {
        EXPECT_GT(MarkedInView(column).size(), trailPixels) << "view " << column;
        EXPECT_EQ(ScreenDifference(*views[column]), "") << "view " << column;
    }

    // The import of that file: the dialog offers it; the exported bodies come back, the trails go.
    WithModal([&] { ChooseMenuItem(fileMenu, "ﾃｷｽﾄ ﾃﾞｰﾀの読み込み(&E)...", ID_FILE_READ_TEXT); },
              [&](QWidget& modal) {
                  auto* dialog = qobject_cast<QFileDialog*>(&modal);
                  ASSERT_NE(dialog, nullptr);
                  EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
                  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog, kTimeoutMilliseconds));
                  EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
                  auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
                  ASSERT_NE(name, nullptr);
                  ASSERT_EQ(name->text().toStdString(), "run.Txt");
                  ChooseFile(*dialog, QString(), QDialogButtonBox::Open);
              });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(Simulation().runTimer.IsRunning());
    ASSERT_EQ(Simulation().current.count, kBodies);
    const std::vector<CKBody> imported = Bodies(Simulation().current);
    EXPECT_LE(LargestDifference(imported, exported), kFileResolution);
    EXPECT_GT(LargestDifference(imported, atDialog), 1e-3)
        << "the file holds the bodies of when the dialog opened, not of when it was written";
    for (UINT i = 0; i < kBodies; ++i) {
        EXPECT_EQ(Simulation().leftColors.markers[i].color, kBlack) << i;
        EXPECT_EQ(Simulation().rightColors.markers[i].color, kBlack) << i;
    }
    for (int column = 0; column < 2; ++column) {
        ExpectOneDotPerMarker(column, "after the import");
        EXPECT_EQ(ScreenDifference(*views[column]), "") << "view " << column;
    }

    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text;
    EXPECT_TRUE(sounds.played.empty()) << sounds.played.front();
}

// The titles as the window system holds them: the main window's is string 128 with the document's
// title, each dialog's is its caption, and nothing is appended to either. A document window is drawn
// by the main window (it is no window of the X server) and carries the document's title.
TEST_F(DocumentCommandsOnScreen, WindowsCarryExactlyTheirOwnTitles) {
    const XServerView server;
    ASSERT_TRUE(server.IsOpen());
    EXPECT_TRUE(server.Shows(Frame(), "Kovi - Kovi1")) << server.Title(Frame());
    ASSERT_NE(Frame().ActiveChildFrame(), nullptr);
    EXPECT_EQ(Frame().ActiveChildFrame()->windowTitle().toStdString(), "Kovi1");
    EXPECT_FALSE(Frame().ActiveChildFrame()->isWindow());

    const struct {
        const char* menu;
        const char* item;
        UINT id;
        const char* title;
    } dialogs[] = {
        {"ﾍﾙﾌﾟ(&H)", "ﾊﾞｰｼﾞｮﾝ情報(&Kovi) (&A)...", ID_APP_ABOUT, "Version"},
        {"設定(&S)", "ｵﾌﾞｼﾞｪｸﾄ(&O)...", ID_SETTINGS_OBJECTS, "ｵﾌﾞｼﾞｪｸﾄ"},
        {"設定(&S)", "ﾗﾝﾀﾞﾑ ｵﾌﾞｼﾞｪｸﾄ(&A)...", ID_SETTINGS_RANDOM_OBJECTS, "Random Objects"},
        {"設定(&S)", "ｽｸﾘｰﾝ(&E)...", ID_SETTINGS_SCREEN, "ｽｸﾘｰﾝ"},
        {"設定(&S)", "ﾀｲﾏｰ(&T)...", ID_SETTINGS_TIMER, "Timer"},
        {"設定(&S)", "色(&C)...", ID_SETTINGS_COLORS, "色"},
        {"設定(&S)", "描画ﾓｰﾄﾞ(&D)...", ID_SETTINGS_DRAW_MODE, "描画ﾓｰﾄﾞ"},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.title);
        WithModal([&] { ChooseMenuItem(QString::fromUtf8(d.menu), QString::fromUtf8(d.item), d.id); },
                  [&](QWidget& modal) {
                      EXPECT_TRUE(server.Shows(modal, QString::fromUtf8(d.title))) << server.Title(modal);
                      qobject_cast<QDialog*>(&modal)->reject();
                  });
        ASSERT_FALSE(HasFatalFailure());
    }
}

// A value typed as soon as the timer dialog opens replaces the interval shown, and Enter takes it.
TEST_F(DocumentCommandsOnScreen, AValueTypedAsTheTimerDialogOpensReachesTheDocument) {
    ASSERT_NE(Simulation().timer.interval, 0.25);
    WithModal([&] { ChooseMenuItem("設定(&S)", "ﾀｲﾏｰ(&T)...", ID_SETTINGS_TIMER); },
              [&](QWidget& modal) {
                  // What a window manager does for a new dialog.
                  modal.activateWindow();
                  ASSERT_TRUE(QTest::qWaitFor(
                      [&] {
                          return QApplication::focusWidget() &&
                                 QApplication::focusWidget()->window() == &modal;
                      },
                      kTimeoutMilliseconds));
                  QWidget* field = QApplication::focusWidget();
                  auto* dialog = qobject_cast<CDialog*>(&modal);
                  ASSERT_NE(dialog, nullptr);
                  EXPECT_EQ(field, dialog->GetDlgItem(IDC_INTERVAL));
                  QTest::keyClicks(field, "0.25");
                  QTest::keyClick(field, Qt::Key_Return);
              });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Simulation().timer.interval, 0.25);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(sounds.played.empty());
}

} // namespace
