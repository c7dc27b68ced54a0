// The help menu's examples and user's guide: every example found is listed by name and opens as a new
// untitled document, so saving it asks for a name and never writes the example; the guide opens in
// one window of the program, with its pictures.
#include "res/framework_ids.h"
#include "res/resource_ids.h"
#include "tests/ui/app/app_fixture.h"
#include "ui/frames/guide_window.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>

namespace {

using namespace res;

// Every anchor name in the document.
QSet<QString> AnchorNames(const QTextDocument& document) {
    QSet<QString> names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            for (const QString& name : fragment.fragment().charFormat().anchorNames())
                names.insert(name);
    return names;
}

class Help : public AppTest {};

TEST_F(Help, ExamplesAreListedByNameAndOpenAsNewUntitledDocuments) {
    Start();
    const char* expected[] = {
        "&1 8の字",     "&2 ﾗｸﾞﾗﾝｼﾞｭの正三角形", "&3 太陽系", "&4 連星をまわる惑星", "&5 静止した球の崩壊",
        "&6 星団の衝突"};
    const UINT count = std::size(expected);
    for (UINT i = 0; i < kMaxExamples; ++i) {
        SCOPED_TRACE(i);
        QAction* action = Frame().Action(ID_HELP_EXAMPLE_FIRST + i);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->isVisible(), i < count);
        EXPECT_EQ(Enabled(ID_HELP_EXAMPLE_FIRST + i), i < count);
        if (i < count) {
            EXPECT_EQ(action->text().toStdString(), expected[i]);
        }
    }

    const std::string example = QDir(KOVI_SOURCE_DIR "/examples").filePath("solar_system.Kvi").toStdString();
    const QByteArray original = Contents(example);
    Trigger(ID_HELP_EXAMPLE_FIRST + 2);
    ASSERT_EQ(DocumentCount(), 2u);
    EXPECT_EQ(ActiveDocument().GetTitle(), "Kovi2");
    EXPECT_EQ(ActiveDocument().GetPathName(), "");
    EXPECT_EQ(ActiveDocument().simulation.current.count, 9u);
    EXPECT_TRUE(app->RecentFiles().Files().empty());

    // The copy saves as the example itself does when it is opened and saved under another name.
    const std::string copy = PathOf("mine.Kvi");
    fileAnswers.push_back(copy);
    Trigger(ID_FILE_SAVE);
    EXPECT_EQ(fileRequests.size(), 1u) << "saving an example asks for a name";
    ASSERT_NE(app->OpenDocumentFile(example), nullptr);
    const std::string saved = PathOf("saved.Kvi");
    fileAnswers.push_back(saved);
    Trigger(ID_FILE_SAVE_AS);
    EXPECT_EQ(Contents(copy), Contents(saved));
    EXPECT_EQ(Contents(example), original);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Help, TheGuideOpensInOneWindowWithItsPictures) {
    Start();
    Trigger(ID_HELP_GUIDE);
    Trigger(ID_HELP_GUIDE);
    const QList<CKGuideWindow*> windows = Frame().findChildren<CKGuideWindow*>();
    ASSERT_EQ(windows.size(), 1);
    CKGuideWindow& guide = *windows.front();
    EXPECT_TRUE(guide.isVisible());
    EXPECT_TRUE(guide.isWindow());
    EXPECT_TRUE(guide.Browser()->toPlainText().contains("Quick start (Debian 12)"));
    const QVariant data =
        guide.Browser()->loadResource(QTextDocument::ImageResource, QUrl("docs/screenshots/running.png"));
    const QImage picture =
        data.canConvert<QImage>() ? data.value<QImage>() : QImage::fromData(data.toByteArray());
    EXPECT_FALSE(picture.isNull()) << "the guide's pictures load from beside it";
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace

// The guide's links to its own sections lead there: each names a heading, and following it scrolls.
TEST_F(Help, TheGuidesLinksToItsSectionsLeadThere) {
    Start();
    Trigger(ID_HELP_GUIDE);
    CKGuideWindow& guide = *Frame().findChild<CKGuideWindow*>();
    QFile readme(KOVI_SOURCE_DIR "/README.md");
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    const QSet<QString> names = AnchorNames(*guide.Browser()->document());
    int links = 0;
    for (const QRegularExpressionMatch& link : QRegularExpression(R"(\]\(#([^)]+)\))").globalMatch(text)) {
        EXPECT_TRUE(names.contains(link.captured(1))) << link.captured(1).toStdString();
        ++links;
    }
    EXPECT_GT(links, 10);
    EXPECT_TRUE(names.contains("quick-start-debian-12"));

    QScrollBar& scroll = *guide.Browser()->verticalScrollBar();
    EXPECT_EQ(scroll.value(), 0);
    guide.Follow(QUrl("#batch-mode"));
    const int batchMode = scroll.value();
    guide.Follow(QUrl("#viewing-the-stereo-pair"));
    EXPECT_GT(scroll.value(), 0);
    EXPECT_LT(scroll.value(), batchMode);
}
