// Hostile files in the window program: what cannot be read is refused at once with the open
// message, within bounded memory, and changes nothing; a save keeps the link and the permissions
// of the file it replaces.
#include "tests/support/archive_bytes.h"
#include "tests/ui/app/app_fixture.h"

#include "res/framework_ids.h"
#include "res/resource_ids.h"

#include <QDir>
#include <QFile>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

using namespace res;

long PeakKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class HostileFiles : public AppTest {
protected:
    void SetUp() override { Start(); }

    CKSimulation& Simulation() { return ActiveDocument().simulation; }
};

} // namespace

TEST_F(HostileFiles, WhatCannotBeReadIsRefusedAtOnceAndChangesNothing) {
    ASSERT_EQ(::mkfifo(PathOf("fifo.Kvi").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(PathOf("fifo.Txt").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", PathOf("zero.Txt"));
    fs::create_symlink("/dev/zero", PathOf("zero.Kvi"));
    fs::create_directory(PathOf("folder.Kvi"));
    fs::create_directory(PathOf("folder.Txt"));
    {
        QFile sparse(QString::fromStdString(PathOf("one line.Txt")));
        ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
        ASSERT_TRUE(sparse.resize(qint64(1) << 30)); // a gigabyte without a line end
    }
    {
        QFile huge(QString::fromStdString(PathOf("huge.Txt")));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        huge.write("3\r\n1.0\r\n2.0\r\n3.0\r\n1e400\r\n");
    }
    const char* cases[] = {"fifo.Kvi",   "fifo.Txt",   "zero.Kvi",     "zero.Txt",
                           "folder.Kvi", "folder.Txt", "one line.Txt", "huge.Txt"};
    Simulation().SetBodies(CKBodyList(4));
    Simulation().timer.interval = 0.5;
    Simulation().screen.ZoomIn();
    CKDocument& active = ActiveDocument();
    CKSimulation before;
    LoadFrom(Stored(active.simulation), before);
    const long peakBefore = PeakKb();
    for (const char* name : cases) {
        const std::string path = PathOf(name);
        const bool text = fs::path(name).extension() == ".Txt";
        // Opened as a file named on the command line or handed over by a second launch, and, for
        // text data, imported into the active document.
        for (bool import : {false, true}) {
            if (import && !text)
                continue;
            SCOPED_TRACE(std::string(name) + (import ? ", imported" : ", opened"));
            messages.shown.clear();
            const auto start = std::chrono::steady_clock::now();
            if (import) {
                fileAnswers.push_back(path);
                Trigger(ID_FILE_READ_TEXT);
            } else {
                EXPECT_EQ(app->OpenFile(path), nullptr);
            }
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
            ASSERT_EQ(messages.shown.size(), 1u);
            if (text)
                EXPECT_EQ(messages.shown[0].text, "File Open Error.");
            else
                EXPECT_NE(messages.shown[0].text.find("ﾄﾞｷｭﾒﾝﾄを開けません。"), std::string::npos)
                    << messages.shown[0].text;
            EXPECT_EQ(DocumentCount(), 1u);
            EXPECT_EQ(&ActiveDocument(), &active);
            // Opening makes a window and closes it again, which may resize the views: the view size
            // is the window's, not the document's.
            EXPECT_EQ(Stored(active.simulation.current), Stored(before.current));
            EXPECT_EQ(Stored(active.simulation.timer), Stored(before.timer));
            EXPECT_EQ(Stored(active.simulation.leftColors), Stored(before.leftColors));
            const CKScreen& screen = active.simulation.screen;
            EXPECT_EQ(Stored(screen.world), Stored(before.screen.world));
            EXPECT_EQ(screen.eyeDistance, before.screen.eyeDistance);
        }
    }
    EXPECT_LT(PeakKb() - peakBefore, 100 * 1024) << "kilobytes more at the peak";
    EXPECT_TRUE(fs::is_fifo(PathOf("fifo.Txt")));
}

TEST_F(HostileFiles, SavingKeepsTheLinkAndThePermissionsOfTheFileItReplaces) {
    fs::create_directory(PathOf("elsewhere"));
    const std::string real = PathOf("elsewhere/real.Kvi");
    fileAnswers.push_back(real);
    Trigger(ID_FILE_SAVE_AS);
    ASSERT_EQ(::chmod(real.c_str(), 0600), 0);
    fs::create_symlink("elsewhere/real.Kvi", PathOf("link.Kvi"));
    Simulation().SetBodies(CKBodyList(5));
    fileAnswers.push_back(PathOf("link.Kvi"));
    Trigger(ID_FILE_SAVE_AS);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(fs::is_symlink(PathOf("link.Kvi")));
    EXPECT_EQ(fs::file_size(real), 110u + 68u * 5u);
    struct stat info {};
    ASSERT_EQ(::stat(real.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(QDir(QString::fromStdString(PathOf("elsewhere"))).entryList(QDir::Files),
              QStringList{"real.Kvi"});

    // The text data export goes through the same save.
    fileAnswers.push_back(PathOf("link.Kvi"));
    Trigger(ID_FILE_WRITE_TEXT);
    EXPECT_TRUE(fs::is_symlink(PathOf("link.Kvi")));
    EXPECT_TRUE(Contents(real).startsWith("# K Data Text\r\n"));
    ASSERT_EQ(::stat(real.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// Ctrl+S writes to the name the document was opened by, whatever its bytes, and only where it may:
// a file its owner may not write is refused with the save message and kept, and a file with other
// hard links is written in place, so that every link sees the new contents.
namespace {

// The file's bytes, read by its name's bytes.
std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

TEST_F(HostileFiles, SavingGoesToTheNameItWasOpenedByAndOnlyWhereItMay) {
    const struct {
        const char* name;
        const char* file;
        void (*prepare)(const std::string& path);
        bool saved;
    } cases[] = {
        {"a name that is not UTF-8", "x\xff\xfe.Kvi", [](const std::string&) {}, true},
        {"read-only", "read-only.Kvi", [](const std::string& path) { ::chmod(path.c_str(), 0444); }, false},
        {"hard-linked", "linked.Kvi",
         [](const std::string& path) { fs::create_hard_link(path, path + ".other"); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = PathOf("") + "/" + c.file; // its bytes as they are
        fileAnswers.push_back(path);
        Trigger(ID_FILE_SAVE_AS);
        const std::string old = FileBytes(path);
        c.prepare(path);
        Trigger(ID_FILE_CLOSE);
        ASSERT_NE(app->OpenFile(path), nullptr);
        EXPECT_EQ(ActiveDocument().GetPathName(), path);
        EXPECT_EQ(ActiveDocument().GetTitle(), c.file);
        EXPECT_EQ(app->RecentFiles().Files().front(), path);
        Simulation().SetBodies(CKBodyList(5));
        messages.shown.clear();
        Trigger(ID_FILE_SAVE);
        if (c.saved) {
            EXPECT_TRUE(messages.shown.empty());
            EXPECT_EQ(FileBytes(path).size(), 110 + 68 * 5);
        } else {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_NE(messages.shown[0].text.find("ﾄﾞｷｭﾒﾝﾄを保存できません。"), std::string::npos)
                << messages.shown[0].text;
            EXPECT_EQ(FileBytes(path), old);
        }
        if (fs::exists(path + ".other")) {
            EXPECT_EQ(FileBytes(path + ".other"), FileBytes(path));
        }
    }
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::path(PathOf("x")).parent_path()))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names,
              (std::set<std::string>{"x\xff\xfe.Kvi", "read-only.Kvi", "linked.Kvi", "linked.Kvi.other"}));
    fs::remove(PathOf("") + "/x\xff\xfe.Kvi"); // which the folder's own clean-up cannot name
}
