// The files installed beside the window program: the example documents and the user's guide. They
// are found under the prefix the program was installed into (share/kovi/examples and
// share/doc/kovi/README.md beside bin/) or, when it runs from its build tree, in the source tree.
#pragma once

#include <QString>

#include <vector>

struct CKExample {
    QString path;
    QString name; // the help menu's name for it, or its file name when the table has none
};

// The example documents (*.Kvi) in the order of the names table, then any others by file name; at
// most res::kMaxExamples. Empty when the folder is missing.
std::vector<CKExample> FindExamples();
// The guide's Markdown file, or empty when it is missing.
QString GuideFile();
