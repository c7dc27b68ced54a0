// File dialogs on QFileDialog, with the framework's filters converted to Qt's.
#include "platform/qt/file_dialog.h"

#include "platform/qt/file_names.h"

#include <QFileDialog>
#include <QFileInfo>

#include <utility>

namespace {

// Built on the first call, so a presenter can be installed even during static initialization.
FileDialogPresenter& Presenter() {
    static FileDialogPresenter presenter;
    return presenter;
}

// "*.Txt" as "*.[Tt][Xx][Tt]"; "*.*" as "*".
QString CaseBlindPattern(const QString& pattern) {
    // Left to the loop, "*.*" would stay as it is and demand a dot, so that a file named README
    // would not match.
    if (pattern == "*.*")
        return "*";
    QString blind;
    for (const QChar c : pattern) {
        // Characters without two cases, such as digits, dots and kana, are copied unchanged.
        if (c.isLetter() && c.toLower() != c.toUpper())
            blind += QString("[%1%2]").arg(c.toUpper(), c.toLower());
        else
            blind += c;
    }
    return blind;
}

std::optional<std::string> ShowFileDialog(const FileDialogRequest& request, QWidget* parent) {
    QFileDialog dialog(parent, QString::fromStdString(request.title));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Keeps the bracketed patterns out of the filter list.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(request.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The toolkit asks before overwriting by default, so only the wish not to be asked has to be
    // set.
    if (!request.open && !request.overwritePrompt)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    dialog.setNameFilters(QtNameFilters(request.filter));
    // An absolute path splits in two: "/data/run.Txt" opens /data with run.Txt selected. A bare
    // name or pattern leaves the dialog's directory alone.
    const QFileInfo initial(FromFileName(request.fileName));
    if (initial.isAbsolute())
        dialog.setDirectory(initial.absolutePath());
    dialog.selectFile(initial.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return ToFileName(dialog.selectedFiles().first());
}

} // namespace

FileDialogPresenter SetFileDialogPresenter(FileDialogPresenter presenter) {
    return std::exchange(Presenter(), std::move(presenter));
}

std::optional<std::string> DoFileDialog(const FileDialogRequest& request, QWidget* parent) {
    return Presenter() ? Presenter()(request) : ShowFileDialog(request, parent);
}

QStringList QtNameFilters(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList filters;
    // Takes the parts in pairs and stops at the empty name the closing "||" leaves.
    // "Text|*.Txt|All|*.*||" gives "Text (*.[Tt][Xx][Tt])" and "All (*)"; a last name without a
    // pattern is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(';', Qt::SkipEmptyParts))
            patterns << CaseBlindPattern(pattern.trimmed());
        // Both places are filled in one call, so a "%2" inside the filter's name is not taken for
        // a place.
        filters << QString("%1 (%2)").arg(parts[i], patterns.join(' '));
    }
    return filters;
}
