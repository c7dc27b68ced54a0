// CKDocument's text data commands: export (32772) and import (32773) through the file dialogs, the
// import of a file given by name, and the shared initial file name of the dialogs with its place in
// the settings.
#include "window_document/document.h"

#include "model/text_file.h"
#include "platform/core/exceptions.h"
#include "platform/qt/file_dialog.h"
#include "platform/qt/message_box.h"
#include "platform/qt/translated_text.h"
#include "platform/qt/wait_cursor.h"
#include "simulation/simulation_files.h"
#include "window_document/document_settings.h"

namespace {

constexpr const char* kTextFilter = "K Data Text File (*.Txt)|*.Txt|All Files (*.*)|*.*||";
constexpr const char* kTextExtension = "Txt";
constexpr const char* kFileOpenError = "File Open Error.";

// The dialog of either command: a save dialog for the export, an open dialog for the import. Both
// are made without a parent window.
std::optional<std::string> AskTextFileName(bool exporting) {
    FileDialogRequest request;
    request.open = !exporting;
    request.title = exporting ? TranslatedText("Document", "ﾃｷｽﾄ ﾃﾞｰﾀとして書き込み")
                              : TranslatedText("Document", "ﾃｷｽﾄ ﾃﾞｰﾀの読み込み");
    request.filter = kTextFilter;
    request.defaultExtension = kTextExtension;
    request.fileName = CKDocument::TextFileName();
    request.overwritePrompt = true;
    return DoFileDialog(request, nullptr);
}

void ReportFileOpenError() {
    AfxMessageBox(kFileOpenError, MB_OK | MB_ICONHAND);
}

} // namespace

std::string& CKDocument::TextFileName() {
    static std::string name = "*.Txt";
    return name;
}

CKDocumentSettings& DocumentSettings() {
    static CKDocumentSettings settings;
    return settings;
}

void CKDocument::LoadTextFileName() {
    if (const auto& load = DocumentSettings().loadTextFileName)
        load(TextFileName());
}

void CKDocument::StoreTextFileName() {
    if (const auto& store = DocumentSettings().storeTextFileName)
        store(TextFileName());
}

void CKDocument::OnFileWriteText(UINT) {
    const auto path = AskTextFileName(true);
    if (!path)
        return;
    TextFileName() = *path;
    CKTextFile file(*path, CKTextFile::writing);
    if (!file.IsOpen()) {
        ReportFileOpenError();
        return;
    }
    try {
        const CWaitCursor wait;
        WriteTextData(simulation, file);
        file.Close();
    } catch (const CFileException&) {
        ReportFileOpenError();
    }
}

void CKDocument::OnFileReadText(UINT) {
    const auto path = AskTextFileName(false);
    if (!path)
        return;
    TextFileName() = *path;
    ReadTextDataFile(*path);
}

bool CKDocument::ReadTextDataFile(const std::string& path) {
    CKTextFile file(path, CKTextFile::reading);
    if (!file.IsOpen()) {
        ReportFileOpenError();
        return false;
    }
    try {
        const CWaitCursor wait;
        ReadTextData(simulation, file);
        RepaintViews();
        file.Close();
    } catch (const CFileException&) {
        ReportFileOpenError();
        return false;
    } catch (const CArchiveException&) { // invalid data: the simulation is left as it was
        ReportFileOpenError();
        return false;
    }
    return true;
}
