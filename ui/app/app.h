// CKApp: the application object of the window program. InitApplication names the program's
// registry key (Software\Tavren\Kovi); InitInstance runs the start-up in its order: the standard
// settings with the nine recent files, the document template 129 (a CKDocument in a CKChildFrame with
// two CKViews), the main frame of resource 128, the files dropped on it or handed over by a second
// launch, the command line (a file to open, otherwise a new document), and the main window's
// placement with the start-up show command.
//
// Commands: new (57600), open (57601), the recent files (57616 to 57624), about (57664) and exit
// (57665); after them the help menu's examples (32826 on) and user's guide (32838). InitInstance installs the
// settings dialogs into the document's commands and the about box into AboutDialog().
#pragma once

#include "platform/qt/command_target.h"
#include "ui/app/installed_files.h"
#include "ui/settings/recent_file_list.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <span>
#include <string>

class CDocument;
class CKInstanceChannel;
class CKGuideWindow;
class CKMainFrame;
class CMultiDocTemplate;
class QWidget;
struct CKAppOptions;

class CKApp : public CCmdTarget {
public:
    // The command table, one row per command this target handles.
    static std::span<const CommandEntry<CKApp>> CommandTable();
    CKApp();
    // Closes the documents that are still open, then the main frame.
    ~CKApp() override;
    CKApp(const CKApp&) = delete;
    CKApp& operator=(const CKApp&) = delete;

    BOOL InitApplication();
    // FALSE when the main frame cannot be made or the command line cannot be carried out.
    BOOL InitInstance(const CKAppOptions& options);

    // The document of the file (null when it cannot be opened, after the message).
    CDocument* OpenDocumentFile(const std::string& path);
    // A file from the command line, the desktop or a second launch: a document file opens, a text
    // data file (.Txt) is imported into a new document. Null when it cannot be read.
    CDocument* OpenFile(const std::string& path);

    CMultiDocTemplate& DocTemplate() { return *docTemplate; }
    CKMainFrame* MainFrame() { return mainFrame.get(); }
    const CKRecentFileList& RecentFiles() const { return recentFiles; }

    // The about box (dialog 200), shown modally over parent; About does nothing without one.
    static std::function<void(QWidget* parent)>& AboutDialog();

    BOOL OnCmdMsg(UINT id, CmdCall call, CCmdUI* ui) override;

private:
    BOOL ProcessShellCommand(const CKAppOptions& options);
    // Steps 7 and 8 of the start-up: the stored placement, then the show command.
    void ShowMainWindow(int showCommand);
    void AddToRecentFiles(const std::string& path);
    // Files from a second launch; they wait while a modal dialog is open.
    void OpenHandedOverFiles(const QStringList& files);

    void OnFileNew(UINT);
    void OnFileOpen(UINT);
    void OnOpenRecentFile(UINT id);
    void OnUpdateRecentFile(CCmdUI& ui);
    void OnAppAbout(UINT);
    void OnAppExit(UINT);
    // An example opens as a new untitled document; the guide in its window, made once.
    void OnHelpExample(UINT id);
    void OnUpdateHelpExample(CCmdUI& ui);
    void OnHelpGuide(UINT);

    static const CommandEntry<CKApp> kCommands[];

    CKRecentFileList recentFiles;
    std::unique_ptr<CKMainFrame> mainFrame;
    std::unique_ptr<CMultiDocTemplate> docTemplate;
    std::unique_ptr<CKInstanceChannel> instanceChannel;
    std::vector<CKExample> examples;
    QPointer<CKGuideWindow> guideWindow;
};
