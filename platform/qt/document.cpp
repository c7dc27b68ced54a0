// CDocument: title, path, views, serialization through files, and the file commands.
#include "platform/qt/document.h"

#include "platform/core/archive.h"
#include "platform/core/exceptions.h"
#include "platform/core/file.h"
#include "platform/qt/doc_template.h"
#include "platform/qt/document_errors.h"
#include "platform/qt/file_dialog.h"
#include "platform/qt/frame_window.h"
#include "platform/qt/message_box.h"
#include "platform/qt/translated_text.h"
#include "platform/qt/view.h"

#include <algorithm>
#include <filesystem>
#include <utility>

// The file commands of a document, in the file pop-up, the first, of the document type's menu.
constexpr MenuPlace kDocumentFileMenu{-1, 0};

// OnCmdMsg dispatches from this table and CommandTable hands out the same one, so a command added
// here reaches both.
const CommandEntry<CDocument> CDocument::kCommands[] = {
    {ID_FILE_CLOSE, ID_FILE_CLOSE, &CDocument::OnFileClose, nullptr, nullptr, ID_FILE_CLOSE,
     kDocumentFileMenu},
    {ID_FILE_SAVE, ID_FILE_SAVE, &CDocument::OnFileSave, nullptr, nullptr, ID_FILE_SAVE, kDocumentFileMenu},
    {ID_FILE_SAVE_AS, ID_FILE_SAVE_AS, &CDocument::OnFileSaveAs, nullptr, nullptr, ID_FILE_SAVE_AS,
     kDocumentFileMenu},
};

std::span<const CommandEntry<CDocument>> CDocument::CommandTable() {
    return kCommands;
}

CDocument::~CDocument() {
    // The list is emptied before the loop, so a RemoveView call made while a view detaches cannot
    // disturb the iteration.
    for (CView* view : std::exchange(views, {}))
        view->DetachDocument();
}

void CDocument::SetTitle(const std::string& newTitle) {
    title = newTitle;
    // Each frame is told once, even if it holds several views of the document.
    for (CFrameWnd* frame : Frames())
        frame->OnUpdateFrameTitle();
}

void CDocument::SetPathName(const std::string& path, BOOL addToRecentFiles) {
    // On the bytes, as the name may be any: Qt's file paths keep only valid UTF-8.
    std::error_code error;
    // "/a/b/../c.Kvi" becomes "/a/c.Kvi", and the title is then "c.Kvi". If no absolute path can
    // be made, the path is kept as given.
    const std::filesystem::path absolute = std::filesystem::absolute(path, error).lexically_normal();
    pathName = error ? path : absolute.string();
    SetTitle(std::filesystem::path(pathName).filename().string());
    // Both are tested because a document may have no template, and calling an empty std::function
    // throws.
    if (addToRecentFiles && docTemplate && docTemplate->addToRecentFiles)
        docTemplate->addToRecentFiles(pathName);
}

void CDocument::AddView(CView* view) {
    views.push_back(view);
}

void CDocument::RemoveView(CView* view) {
    views.erase(std::remove(views.begin(), views.end(), view), views.end());
}

BOOL CDocument::OnNewDocument() {
    pathName.clear();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(const std::string& path) {
    try {
        CFile file;
        // Thrown so that a file that cannot be opened and one that cannot be read end in the same
        // report.
        if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
            throw CFileException(file.ErrorText());
        // Declared after the file it reads from, and therefore destroyed before it.
        CArchive archive(&file, CArchive::load);
        Serialize(archive);
    } catch (const std::exception&) {
        // The exception is passed on whole, so the report can still tell its actual type. The
        // contents may be half loaded at this point; CreateNewDocument discards such a document.
        ReportSaveLoadException(path, DocumentOperation::open, std::current_exception());
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(const std::string& path) {
    try {
        CSaveFile file;
        if (!file.Open(path))
            throw CFileException(file.ErrorText());
        CArchive archive(&file, CArchive::store);
        Serialize(archive);
        // The order matters: closing the archive writes out what it still buffers, and Commit is
        // reached only if neither Serialize nor Close threw.
        archive.Close();
        file.Commit();
    } catch (const std::exception&) {
        ReportSaveLoadException(path, DocumentOperation::save, std::current_exception());
        return FALSE;
    }
    // Reached only after the commit, so a failed save leaves the document marked as modified.
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument() {
    // Frames returns a list of its own, so views that leave the document while their window is
    // destroyed do not affect the loop. Views that are still there afterwards are detached next.
    for (CFrameWnd* frame : Frames())
        frame->DestroyWindow();
    for (CView* view : std::exchange(views, {}))
        view->DetachDocument();
    if (docTemplate)
        docTemplate->RemoveDocument(this);
}

BOOL CDocument::SaveModified() {
    if (!IsModified())
        return TRUE;
    switch (AfxMessageBox(
        FillPlaces(TranslatedText("Framework", "ﾄﾞｷｭﾒﾝﾄ %1 は変更されています。保存しますか?"), title),
        MB_YESNOCANCEL)) {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        // A save that fails, or whose file dialog is cancelled, gives FALSE and so keeps the
        // document open.
        return DoFileSave();
    default:
        // The answer No: the caller may go on, and the changes are lost when it closes the
        // document.
        return TRUE;
    }
}

BOOL CDocument::DoSave(const std::string& path, BOOL replace) {
    // A copy, since DoFileSave passes pathName itself, which SetPathName changes further down.
    std::string target = path;
    if (target.empty()) {
        FileDialogRequest request;
        request.open = false;
        request.title = TranslatedText("Framework", "名前を付けて保存");
        if (docTemplate) {
            request.filter = docTemplate->FileFilter();
            request.defaultExtension = docTemplate->DefaultExtension();
        }
        // Suggests the present path, or else the title with the extension, such as "Kovi1.Kvi".
        // The extension has to be filled in before this.
        request.fileName = !pathName.empty()                  ? pathName
                           : request.defaultExtension.empty() ? title
                                                              : title + "." + request.defaultExtension;
        CMDIFrameWnd* main = AfxGetMainWnd();
        const auto chosen = DoFileDialog(request, main ? main->Window() : nullptr);
        if (!chosen)
            return FALSE;
        target = *chosen;
    }
    if (!OnSaveDocument(target))
        return FALSE;
    // The document takes the new name only after the file was written; without replace, it keeps
    // its old path and title.
    if (replace)
        SetPathName(target);
    return TRUE;
}

BOOL CDocument::DoFileSave() {
    // An untitled document has an empty path, which makes DoSave ask for a name.
    return DoSave(pathName);
}

BOOL CDocument::OnCmdMsg(UINT id, CmdCall call, CCmdUI* ui) {
    return DispatchCommand<CDocument>(*this, kCommands, id, call, ui);
}

std::vector<CFrameWnd*> CDocument::Frames() const {
    std::vector<CFrameWnd*> frames;
    // Two views in frame F and one in G give F and G, in the order of the views; a view without a
    // frame is skipped.
    for (const CView* view : views)
        if (CFrameWnd* frame = view->GetParentFrame();
            frame && std::find(frames.begin(), frames.end(), frame) == frames.end())
            frames.push_back(frame);
    return frames;
}

void CDocument::OnFileClose(UINT) {
    if (SaveModified())
        OnCloseDocument();
}

void CDocument::OnFileSave(UINT) {
    DoFileSave();
}

void CDocument::OnFileSaveAs(UINT) {
    // The empty path forces the file dialog even when the document already has a file.
    DoSave({});
}
