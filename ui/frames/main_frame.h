// CKMainFrame: the main window, an MDI frame with a tool bar and a status bar.
//
// How data flows through the program: menus, tool bar buttons and keys are actions that send
// command ids; the main frame routes each id to the active document, its child frame, itself and the
// application, and the first with a handler runs it (update handlers of the same route decide what is
// enabled). A document command changes the document's simulation and repaints the document's two
// views, which draw it from the simulation for their eyes. A run is driven by the window timer of
// the document's child frame: each timer message goes to the document, which has the tick
// integrated on the integration thread and, once it is back, draws the moved dots straight into the
// pixels of both views, which present them (the child frame shows them as the viewing mode says).
// Files pass between a document's simulation and the disk through the document's serialization.
//
// The frame shows menu 128 while no document is open and menu 129 while one is, keeps its title
// as "Kovi - <document>" for the active document, opens files dropped on it, keeps the viewing mode
// of every document window, follows the interface language, and saves its placement in the registry ("Main
// Window"\"Placement") when it closes, before the documents close.
#pragma once

#include "display/stereo_picture.h"
#include "platform/qt/command_target.h"
#include "platform/qt/frame_window.h"
#include "ui/frames/command_actions.h"
#include "ui/frames/menu_bar.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class CKChildFrame;
class CKReadouts;
class CKDocument;
class CKStatusBar;
class CMultiDocTemplate;
class QMdiArea;
class QToolBar;

class CKMainFrame : public QMainWindow, public CMDIFrameWnd, public CCmdTarget {
    Q_OBJECT
public:
    // The command table, one row per command this target handles.
    static std::span<const CommandEntry<CKMainFrame>> CommandTable();
    // app ends the command route; documents are the open documents, which the frame's menu follows
    // and its close saves and closes; openFile opens a file dropped on the frame.
    CKMainFrame(CCmdTarget& app, CMultiDocTemplate& documents,
                std::function<void(const std::string& path)> openFile);
    ~CKMainFrame() override;

    // Builds the actions, both menus, the tool bar and the status bar from the tables of resource id
    // (and of the document type's menu); FALSE when a table is missing.
    BOOL LoadFrame(UINT resourceId);
    // The window of a new or opened document, maximised and active.
    BOOL CreateChildFrame(CKDocument& document);

    CKChildFrame* ActiveChildFrame() const;
    CKDocument* ActiveDocument() const;
    const CKReadouts& Readouts() const { return *readouts; }
    QMdiArea* MdiArea() const { return mdiArea; }
    QAction* Action(UINT id) const { return actions ? actions->Action(id) : nullptr; }
    QToolBar* ToolBar() const { return toolBar; }
    CKStatusBar* StatusBar() const { return statusBar; }
    // The menu shown now: 128 or 129.
    const CKMenu& Menu() const { return *shownMenu; }

    // Runs the command along the route, then brings the command states up to date.
    void OnCommand(UINT id);
    // The recent files in the file menus.
    void ShowRecentFiles(const std::vector<std::string>& files);
    // The names of the example documents in the help menus, at most res::kMaxExamples.
    void ShowExamples(const std::vector<QString>& names);
    // A document was opened or closed: the menu, the title and the command states follow.
    void OnDocumentsChanged();

    CWnd* MDIGetActive() override;
    QWidget* Window() override { return this; }
    void UpdateCommandUI() override;

    BOOL OnCmdMsg(UINT id, CmdCall call, CCmdUI* ui) override;

protected:
    // Saves the placement, then closes the documents (unless the user cancels).
    void closeEvent(QCloseEvent* event) override;
    // Keeps the title the program's own: Qt titles a maximised MDI child's frame its own way; follows
    // a change of the interface language.
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    std::vector<CCmdTarget*> Route();
    QString Title() const;
    void UpdateTitle();
    void SetMenu(const CKMenu& menu);
    // The items from firstId on show the texts, and only the first while there are none, with the
    // menu table's text.
    void ShowNumberedItems(UINT firstId, UINT count, const std::vector<QString>& texts);
    // The texts of the menus and the commands' prompts in the interface language.
    void ApplyLanguage();
    void SavePlacement() const;

    void OnViewBar(UINT id);
    void OnUpdateViewBar(CCmdUI& ui);
    void OnWindowCommand(UINT id);
    // The viewing mode of every document window (stereo_mode_setting.h).
    void OnStereoMode(UINT id);
    void OnUpdateStereoMode(CCmdUI& ui);
    // The interface language (interface_language.h), applied at once and kept (language_setting.h).
    void OnLanguage(UINT id);
    void OnUpdateLanguage(CCmdUI& ui);
    // Trails kept through the view commands and the mouse in every document (keep_trails_setting.h).
    void OnKeepTrails(UINT id);
    void OnUpdateKeepTrails(CCmdUI& ui);
    // Every document's run ticks back to back (threaded_run.h); kept as "Run"\"Fastest".
    void OnFastest(UINT id);
    void OnUpdateFastest(CCmdUI& ui);
    // The run's readouts in the status bar (readouts.h); kept as "Viewing"\"Readouts".
    void OnReadouts(UINT id);
    void OnUpdateReadouts(CCmdUI& ui);
    // The documents of the child frames.
    std::vector<CKDocument*> OpenDocuments() const;

    static const CommandEntry<CKMainFrame> kCommands[];

    CCmdTarget& app;
    CMultiDocTemplate& documents;
    std::function<void(const std::string& path)> openFile;
    QMdiArea* mdiArea = nullptr;
    std::unique_ptr<CKCommandActions> actions;
    CKMenu mainMenu;
    CKMenu documentMenu;
    const CKMenu* shownMenu = &mainMenu;
    std::vector<std::string> recentFiles;
    std::vector<QString> examples;
    QToolBar* toolBar = nullptr;
    CKStatusBar* statusBar = nullptr;
    StereoMode stereoMode = StereoMode::Parallel;
    bool keepTrails = false;
    bool fastestRun = false;
    std::unique_ptr<CKReadouts> readouts;
};
