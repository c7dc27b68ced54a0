// The recent-file list in the registry.
#include "ui/settings/recent_file_list.h"

#include "platform/qt/file_names.h"
#include "platform/qt/registry_store.h"
#include "ui/settings/registry_key.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// Keeps the recent files in memory, most recent first, and mirrors them to numbered registry
// values. ReadList fills the list from there, and Add and Remove change it and write all of it
// back at once. Since a write replaces every stored entry, the list should be read before the
// first change.
constexpr const char* kSection = "Recent File List";

// The stored names count from 1, so index 0 is "File1" and index 8 is "File9".
std::string EntryName(std::size_t index) {
    return "File" + std::to_string(index + 1);
}

} // namespace

void CKRecentFileList::ReadList() {
    // Cleared before the key is opened, so a failure leaves an empty list and not the previous
    // one.
    files.clear();
    CKRegistryKey application;
    CKRegistryKey section;
    if (!application.OpenApplicationKey() || !section.Open(&application, kSection))
        return;
    for (std::size_t i = 0; i < kSize; ++i) {
        const std::string path = section.GetString(EntryName(i).c_str(), "");
        // Missing entries are skipped and the rest close up: with only "File1" and "File3" stored,
        // the list has two paths.
        if (!path.empty())
            files.push_back(path);
    }
}

void CKRecentFileList::WriteList() const {
    const RegistryStore::Batch batch;
    CKRegistryKey application;
    CKRegistryKey section;
    if (!application.OpenApplicationKey() || !section.Create(&application, kSection))
        return;
    // All nine names are gone through, because a null text deletes its value; otherwise the tail
    // of a longer earlier list would come back at the next read.
    for (std::size_t i = 0; i < kSize; ++i)
        section.SetString(EntryName(i).c_str(), i < files.size() ? files[i].c_str() : nullptr);
}

void CKRecentFileList::Add(const std::string& path) {
    // Paths match only when they are identical character for character. An entry already present
    // moves to the front, so the list does not grow.
    files.erase(std::remove(files.begin(), files.end(), path), files.end());
    files.insert(files.begin(), path);
    if (files.size() > kSize)
        files.resize(kSize);
    WriteList();
}

void CKRecentFileList::Remove(std::size_t index) {
    if (index >= files.size())
        return;
    files.erase(files.begin() + std::ptrdiff_t(index));
    WriteList();
}

QString CKRecentFileList::MenuText(std::size_t index, const std::string& path) {
    const QFileInfo info(FromFileName(path));
    const bool here = info.absolutePath() == QDir::current().absolutePath();
    QString name = ShownFileName(QDir::toNativeSeparators(here ? info.fileName() : info.absoluteFilePath()));
    // A single '&' would mark a mnemonic. The doubling comes before the "&" of the number is
    // added, which has to stay single: index 0 and "a&b" give "&1 a&&b".
    name.replace("&", "&&");
    // The name goes in last, so a "%1" inside a file name is not taken for a placeholder.
    return QString("&%1 %2").arg(index + 1).arg(name);
}
