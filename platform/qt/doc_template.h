// CMultiDocTemplate: the document type of a multiple-document program. It binds the type's template
// string (string resource 129 of the program), which names the document, new documents, the file
// filter and the extension, to the functions that make a document and the frame that shows it, and
// it keeps the open documents.
// New documents are named from the new-file name and a counter ("Kovi1", "Kovi2", ...).
#pragma once

#include "platform/core/types.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CDocument;

class CMultiDocTemplate {
public:
    // The parts of the template string, separated there by line feeds.
    enum DocStringIndex {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName,
    };

    using DocumentFactory = std::function<std::unique_ptr<CDocument>()>;
    // Creates and shows the frame with its views for the document; FALSE when it cannot.
    using FrameFactory = std::function<BOOL(CDocument& document)>;

    CMultiDocTemplate(std::string templateString, DocumentFactory makeDocument, FrameFactory makeFrame);
    // Closes the documents that are still open.
    ~CMultiDocTemplate();
    CMultiDocTemplate(const CMultiDocTemplate&) = delete;
    CMultiDocTemplate& operator=(const CMultiDocTemplate&) = delete;

    // One part of the template string; empty when it has no such part.
    std::string GetDocString(DocStringIndex index) const;
    // The file filter of the file dialogs in the framework's form: the type's files, then all files
    // ("Kovi Files (*.Kvi)|*.Kvi|すべてのﾌｧｲﾙ (*.*)|*.*||").
    std::string FileFilter() const;
    // The extension of the type's files without its dot ("Kvi").
    std::string DefaultExtension() const;

    // An empty path makes a new document. Otherwise the document of that file: when it is open
    // already, its frame comes to the front. Null when the file cannot be opened (the message has
    // been shown) or no frame can be made; nothing that was open changes then.
    CDocument* OpenDocumentFile(const std::string& path);
    // A new untitled document ("Kovi3") with the contents of the file, which stays untouched: saving
    // asks for a name, and the file joins no recent-file list. Null as for OpenDocumentFile.
    CDocument* OpenDocumentCopy(const std::string& path);
    // In the order they were opened.
    const std::vector<std::unique_ptr<CDocument>>& Documents() const { return documents; }
    // Asks about every modified document; FALSE when the user cancels.
    BOOL SaveAllModified();
    void CloseAllDocuments();

    // Told the path of every document that is opened, or saved under a new name.
    std::function<void(const std::string& path)> addToRecentFiles;
    // Told after a document was added or removed.
    std::function<void()> documentsChanged;

private:
    friend class CDocument;

    CDocument* FindOpenDocument(const std::string& path) const;
    // From the file at path when it is not empty; titled as a new document when untitled.
    std::unique_ptr<CDocument> CreateNewDocument(const std::string& path, bool untitled);
    CDocument* AddDocument(std::unique_ptr<CDocument> document);
    // Destroys the document.
    void RemoveDocument(CDocument* document);

    std::string templateString;
    DocumentFactory makeDocument;
    FrameFactory makeFrame;
    std::vector<std::unique_ptr<CDocument>> documents;
    UINT untitledCount = 0;
};
