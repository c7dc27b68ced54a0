// The menus, keys, tool bar and status bar of the main frame against the resource tables: structure,
// texts, shortcuts, prompts and tool tips, the menu that goes with the open documents, the recent
// files and the list of open windows.
#include "tests/ui/app/app_fixture.h"
#include "tests/ui/frames/shown_message.h"

#include "platform/qt/doc_template.h"
#include "res/accelerators.h"
#include "res/framework_ids.h"
#include "res/menus.h"
#include "res/resource_ids.h"
#include "res/toolbar.h"
#include "res/win32_constants.h"
#include "tests/platform/qt/support/rewrite_counter.h"
#include "ui/frames/status_bar.h"
#include "ui/settings/interface_language.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {

using namespace res;

// Compares the main frame's menus, shortcuts, tool bar and status bar with the resource tables
// they are built from. Frame().Action(id) is the common thread: the menu bar and the tool bar are
// expected to hold that very action object for a command, so its text, check mark and enabled
// state agree wherever it appears. ExpectMenuBar walks a table and the live menu side by side, and
// ExpectItems does so for nested menus. Other tests go through commands and look at what changes:
// the menu for open documents, the recent files, the window list and the bars. Restarts within a
// test share one registry sandbox.
class Menus : public AppTest {
protected:
    // The shown menu bar against table `id`: pop-up titles, then item by item (separators, the
    // command's action with the table's text); the recent-file and example place holders and the
    // first language are followed by the other entries of their lists.
    void ExpectMenuBar(UINT id) {
        // ASSERT in a helper returns from the helper alone, so the test that called it goes on
        // after the failure.
        const MenuResource* table = FindMenu(id);
        ASSERT_NE(table, nullptr);
        const QList<QAction*> bar = Frame().menuBar()->actions();
        // The sizes must agree before the loop, which uses one index for both lists.
        ASSERT_EQ(bar.size(), qsizetype(table->popups.size())) << "menu " << id;
        for (std::size_t p = 0; p < table->popups.size(); ++p) {
            const MenuItem& popup = table->popups[p];
            SCOPED_TRACE(popup.text);
            EXPECT_EQ(bar[p]->text(), QString::fromUtf8(popup.text));
            ASSERT_NE(bar[p]->menu(), nullptr);
            ExpectItems(popup.items, bar[p]->menu()->actions());
        }
    }

    // Keeps two positions: the loop moves through the table, and a moves through the menu. They
    // drift apart where one table item stands for a whole list of actions, so a cannot be replaced
    // by the index of the item.
    void ExpectItems(std::span<const MenuItem> items, const QList<QAction*>& actions) {
        qsizetype a = 0;
        for (const MenuItem& item : items) {
            ASSERT_LT(a, actions.size());
            QAction* action = actions[a++];
            if (item.flags & MF_SEPARATOR) {
                EXPECT_TRUE(action->isSeparator()) << "after item " << a - 1;
                continue;
            }
            if (item.flags & MF_POPUP) {
                // A pop-up has no command, so its text is compared and its own items are checked
                // by a nested call with a position of its own.
                EXPECT_EQ(action->text(), QString::fromUtf8(item.text));
                ASSERT_NE(action->menu(), nullptr) << item.text;
                ExpectItems(item.items, action->menu()->actions());
                continue;
            }
            // Compares pointers, not texts: a second action with the same text would look right
            // but would miss changes made to the frame's one.
            EXPECT_EQ(action, Frame().Action(item.id)) << item.text;
            if (item.id == ID_HELP_EXAMPLE_FIRST) { // named after the examples found (help_test.cpp)
                // The table has one place holder for kMaxExamples actions with consecutive ids.
                // The first was taken above, so the loop starts at 1 and takes the rest; their
                // texts are left out because they do not come from the table.
                for (UINT i = 1; i < kMaxExamples; ++i)
                    EXPECT_EQ(actions[a++], Frame().Action(ID_HELP_EXAMPLE_FIRST + i));
                continue;
            }
            EXPECT_EQ(action->text(), QString::fromUtf8(item.text));
            if (item.id == ID_FILE_MRU_FILE1) {
                // Nine recent-file entries in all, the place holder and eight more, present in the
                // menu even while they are hidden.
                for (UINT i = 1; i < 9; ++i)
                    EXPECT_EQ(actions[a++], Frame().Action(ID_FILE_MRU_FILE1 + i));
            }
            if (item.id == ID_VIEW_LANGUAGE_FIRST) {
                // One entry for each interface language, the first of which is the table's own
                // item.
                for (UINT i = 1; i < InterfaceLanguages().size(); ++i)
                    EXPECT_EQ(actions[a++], Frame().Action(ID_VIEW_LANGUAGE_FIRST + i));
            }
        }
        // Catches actions after the last table item, which the loop never reaches.
        EXPECT_EQ(a, actions.size()) << "items beyond the table";
    }

    // Hidden actions are skipped because the menus keep unused list entries and merely hide them.
    std::vector<QString> VisibleTexts(QMenu& menu) {
        std::vector<QString> texts;
        for (QAction* action : menu.actions())
            if (action->isVisible() && !action->isSeparator())
                texts.push_back(action->text());
        return texts;
    }
};

TEST_F(Menus, FollowTheTablesAndTheOpenDocuments) {
    Start();
    ExpectMenuBar(IDR_KOVITYPE);
    Trigger(ID_FILE_CLOSE);
    EXPECT_EQ(DocumentCount(), 0u);
    ExpectMenuBar(IDR_MAINFRAME);
    // The command has a different text in each of the two menus but is one action, so its text
    // must change with the menu: (Kovi) without a document, (&Kovi) with one.
    EXPECT_EQ(Frame().Action(ID_APP_ABOUT)->text(), QString("ﾊﾞｰｼﾞｮﾝ情報(Kovi) (&A)..."));
    Trigger(ID_FILE_NEW);
    ExpectMenuBar(IDR_KOVITYPE);
    EXPECT_EQ(Frame().Action(ID_APP_ABOUT)->text(), QString("ﾊﾞｰｼﾞｮﾝ情報(&Kovi) (&A)..."));
}

TEST_F(Menus, SeparatorsAreKeptAsTheTablesPlaceThem) {
    Start();
    const QList<QAction*> bar = Frame().menuBar()->actions();
    // By default Qt hides separators that are doubled or stand at either end of a menu, which
    // would make the shown menu differ from its table.
    for (QAction* popup : bar)
        EXPECT_FALSE(popup->menu()->separatorsCollapsible()) << popup->text().toStdString();
}

TEST_F(Menus, KeysAreThoseOfTheAcceleratorTable) {
    const struct {
        const char* keys;
        UINT command;
    } cases[] = {
        {"Ctrl+N", ID_FILE_NEW},
        {"Ctrl+O", ID_FILE_OPEN},
        {"Ctrl+S", ID_FILE_SAVE},
        {"Down", ID_VIEW_SHIFT_DOWN},
        {"Ctrl+Down", ID_VIEW_RECEDE},
        {"F6", ID_NEXT_PANE},
        {"Shift+F6", ID_PREV_PANE},
        {"Left", ID_VIEW_SHIFT_LEFT},
        {"PgDown", ID_VIEW_ZOOM_IN},
        {"PgUp", ID_VIEW_ZOOM_OUT},
        {"Right", ID_VIEW_SHIFT_RIGHT},
        {"Up", ID_VIEW_SHIFT_UP},
        {"Ctrl+Up", ID_VIEW_APPROACH},
        {"Ctrl+F", ID_VIEW_FIT},
        {"F11", ID_VIEW_FULL_SCREEN},
        {"Ctrl+Right", ID_VIEW_EYES_WIDER},
        {"Ctrl+Left", ID_VIEW_EYES_NARROWER},
        {"F5", ID_SETTINGS_START_PAUSE},
        {"F10", ID_SETTINGS_STEP},
    };
    Start();
    std::size_t withKeys = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        ASSERT_NE(Frame().Action(c.command), nullptr);
        // All shortcuts of the action are joined into one string, so a second key on a command
        // fails the comparison as well.
        QStringList keys;
        // PortableText gives the same key names on every platform and in every language.
        for (const QKeySequence& key : Frame().Action(c.command)->shortcuts())
            keys << key.toString(QKeySequence::PortableText);
        EXPECT_EQ(keys.join(", ").toStdString(), c.keys);
    }
    // Looks for keys on commands the list does not mention by trying each id from 32768 to 65535.
    // Counting the actions with keys and then the table's entries ties the three together: list,
    // frame and table must have the same number.
    for (UINT id = 32768; id < 65536; ++id)
        if (const QAction* action = Frame().Action(id); action && !action->shortcuts().isEmpty())
            ++withKeys;
    EXPECT_EQ(withKeys, std::size(cases)) << "every key of the table, and no other";
    EXPECT_EQ(FindAcceleratorTable(IDR_MAINFRAME)->entries.size(), std::size(cases));
}

TEST_F(Menus, ToolBarFollowsItsTable) {
    Start();
    const ToolBarResource* table = FindToolBar(IDR_MAINFRAME);
    ASSERT_NE(table, nullptr);
    const QList<QAction*> buttons = Frame().ToolBar()->actions();
    // Separators count as actions in a tool bar, so the sizes can be compared directly and one
    // index serves both lists.
    ASSERT_EQ(buttons.size(), qsizetype(table->buttons.size()));
    for (std::size_t i = 0; i < table->buttons.size(); ++i) {
        SCOPED_TRACE(i);
        if (table->buttons[i].command == ID_SEPARATOR) {
            EXPECT_TRUE(buttons[i]->isSeparator());
            continue;
        }
        EXPECT_EQ(buttons[i], Frame().Action(table->buttons[i].command));
        const QList<QSize> sizes = buttons[i]->icon().availableSizes();
        // Exactly one size: the icon carries the 16 by 15 picture and no scaled copies, in step
        // with the icon size of the bar below.
        EXPECT_EQ(sizes, QList<QSize>{QSize(16, 15)});
        // The tool bar's action is also the menu's, so without this setting the icon would turn up
        // next to the menu text too.
        EXPECT_FALSE(buttons[i]->isIconVisibleInMenu());
    }
    EXPECT_EQ(Frame().ToolBar()->iconSize(), QSize(16, 15));
}

TEST_F(Menus, PromptsAndToolTipsComeFromTheStringTable) {
    // An empty prompt is compared like any other, but an empty tip means that the tool tip is not
    // checked. The recent-file row uses the fourth entry to show that the later entries have the
    // prompt as well.
    const struct {
        UINT id;
        const char* prompt;
        const char* tip;
    } cases[] = {
        {ID_SETTINGS_START, "開始", "開始"},
        {ID_SETTINGS_RESET, "ｵﾌﾞｼﾞｪｸﾄの位置のﾘｾｯﾄ", "ﾘｾｯﾄ"},
        {ID_VIEW_ZOOM_IN, "表示:拡大", "拡大"},
        {ID_VIEW_SHIFT_LEFT, "", ""},
        {ID_FILE_NEW, "新規にﾌｧｲﾙを作成", "新規ﾌｧｲﾙ"},
        {ID_FILE_SAVE_AS, "作業中のﾌｧｲﾙに名前を付けて保存", "名前をつけて保存"},
        {ID_FILE_MRU_FILE1 + 3, "指定のﾌｧｲﾙを開く", ""},
        {ID_APP_ABOUT, "ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示", "ﾊﾞｰｼﾞｮﾝ情報"},
        {ID_NEXT_PANE, "次のｳｨﾝﾄﾞｳに切り替える", "次ﾍﾟｰｼﾞ"},
        {ID_VIEW_STATUS_BAR, "ｽﾃｰﾀｽ ﾊﾞｰの表示/非表示", "ｽﾃｰﾀｽ ﾊﾞｰの表示/非表示"},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const QAction* action = Frame().Action(c.id);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->statusTip(), QString(c.prompt));
        // With no tool tip set, QAction::toolTip() gives back a text made from the action's own,
        // so an empty string would never match.
        if (*c.tip) {
            EXPECT_EQ(action->toolTip(), QString(c.tip));
        }
    }
}

TEST_F(Menus, MessagePaneShowsThePromptUnderThePointerAndOtherwiseReady) {
    Start();
    CKStatusBar& bar = *Frame().StatusBar();
    EXPECT_EQ(ShownMessage(bar), QString("ﾚﾃﾞｨ"));
    // Has the action send its prompt as if the pointer were over it, so no mouse movement is
    // needed.
    Frame().Action(ID_SETTINGS_PAUSE)->showStatusText(Frame().ToolBar());
    EXPECT_EQ(ShownMessage(bar), QString("中断"));
    bar.clearMessage();
    EXPECT_EQ(ShownMessage(bar), QString("ﾚﾃﾞｨ"));
    // A highlighted item without a prompt leaves the pane empty; the closed menu brings back the idle text.
    QAction* view = nullptr;
    for (QAction* popup : Frame().menuBar()->actions())
        if (popup->text() == "表示(&V)")
            view = popup;
    ASSERT_NE(view, nullptr);
    QMenu* menu = view->menu();
    // popup() returns at once, unlike exec(), so the test can move the highlight itself.
    menu->popup(QPoint(0, 0));
    // The item without a prompt comes both before and after one that has a prompt. The first round
    // shows that the idle text gives way, the last that the previous prompt does not stay behind.
    for (const auto& [id, shown] :
         {std::pair{ID_VIEW_SHIFT_LEFT, ""}, std::pair{ID_VIEW_ZOOM_IN, "表示:拡大"},
          std::pair{ID_VIEW_SHIFT_LEFT, ""}}) {
        menu->setActiveAction(Frame().Action(id));
        EXPECT_EQ(ShownMessage(bar), QString(shown)) << id;
    }
    menu->hide();
    EXPECT_EQ(ShownMessage(bar), QString("ﾚﾃﾞｨ"));
    // The message pane, then CAP, NUM and SCRL, each wide enough for its text.
    const QList<QLabel*> panes = bar.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(panes.size(), 4);
    const char* indicators[] = {"CAP", "NUM", "SCRL"};
    // Pane 0 holds the message, so indicator i belongs to pane i + 1. Its minimum width must
    // exceed the text's width in the pane's own font.
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(panes[i + 1]->minimumWidth(), panes[i + 1]->fontMetrics().horizontalAdvance(indicators[i]));
}

TEST_F(Menus, RecentFilesReplaceThePlaceHolderAndSurviveARestart) {
    Start();
    // With no files yet, the first entry shows the place holder text and is disabled.
    EXPECT_EQ(Frame().Action(ID_FILE_MRU_FILE1)->text(), QString("最新のﾌｧｲﾙ"));
    EXPECT_FALSE(Enabled(ID_FILE_MRU_FILE1));
    const std::string first = PathOf("first.Kvi");
    const std::string second = PathOf("second.Kvi");
    // Two saves under new names; the newest goes to the front, so second becomes entry 1 and first
    // moves down to entry 2.
    for (const std::string& path : {first, second}) {
        fileAnswers.push_back(path);
        Trigger(ID_FILE_SAVE_AS);
    }
    EXPECT_EQ(Frame().Action(ID_FILE_MRU_FILE1)->text(), QString("&1 ") + QString::fromStdString(second));
    EXPECT_EQ(Frame().Action(ID_FILE_MRU_FILE1 + 1)->text(), QString("&2 ") + QString::fromStdString(first));
    EXPECT_TRUE(Enabled(ID_FILE_MRU_FILE1 + 1));
    EXPECT_TRUE(Frame().Action(ID_FILE_MRU_FILE1 + 1)->isVisible());
    // Entries without a file are hidden, not just disabled.
    EXPECT_FALSE(Frame().Action(ID_FILE_MRU_FILE1 + 2)->isVisible());

    // The list has to come from the stored settings after this, as the frame is built anew.
    Stop();
    Start();
    EXPECT_EQ(Frame().Action(ID_FILE_MRU_FILE1)->text(), QString("&1 ") + QString::fromStdString(second));
    // Entry 2 is first.Kvi. Opening it moves it to the front, so the same file is then found as
    // entry 1.
    Trigger(ID_FILE_MRU_FILE1 + 1);
    EXPECT_EQ(ActiveDocument().GetPathName(), first);
    EXPECT_EQ(Frame().Action(ID_FILE_MRU_FILE1)->text(), QString("&1 ") + QString::fromStdString(first));
}

TEST_F(Menus, TheRecentFileListIsWrittenInOneRewrite) {
    Start();
    // Created after Start, so that what is written during the start is not counted.
    RewriteCounter rewrites(sandbox.FilePath());
    fileAnswers.push_back(PathOf("first.Kvi"));
    Trigger(ID_FILE_SAVE_AS);
    // The whole list goes out in a single rewrite, not in one for each entry.
    EXPECT_EQ(rewrites.Take(), 1);
    EXPECT_TRUE(sandbox.Text().contains(QByteArray("\"File1\"=\"") + PathOf("first.Kvi").c_str()));
}

TEST_F(Menus, ARecentFileThatCannotBeOpenedLeavesTheList) {
    Start();
    const std::string path = PathOf("gone.Kvi");
    fileAnswers.push_back(path);
    Trigger(ID_FILE_SAVE_AS);
    // The document is closed before its file is removed, so that the entry has to open the file
    // again instead of finding the document already open.
    Trigger(ID_FILE_CLOSE);
    ASSERT_TRUE(QFile::remove(QString::fromStdString(path)));
    Trigger(ID_FILE_MRU_FILE1);
    EXPECT_EQ(DocumentCount(), 0u);
    // The failed open reports once, opens nothing and drops the entry. As it was the sole entry,
    // the disabled place holder comes back.
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(Frame().Action(ID_FILE_MRU_FILE1)->text(), QString("最新のﾌｧｲﾙ"));
    EXPECT_FALSE(Enabled(ID_FILE_MRU_FILE1));
}

TEST_F(Menus, WindowMenuListsTheOpenWindows) {
    Start();
    Trigger(ID_FILE_NEW);
    QMenu* windowMenu = Frame().Menu().windowMenu;
    ASSERT_NE(windowMenu, nullptr);
    // Opens the menu twice: a list that was added to instead of rebuilt would have more than six
    // texts the second time.
    for (int shown = 0; shown < 2; ++shown) {
        // The signal is sent by hand, which fills the list without putting a menu on the screen.
        emit windowMenu->aboutToShow();
        const std::vector<QString> texts = VisibleTexts(*windowMenu);
        // Four fixed commands come first, so the windows are at 4 and 5. Kovi2 was created last
        // and is active, hence the check mark on the last entry.
        ASSERT_EQ(texts.size(), 6u);
        EXPECT_EQ(texts[4], QString("&1 Kovi1"));
        EXPECT_EQ(texts[5], QString("&2 Kovi2"));
        EXPECT_TRUE(windowMenu->actions().last()->isChecked());
    }
    // The last entry but one is Kovi1; triggering it must make that document the active one.
    windowMenu->actions()[windowMenu->actions().size() - 2]->trigger();
    EXPECT_EQ(ActiveDocument().GetTitle(), "Kovi1");
}

TEST_F(Menus, ToolBarAndStatusBarToggle) {
    Start();
    for (UINT id : {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR}) {
        // The cast gives both branches of the conditional a common type, as the two bars are
        // pointers to different classes.
        QWidget* bar = id == ID_VIEW_TOOLBAR ? static_cast<QWidget*>(Frame().ToolBar()) : Frame().StatusBar();
        // The check marks are brought up to date before the first reading, which expects both bars
        // to be shown after a start.
        Frame().UpdateCommandUI();
        EXPECT_TRUE(Frame().Action(id)->isChecked());
        Trigger(id);
        EXPECT_TRUE(bar->isHidden());
        EXPECT_FALSE(Frame().Action(id)->isChecked());
        Trigger(id);
        EXPECT_FALSE(bar->isHidden());
    }
}

} // namespace
