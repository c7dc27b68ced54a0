// The recent-file list of the standard settings: up to nine paths, the most recent first, kept
// under the application key as the strings "File1" to "File9" of the key "Recent File List". The
// list is written back whenever it changes, so neither a crash nor another instance loses it.
#pragma once

#include <QString>

#include <cstddef>
#include <string>
#include <vector>

class CKRecentFileList {
public:
    static constexpr std::size_t kSize = 9;

    // Replaces the list by the stored one.
    void ReadList();
    // Puts path at the front, dropping an older entry for the same file and the oldest beyond kSize.
    void Add(const std::string& path);
    void Remove(std::size_t index);

    const std::vector<std::string>& Files() const { return files; }

    // The menu text of an entry: "&1 " and the name, with any '&' of the name doubled; a file in the
    // current directory goes by its name, any other by its whole path.
    static QString MenuText(std::size_t index, const std::string& path);

private:
    void WriteList() const;

    std::vector<std::string> files;
};
