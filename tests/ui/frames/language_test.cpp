// The interface language: chosen in the view menu, it applies at once to the menu bar, the commands'
// texts, prompts and tool tips and the status bar, with a check mark on it; it is kept for the next
// start, which --language overrides for one run; and Japanese gives back every text as it was.
#include "tests/ui/app/app_fixture.h"
#include "tests/ui/frames/shown_message.h"

#include "res/framework_ids.h"
#include "res/resource_ids.h"
#include "ui/frames/status_bar.h"
#include "ui/settings/interface_language.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace {

using namespace res;

bool HasJapanese(const QString& text) {
    for (const QChar c : text)
        if ((c.unicode() >= 0x3000 && c.unicode() <= 0x9FFF) ||
            (c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF))
            return true;
    return false;
}

// Every text the frame shows: the menu bar's and its pop-ups' titles, and each action's text, prompt
// and tool tip, by command; then the status bar's message.
std::vector<QString> TextsOf(CKMainFrame& frame) {
    std::vector<QString> texts;
    for (QAction* popup : frame.menuBar()->actions()) {
        texts.push_back(popup->text());
        for (QAction* item : popup->menu()->actions())
            if (item->menu())
                texts.push_back(item->text());
    }
    for (UINT id = 32768; id < 65536; ++id)
        if (const QAction* action = frame.Action(id))
            texts.insert(texts.end(), {action->text(), action->statusTip(), action->toolTip()});
    texts.push_back(ShownMessage(*frame.StatusBar()));
    return texts;
}

class Language : public AppTest {
protected:
    void TearDown() override { ApplyInterfaceLanguage(kSourceLanguage); }

    // The language's item of the view menu; the widgets take the change from the event loop.
    void Choose(const char* code) {
        Trigger(CommandOfLanguage(code));
        QCoreApplication::processEvents();
    }

    std::vector<QString> MenuBar() {
        std::vector<QString> titles;
        for (QAction* popup : Frame().menuBar()->actions())
            titles.push_back(popup->text());
        return titles;
    }

    std::vector<std::string> Checked() {
        Frame().UpdateCommandUI();
        std::vector<std::string> checked;
        for (const CKLanguage& language : InterfaceLanguages())
            if (Frame().Action(CommandOfLanguage(language.code))->isChecked())
                checked.push_back(language.code);
        return checked;
    }

    const std::vector<QString> kEnglishBar{"&File", "&View", "&Settings", "&Window", "&Help"};
    const std::vector<QString> kJapaneseBar{"ﾌｧｲﾙ(&F)", "表示(&V)", "設定(&S)", "ｳｨﾝﾄﾞｳ(&W)", "ﾍﾙﾌﾟ(&H)"};
};

TEST_F(Language, EnglishAppliesAtOnceAndJapaneseGivesBackEveryText) {
    Start();
    ASSERT_TRUE(IsInterfaceLanguage("en"));
    const std::vector<QString> japanese = TextsOf(Frame());
    EXPECT_EQ(Checked(), std::vector<std::string>{"ja"});

    Choose("en");
    EXPECT_EQ(Checked(), std::vector<std::string>{"en"});
    EXPECT_EQ(MenuBar(), kEnglishBar);
    EXPECT_EQ(Frame().Action(ID_SETTINGS_START)->toolTip(), "Start");
    EXPECT_EQ(Frame().Action(ID_VIEW_ZOOM_IN)->text(), "Zoom &In\tPageDown");
    EXPECT_EQ(ShownMessage(*Frame().StatusBar()), "Ready");
    // Each language keeps its own name; nothing else is left in Japanese.
    for (const QString& text : TextsOf(Frame())) {
        if (text != QString::fromUtf8("日本語(&J)")) {
            EXPECT_FALSE(HasJapanese(text)) << text.toStdString();
        }
    }
    EXPECT_TRUE(sandbox.Text().contains("\"Language\"=\"en\""));

    Choose("ja");
    EXPECT_EQ(Checked(), std::vector<std::string>{"ja"});
    EXPECT_EQ(TextsOf(Frame()), japanese);
    EXPECT_TRUE(sandbox.Text().contains("\"Language\"=\"ja\""));
}

TEST_F(Language, TheMenuOfNoDocumentFollowsToo) {
    Start();
    Choose("en");
    Trigger(ID_FILE_CLOSE);
    EXPECT_EQ(MenuBar(), (std::vector<QString>{"&File", "&View", "&Help"}));
    EXPECT_EQ(Frame().Action(ID_FILE_MRU_FILE1)->text(), "Recent File");
    Choose("ja");
    EXPECT_EQ(MenuBar(), (std::vector<QString>{"ﾌｧｲﾙ(&F)", "表示(&V)", "ﾍﾙﾌﾟ(&H)"}));
    EXPECT_EQ(Frame().Action(ID_FILE_MRU_FILE1)->text(), QString::fromUtf8("最新のﾌｧｲﾙ"));
}

TEST_F(Language, TheChoiceIsKeptAndTheOptionOverridesItForOneRun) {
    Start();
    Choose("en");
    Stop();
    Start();
    EXPECT_EQ(MenuBar(), kEnglishBar);
    Stop();
    CKAppOptions japanese;
    japanese.language = "ja";
    Start(japanese);
    EXPECT_EQ(MenuBar(), kJapaneseBar);
    EXPECT_TRUE(sandbox.Text().contains("\"Language\"=\"en\"")) << "the option changes no setting";
}

} // namespace
