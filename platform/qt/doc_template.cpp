// The document template: making, naming, finding and closing documents.
#include "platform/qt/doc_template.h"

#include "platform/qt/document.h"
#include "platform/qt/frame_window.h"
#include "platform/qt/translated_text.h"
#include "platform/qt/view.h"

#include <QFileInfo>
#include <QString>

#include <algorithm>

namespace {

// The file's path with links and ".." resolved when it exists, else made absolute.
QString ComparablePath(const std::string& path) {
    const QFileInfo info(QString::fromStdString(path));
    // Empty for a file that does not exist, hence the fallback to the absolute path.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

} // namespace

CMultiDocTemplate::CMultiDocTemplate(std::string text, DocumentFactory document, FrameFactory frame)
    : templateString(std::move(text)), makeDocument(std::move(document)), makeFrame(std::move(frame)) {}

CMultiDocTemplate::~CMultiDocTemplate() {
    // Closing the documents would otherwise call back into a program that may already be partly
    // taken down.
    documentsChanged = nullptr;
    CloseAllDocuments();
}

std::string CMultiDocTemplate::GetDocString(DocStringIndex index) const {
    std::string rest = templateString;
    // Each round cuts off one part with its line feed: for index 1, "a\nb\nc" becomes "b\nc", and
    // the text up to the next line feed is "b". The last part has none after it and is returned
    // whole.
    for (int i = 0; i < index; ++i) {
        const auto lineFeed = rest.find('\n');
        if (lineFeed == std::string::npos)
            return {};
        rest.erase(0, lineFeed + 1);
    }
    return rest.substr(0, rest.find('\n'));
}

std::string CMultiDocTemplate::FileFilter() const {
    // The extension part carries its dot, so ".Kvi" makes "*.Kvi". If the name or the extension is
    // missing, only the entry for all files remains.
    const std::string name = GetDocString(filterName);
    const std::string extension = GetDocString(filterExt);
    std::string filter;
    if (!name.empty() && !extension.empty())
        filter = name + "|*" + extension + "|";
    return filter + TranslatedText("Framework", "すべてのﾌｧｲﾙ (*.*)") + "|*.*||";
}

std::string CMultiDocTemplate::DefaultExtension() const {
    const std::string extension = GetDocString(filterExt);
    return extension.starts_with('.') ? extension.substr(1) : extension;
}

CDocument* CMultiDocTemplate::OpenDocumentFile(const std::string& path) {
    if (!path.empty())
        if (CDocument* open = FindOpenDocument(path)) {
            // A document without views or without a frame is returned as it is, with nothing to
            // bring forward.
            if (!open->Views().empty())
                if (CFrameWnd* frame = open->Views().front()->GetParentFrame())
                    frame->ActivateFrame();
            return open;
        }
    std::unique_ptr<CDocument> document = CreateNewDocument(path, path.empty());
    return document ? AddDocument(std::move(document)) : nullptr;
}

CDocument* CMultiDocTemplate::OpenDocumentCopy(const std::string& path) {
    // Untitled in spite of its path, so the document's own path stays empty and the first save
    // asks for a name.
    std::unique_ptr<CDocument> document = CreateNewDocument(path, true);
    return document ? AddDocument(std::move(document)) : nullptr;
}

BOOL CMultiDocTemplate::SaveAllModified() {
    // Stops at the first document that is not settled, by a cancel or by a save that failed; those
    // saved before it stay saved.
    for (const auto& document : documents)
        if (!document->SaveModified())
            return FALSE;
    return TRUE;
}

void CMultiDocTemplate::CloseAllDocuments() {
    // Does not ask about changes, so SaveAllModified has to come first where they matter. The loop
    // ends because OnCloseDocument has the document taken off the list through RemoveDocument.
    while (!documents.empty())
        documents.front()->OnCloseDocument();
}

CDocument* CMultiDocTemplate::FindOpenDocument(const std::string& path) const {
    const QString wanted = ComparablePath(path);
    // Documents without a path are skipped, so a copy opened from a file does not count as that
    // file being open.
    for (const auto& document : documents)
        if (!document->GetPathName().empty() && ComparablePath(document->GetPathName()) == wanted)
            return document.get();
    return nullptr;
}

std::unique_ptr<CDocument> CMultiDocTemplate::CreateNewDocument(const std::string& path, bool untitled) {
    std::unique_ptr<CDocument> document = makeDocument();
    // Set before loading, as the document reaches its template through this pointer.
    document->docTemplate = this;
    // The title uses the next number, but the counter moves on only after success: with a count of
    // 2 the title ends in 3, and a failed load leaves 3 for the next attempt.
    if (untitled)
        document->SetTitle(GetDocString(fileNewName) + std::to_string(untitledCount + 1));
    // The path alone decides between an empty document and a loaded one, whatever untitled says.
    // On failure the document is destroyed on return, along with anything it had loaded so far.
    if (path.empty() ? !document->OnNewDocument() : !document->OnOpenDocument(path))
        return nullptr;
    if (untitled)
        ++untitledCount;
    else
        document->SetPathName(path);
    return document;
}

CDocument* CMultiDocTemplate::AddDocument(std::unique_ptr<CDocument> owned) {
    CDocument* document = owned.get();
    // In the list before its frame is made, so that Documents() already includes it while the
    // factory runs. If there is no frame, RemoveDocument destroys it again.
    documents.push_back(std::move(owned));
    if (!makeFrame(*document)) {
        RemoveDocument(document);
        return nullptr;
    }
    if (documentsChanged)
        documentsChanged();
    return document;
}

void CMultiDocTemplate::RemoveDocument(CDocument* document) {
    const auto it = std::find_if(documents.begin(), documents.end(),
                                 [document](const auto& owned) { return owned.get() == document; });
    if (it == documents.end())
        return;
    // Destroys the document, so the pointer passed in must not be used afterwards. The callback
    // comes after that and sees the shortened list.
    documents.erase(it);
    if (documentsChanged)
        documentsChanged();
}
