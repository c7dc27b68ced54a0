// The framework's file dialogs, on Qt's own file dialog rather than the desktop's: a desktop dialog
// may block Qt's event loop, and a run must go on while a file dialog is open.
//
// Filters come in the framework's form, "Name|pattern|Name|pattern||" (patterns separated by ';').
// Patterns match without regard to case, as the file names of the original system did, and "*.*"
// matches every file. A save dialog appends the default extension to a name without one and, when
// asked to, has the user confirm the choice of an existing file.
//
// Tests install a presenter that answers instead of a modal dialog.
#pragma once

#include <QStringList>

#include <functional>
#include <optional>
#include <string>

class QWidget;

struct FileDialogRequest {
    bool open = true;             // an open dialog; otherwise a save dialog
    std::string title;            // empty: the toolkit's title
    std::string filter;           // the framework's form; the first filter is selected
    std::string defaultExtension; // without the dot
    std::string fileName;         // the initial name or path; may be a pattern such as "*.Txt"
    bool overwritePrompt = true;  // save dialogs only
};

// The chosen path, or nothing when the user cancelled.
using FileDialogPresenter = std::function<std::optional<std::string>(const FileDialogRequest&)>;

// Installs a presenter and returns the one it replaces; an empty one restores the dialog.
FileDialogPresenter SetFileDialogPresenter(FileDialogPresenter presenter);

// Shows the dialog modally (application-modal without a parent).
std::optional<std::string> DoFileDialog(const FileDialogRequest& request, QWidget* parent);

// The filter as Qt name filters: "Name (patterns)" with each pattern made case-blind
// ("K Data Text File (*.Txt) (*.[Tt][Xx][Tt])"); the dialog shows only the names.
QStringList QtNameFilters(const std::string& filter);
