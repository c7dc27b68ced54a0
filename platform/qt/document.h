// CDocument: the framework's document. It has a title (its file's name, or the name the template
// gave a new document), the path of its file, the list of views that show it, and the
// serialization through which it is opened and saved. A save writes a temporary file that replaces
// the old one only after the whole document was written, so a failed save keeps the old file.
// Failures are reported with the framework's standard messages; the document then stays as it was.
//
// Commands: close (57602), save (57603) and save as (57604).
//
// Ownership: the document template owns its documents; OnCloseDocument destroys the document's
// frames (which own the views) and then the document itself.
#pragma once

#include "platform/qt/command_target.h"

#include <string>
#include <vector>

class CArchive;
class CFrameWnd;
class CMultiDocTemplate;
class CView;

class CDocument : public CCmdTarget {
public:
    // The command table, one row per command this target handles.
    static std::span<const CommandEntry<CDocument>> CommandTable();
    // The framework's command ids of the file commands that a document handles.
    static constexpr UINT ID_FILE_CLOSE = 57602;
    static constexpr UINT ID_FILE_SAVE = 57603;
    static constexpr UINT ID_FILE_SAVE_AS = 57604;

    CDocument() = default;
    ~CDocument() override;
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;

    const std::string& GetTitle() const { return title; }
    // Renames the document; the frames that show it follow.
    void SetTitle(const std::string& newTitle);
    const std::string& GetPathName() const { return pathName; }
    // Makes path (made absolute) the document's file: the title becomes the file's name, and with
    // addToRecentFiles the path goes to the front of the recent files.
    void SetPathName(const std::string& path, BOOL addToRecentFiles = TRUE);
    BOOL IsModified() const { return modified; }
    void SetModifiedFlag(BOOL flag = TRUE) { modified = flag; }

    // The views in the order they were created.
    const std::vector<CView*>& Views() const { return views; }
    void AddView(CView* view);
    void RemoveView(CView* view);

    // Stores the document into the archive or loads it from there, as archive.IsStoring() says.
    virtual void Serialize(CArchive& archive) = 0;
    virtual BOOL OnNewDocument();
    // Loads the file; FALSE (after the message) when it cannot be read.
    virtual BOOL OnOpenDocument(const std::string& path);
    // Writes the file; FALSE (after the message) when it cannot be written, the old file kept.
    virtual BOOL OnSaveDocument(const std::string& path);
    // Destroys the frames that show the document and then the document: nothing may touch it after
    // this call.
    virtual void OnCloseDocument();
    // For a modified document, asks whether to save it first; FALSE when the user cancels or the
    // save fails.
    BOOL SaveModified();
    // Saves to path, or to a name the user picks when path is empty; with replace the document
    // takes the new name.
    BOOL DoSave(const std::string& path, BOOL replace = TRUE);
    // Saves to the document's file, asking for a name when it has none yet.
    BOOL DoFileSave();

    BOOL OnCmdMsg(UINT id, CmdCall call, CCmdUI* ui) override;

private:
    friend class CMultiDocTemplate;

    std::vector<CFrameWnd*> Frames() const;
    void OnFileClose(UINT);
    void OnFileSave(UINT);
    void OnFileSaveAs(UINT);

    static const CommandEntry<CDocument> kCommands[];

    std::string title;
    std::string pathName;
    BOOL modified = FALSE;
    CMultiDocTemplate* docTemplate = nullptr;
    std::vector<CView*> views;
};
