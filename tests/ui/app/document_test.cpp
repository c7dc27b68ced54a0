// Documents in the window program: names of new documents, saving and opening through the
// framework's serialization (the old file kept when a save fails, nothing changed when an open
// fails), the text data commands with their dialogs and their shared file name, and the commands
// that need no dialog of their own.
#include "tests/ui/app/app_fixture.h"

#include "model/random.h"
#include "platform/qt/doc_template.h"
#include "res/framework_ids.h"
#include "res/resource_ids.h"
#include "ui/settings/registry_key.h"
#include "ui/settings/registry_names.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>

namespace {

using namespace res;

// While alive, no file of this process may grow beyond `bytes`: writes beyond fail as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : previousHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limited = previous;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous{};
    void (*previousHandler)(int);
};

void WriteFile(const std::string& path, const QByteArray& bytes) {
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

class Documents : public AppTest {
protected:
    void SetUp() override { Start(); }

    CKSimulation& Simulation() { return ActiveDocument().simulation; }

    void InstallBodies(UINT count, std::uint32_t seed) {
        TheRandom().Seed(seed);
        Simulation().SetBodies(CKBodyList(count, 1.0, 1.0, 1.0));
    }

    // A full repaint of a view of this size for the eye, as an image of its own.
    CPixelImage Repainted(const CKView& view, Eye eye) {
        CPixelImage image(view.width(), view.height(), Simulation().leftColors.background);
        CImageDC dc(image);
        Simulation().DrawAll(dc, eye);
        return image;
    }

    static bool SamePixels(const CPixelImage& a, const CPixelImage& b) {
        return a.Width() == b.Width() && a.Height() == b.Height() &&
               std::equal(a.Bits(), a.Bits() + a.Width() * a.Height(), b.Bits());
    }

    void SaveAs(const std::string& path) {
        fileAnswers.push_back(path);
        Trigger(ID_FILE_SAVE_AS);
    }

    QStringList FolderEntries() const {
        return QDir(QString::fromStdString(PathOf(""))).entryList(QDir::Files | QDir::NoDotAndDotDot);
    }
};

TEST_F(Documents, NewDocumentsAreNumberedAndNeverModified) {
    EXPECT_EQ(ActiveDocument().GetTitle(), "Kovi1");
    Trigger(ID_FILE_NEW);
    EXPECT_EQ(ActiveDocument().GetTitle(), "Kovi2");
    Trigger(ID_FILE_CLOSE);
    Trigger(ID_FILE_NEW);
    EXPECT_EQ(ActiveDocument().GetTitle(), "Kovi3");
    for (UINT id :
         {ID_VIEW_ZOOM_IN, ID_SETTINGS_START, ID_SETTINGS_PAUSE, ID_SETTINGS_RESET, ID_VIEW_SHIFT_LEFT})
        Trigger(id);
    EXPECT_FALSE(ActiveDocument().IsModified());
    Trigger(ID_APP_EXIT);
    EXPECT_TRUE(messages.shown.empty()) << "nothing to ask about";
    EXPECT_EQ(DocumentCount(), 0u);
}

TEST_F(Documents, SaveAndOpenRoundTrip) {
    InstallBodies(3, 5);
    Trigger(ID_VIEW_ZOOM_IN);
    Trigger(ID_VIEW_APPROACH);
    const std::string path = PathOf("round.Kvi");
    Trigger(ID_FILE_SAVE); // untitled: asks for a name
    ASSERT_EQ(fileRequests.size(), 1u);
    EXPECT_FALSE(fileRequests[0].open);
    EXPECT_EQ(fileRequests[0].fileName, "Kovi1.Kvi");
    EXPECT_EQ(fileRequests[0].defaultExtension, "Kvi");
    EXPECT_EQ(fileRequests[0].filter, "Kovi Files (*.Kvi)|*.Kvi|すべてのﾌｧｲﾙ (*.*)|*.*||");
    EXPECT_EQ(ActiveDocument().GetTitle(), "Kovi1") << "the dialog was cancelled";

    SaveAs(path);
    EXPECT_EQ(ActiveDocument().GetTitle(), "round.Kvi");
    EXPECT_EQ(ActiveDocument().GetPathName(), path);
    const QByteArray saved = Contents(path);
    EXPECT_EQ(saved.size(), 110 + 68 * 3);

    // Opening a file that is open already brings its window to the front.
    Trigger(ID_FILE_NEW);
    fileAnswers.push_back(path);
    Trigger(ID_FILE_OPEN);
    EXPECT_EQ(DocumentCount(), 2u);
    EXPECT_EQ(ActiveDocument().GetPathName(), path);

    Trigger(ID_FILE_CLOSE);
    CKDocument* reopened = static_cast<CKDocument*>(app->OpenDocumentFile(path));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(&ActiveDocument(), reopened);
    EXPECT_EQ(reopened->simulation.current.count, 3u);
    const std::string copy = PathOf("copy.Kvi");
    SaveAs(copy);
    EXPECT_EQ(Contents(copy), saved);
    Trigger(ID_FILE_SAVE); // titled: no dialog
    EXPECT_EQ(fileRequests.size(), 4u);
    EXPECT_EQ(Contents(copy), saved);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Documents, AFailedSaveKeepsTheOldFile) {
    const std::string path = PathOf("kept.Kvi");
    SaveAs(path);
    const QByteArray old = Contents(path);
    ASSERT_EQ(old.size(), 246);
    InstallBodies(40, 2);
    {
        const FileSizeLimit limit(1000); // the new document needs 2830 bytes
        Trigger(ID_FILE_SAVE);
    }
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("保存できません"), std::string::npos) << messages.shown[0].text;
    EXPECT_EQ(Contents(path), old);
    EXPECT_EQ(FolderEntries(), QStringList{"kept.Kvi"}) << "no temporary file is left";
    EXPECT_EQ(ActiveDocument().GetPathName(), path);

    // Save as a new name that fails: the document keeps its name and no file appears.
    {
        const FileSizeLimit limit(1000);
        SaveAs(PathOf("new.Kvi"));
    }
    EXPECT_EQ(ActiveDocument().GetPathName(), path);
    EXPECT_EQ(FolderEntries(), QStringList{"kept.Kvi"});
}

TEST_F(Documents, AFailedOpenChangesNothing) {
    const std::string good = PathOf("good.Kvi");
    SaveAs(good);
    const QByteArray bytes = Contents(good);
    const std::string truncated = PathOf("cut.Kvi");
    const std::string empty = PathOf("empty.Kvi");
    const std::string nonsense = PathOf("nonsense.Kvi");
    WriteFile(truncated, bytes.left(100));
    WriteFile(empty, {});
    // Two bodies (4 + 128 bytes), the screen (76) and the timer (12), then the colour table's count.
    constexpr int kColorCount = 4 + 128 + 76 + 12;
    WriteFile(nonsense,
              bytes.left(kColorCount) + QByteArray("\xff\xff\xff\x7f", 4) + bytes.mid(kColorCount + 4));
    const struct {
        const char* label;
        std::string path;
    } cases[] = {
        {"missing", PathOf("missing.Kvi")},
        {"cut short", truncated},
        {"empty", empty},
        {"more markers than the largest list has bodies", nonsense},
    };
    Trigger(ID_FILE_NEW);
    CKDocument& active = ActiveDocument();
    const std::vector<std::string> recent = app->RecentFiles().Files();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        messages.shown.clear();
        EXPECT_EQ(app->OpenDocumentFile(c.path), nullptr);
        EXPECT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(DocumentCount(), 2u);
        EXPECT_EQ(&ActiveDocument(), &active);
        EXPECT_EQ(Frame().windowTitle(), QString("Kovi - Kovi2"));
        EXPECT_EQ(app->RecentFiles().Files(), recent);
    }
}

TEST_F(Documents, TextDataExportAndImport) {
    InstallBodies(3, 9);
    Simulation().drawCenterOfMass = true;
    const std::string path = PathOf("data.Txt");
    fileAnswers.push_back(path);
    Trigger(ID_FILE_WRITE_TEXT);
    ASSERT_EQ(fileRequests.size(), 1u);
    const FileDialogRequest& request = fileRequests[0];
    EXPECT_FALSE(request.open);
    EXPECT_TRUE(request.overwritePrompt);
    EXPECT_EQ(request.filter, "K Data Text File (*.Txt)|*.Txt|All Files (*.*)|*.*||");
    EXPECT_EQ(request.defaultExtension, "Txt");
    EXPECT_EQ(request.fileName, "*.Txt");
    EXPECT_EQ(CKDocument::TextFileName(), path);
    EXPECT_TRUE(Contents(path).startsWith("# K Data Text\r\n"));

    Trigger(ID_FILE_NEW);
    fileAnswers.push_back(path);
    Trigger(ID_FILE_READ_TEXT);
    ASSERT_EQ(fileRequests.size(), 2u);
    EXPECT_TRUE(fileRequests[1].open);
    EXPECT_EQ(fileRequests[1].fileName, path);
    EXPECT_EQ(Simulation().current.count, 3u);
    EXPECT_TRUE(Simulation().drawCenterOfMass);
    // The import repainted the views: they show the imported bodies.
    const CKView& left = *ActiveChild().Pane(0);
    EXPECT_TRUE(SamePixels(left.Pixels(), Repainted(left, Eye::Left)));

    // A cancelled dialog changes nothing.
    Trigger(ID_FILE_READ_TEXT);
    EXPECT_EQ(CKDocument::TextFileName(), path);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Documents, TextFilesThatCannotBeOpenedShowFileOpenError) {
    const std::string nowhere = PathOf("no/such/folder/data.Txt");
    for (UINT command : {ID_FILE_WRITE_TEXT, ID_FILE_READ_TEXT}) {
        messages.shown.clear();
        fileAnswers.push_back(nowhere);
        Trigger(command);
        ASSERT_EQ(messages.shown.size(), 1u) << command;
        EXPECT_EQ(messages.shown[0].text, "File Open Error.");
        EXPECT_EQ(messages.shown[0].style & MB_ICONMASK, UINT(MB_ICONHAND));
        EXPECT_EQ(CKDocument::TextFileName(), nowhere);
    }
    EXPECT_EQ(Simulation().current.count, 2u);
}

TEST_F(Documents, TheTextFileNameIsStoredWhenADocumentGoesAndLoadedWhenOneIsMade) {
    const std::string path = PathOf("remembered.Txt");
    fileAnswers.push_back(path);
    Trigger(ID_FILE_WRITE_TEXT);
    Trigger(ID_APP_EXIT);
    Stop();
    EXPECT_TRUE(sandbox.Text().contains(QByteArray::fromStdString(path)));
    CKDocument::TextFileName() = "*.Txt";
    Start();
    EXPECT_EQ(CKDocument::TextFileName(), path);
    fileAnswers.push_back(std::nullopt);
    Trigger(ID_FILE_READ_TEXT);
    EXPECT_EQ(fileRequests.back().fileName, path);
}

TEST_F(Documents, ViewCommandsRepaintAndKeepARunGoing) {
    InstallBodies(4, 3);
    Simulation().leftColors.SetTrail(true);
    Simulation().rightColors.SetTrail(true);
    Trigger(ID_SETTINGS_START);
    const double worldWidth = Simulation().screen.world.right - Simulation().screen.world.left;
    for (UINT id = ID_VIEW_ZOOM_IN; id <= ID_VIEW_RECEDE; ++id) {
        SCOPED_TRACE(id);
        AppTest::Wait(30); // the run leaves trails
        Trigger(id);
        EXPECT_TRUE(Simulation().runTimer.IsRunning());
        // The trails are gone at once: each pane is a fresh drawing of the new view for its eye.
        for (int column : {0, 1}) {
            const CKView& view = *ActiveChild().Pane(column);
            EXPECT_TRUE(SamePixels(view.Pixels(), Repainted(view, column == 0 ? Eye::Left : Eye::Right)));
        }
    }
    // Zoom in, zoom out: the world is as wide as before.
    EXPECT_DOUBLE_EQ(Simulation().screen.world.right - Simulation().screen.world.left, worldWidth);
}

} // namespace
