// Finding the examples and the guide from the program's own place.
#include "ui/app/installed_files.h"

#include "res/example_names.h"
#include "res/resource_ids.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <utility>

namespace {

bool RunsFromBuildTree() {
    const QString program = QDir(QCoreApplication::applicationDirPath()).canonicalPath();
    const QString build = QDir(QStringLiteral(KOVI_BINARY_DIR)).canonicalPath();
    return !build.isEmpty() && (program == build || program.startsWith(build + '/'));
}

// The installed place, given relative to the program's folder, or the source tree's.
QString Located(const char* installed, const char* source) {
    if (RunsFromBuildTree())
        return QStringLiteral(KOVI_SOURCE_DIR) + '/' + source;
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + '/' + installed);
}

// Known examples first, in the table's order, then the others by file name.
int Rank(const QString& fileName) {
    const std::string name = fileName.toStdString();
    for (int i = 0; const char* known = res::ExampleFileName(i); ++i)
        if (name == known)
            return i;
    return INT_MAX;
}

} // namespace

std::vector<CKExample> FindExamples() {
    const QDir dir(Located(KOVI_EXAMPLES_FROM_PROGRAM, "examples"));
    QStringList files = dir.entryList({QStringLiteral("*.Kvi")}, QDir::Files | QDir::Readable, QDir::Name);
    // A total order (names are unique), so a plain sort does and no temporary buffer is needed.
    std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
        return std::pair(Rank(a), a) < std::pair(Rank(b), b);
    });
    std::vector<CKExample> examples;
    for (const QString& file : files) {
        if (examples.size() == res::kMaxExamples)
            break;
        const char* name = res::ExampleName(file.toStdString().c_str());
        examples.push_back({dir.absoluteFilePath(file), name ? QString::fromUtf8(name) : file});
    }
    return examples;
}

QString GuideFile() {
    const QFileInfo guide(Located(KOVI_GUIDE_FROM_PROGRAM "/README.md", "README.md"));
    return guide.isFile() ? guide.absoluteFilePath() : QString();
}
