// CKApp's commands: new, open, the recent files, about and exit, the examples and the guide.
#include "ui/app/app.h"

#include "platform/qt/doc_template.h"
#include "platform/qt/file_dialog.h"
#include "platform/qt/file_names.h"
#include "platform/qt/message_box.h"
#include "platform/qt/translated_text.h"
#include "res/framework_ids.h"
#include "res/menus.h"
#include "res/resource_ids.h"
#include "ui/frames/guide_window.h"
#include "ui/frames/main_frame.h"
#include "ui/settings/resource_text.h"

using namespace res;

namespace {

// Routes the application's menu commands to their handlers through one table. Each row gives a
// range of ids, so the recent files and the examples share one handler each and subtract the first
// id of the range to find their entry. The matching update handlers make the same subtraction to
// disable items that have no entry. Documents are opened through the template, which must exist
// before a command arrives.
constexpr MenuPlace kFileMenus{kMainFileMenu, kDocumentFileMenu};
constexpr MenuPlace kHelpMenus{kMainHelpMenu, kDocumentHelpMenu};

} // namespace

// The last id of a range is inclusive, hence the - 1: nine recent files from 57616 end at 57624.
const CommandEntry<CKApp> CKApp::kCommands[] = {
    {ID_FILE_NEW, ID_FILE_NEW, &CKApp::OnFileNew, nullptr, nullptr, ID_FILE_NEW, kFileMenus},
    {ID_FILE_OPEN, ID_FILE_OPEN, &CKApp::OnFileOpen, nullptr, nullptr, ID_FILE_OPEN, kFileMenus},
    {ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE1 + CKRecentFileList::kSize - 1, &CKApp::OnOpenRecentFile,
     &CKApp::OnUpdateRecentFile, nullptr, ID_FILE_MRU_FILE1, kFileMenus},
    {ID_APP_ABOUT, ID_APP_ABOUT, &CKApp::OnAppAbout, nullptr, nullptr, ID_APP_ABOUT, kHelpMenus},
    {ID_APP_EXIT, ID_APP_EXIT, &CKApp::OnAppExit, nullptr, nullptr, ID_APP_EXIT, kFileMenus},
    {ID_HELP_EXAMPLE_FIRST, ID_HELP_EXAMPLE_FIRST + kMaxExamples - 1, &CKApp::OnHelpExample,
     &CKApp::OnUpdateHelpExample, nullptr, ID_HELP_EXAMPLE_FIRST, kHelpMenus},
    {ID_HELP_GUIDE, ID_HELP_GUIDE, &CKApp::OnHelpGuide, nullptr, nullptr, ID_HELP_GUIDE, kHelpMenus},
};

std::span<const CommandEntry<CKApp>> CKApp::CommandTable() {
    return kCommands;
}

BOOL CKApp::OnCmdMsg(UINT id, CmdCall call, CCmdUI* ui) {
    return DispatchCommand<CKApp>(*this, kCommands, id, call, ui);
}

void CKApp::OnFileNew(UINT) {
    docTemplate->OpenDocumentFile({});
}

void CKApp::OnFileOpen(UINT) {
    FileDialogRequest request;
    request.open = true;
    request.title = TranslatedText("Framework", "開く");
    request.filter = docTemplate->FileFilter();
    request.defaultExtension = docTemplate->DefaultExtension();
    // Without a chosen path nothing is opened.
    if (const auto path = DoFileDialog(request, mainFrame.get()))
        OpenDocumentFile(*path);
}

void CKApp::OnOpenRecentFile(UINT id) {
    // Id 57618 gives index 2, the third file. The check below covers menu ids beyond the current
    // list.
    const std::size_t index = id - ID_FILE_MRU_FILE1;
    if (index >= recentFiles.Files().size())
        return;
    const std::string path = recentFiles.Files()[index]; // opening reorders the list
    // A file that cannot be opened leaves the list, and the menu is filled again to match.
    if (!OpenDocumentFile(path)) {
        recentFiles.Remove(index);
        mainFrame->ShowRecentFiles(recentFiles.Files());
    }
}

void CKApp::OnUpdateRecentFile(CCmdUI& ui) {
    ui.Enable(ui.id - ID_FILE_MRU_FILE1 < recentFiles.Files().size());
}

void CKApp::OnAppAbout(UINT) {
    if (AboutDialog())
        AboutDialog()(mainFrame.get());
}

void CKApp::OnAppExit(UINT) {
    // Closing goes through the frame's close event, which can still refuse it.
    mainFrame->close();
}

void CKApp::OnHelpExample(UINT id) {
    const std::size_t index = id - ID_HELP_EXAMPLE_FIRST;
    if (index < examples.size())
        docTemplate->OpenDocumentCopy(ToFileName(examples[index].path));
}

void CKApp::OnUpdateHelpExample(CCmdUI& ui) {
    ui.Enable(ui.id - ID_HELP_EXAMPLE_FIRST < examples.size());
}

void CKApp::OnHelpGuide(UINT) {
    // The QPointer turns null when the window is deleted, so a new one is then made. A window that
    // is merely hidden is used again.
    if (!guideWindow) {
        const QString guide = GuideFile();
        if (guide.isEmpty()) {
            AfxMessageBox(StringText(IDS_GUIDE_MISSING).toStdString(), MB_ICONEXCLAMATION);
            return;
        }
        // The main frame owns the window as its parent and deletes it with itself.
        guideWindow = new CKGuideWindow(guide, mainFrame.get());
    }
    // All three calls are needed for a guide that is already open, perhaps behind other windows.
    guideWindow->show();
    guideWindow->raise();
    guideWindow->activateWindow();
}
