// The translations built into the program, and installing them.
#include "ui/settings/interface_language.h"

#include "res/menus.h"
#include "res/resource_ids.h"
#include "res/translatable.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdlib>
#include <memory>

namespace {

// Lists the translations compiled into the program, maps them to menu commands and installs the
// one chosen. The list is built once, with the source language at index 0, and a language's index
// is also its command's offset from res::ID_VIEW_LANGUAGE_FIRST, so its order must not change
// while the program runs. ApplyInterfaceLanguage checks a code against this list and then replaces
// the translators held in one shared record, which also supplies the current code.
constexpr const char* kTranslationsFolder = ":/translations";
constexpr const char* kFilePrefix = "kovi_";

QString TranslationFile(const std::string& code) {
    return QString("%1/%2%3.qm").arg(kTranslationsFolder, kFilePrefix, QString::fromStdString(code));
}

// The first item of the language pop-up: Japanese, and the message each translation names itself by.
const res::MenuItem& SourceLanguageItem() {
    const res::MenuResource* menu = res::FindMenu(res::IDR_MAINFRAME);
    for (const res::MenuItem& popup : menu->popups)
        for (const res::MenuItem& item : popup.items)
            for (const res::MenuItem& entry : item.items)
                if (entry.id == res::ID_VIEW_LANGUAGE_FIRST)
                    return entry;
    std::abort();
}

std::vector<CKLanguage> FindLanguages() {
    const char* sourceName = SourceLanguageItem().text;
    // The source language needs no translation file; its place at index 0 gives it the command
    // ID_VIEW_LANGUAGE_FIRST itself.
    std::vector<CKLanguage> languages{{kSourceLanguage, QString::fromUtf8(sourceName)}};
    // Sorting by file name orders the translations by code, which keeps their command ids the same
    // from one run to the next.
    const QStringList files =
        QDir(kTranslationsFolder).entryList({QString(kFilePrefix) + "*.qm"}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        // The size counts the source language too, so the loop ends at one entry more than the
        // limit: a limit of 3 would allow four entries.
        if (languages.size() > res::kMaxTranslations)
            break;
        QTranslator translator;
        // A file that does not load takes no index, so the entries after it move up without a gap.
        if (!translator.load(QString(kTranslationsFolder) + "/" + file))
            continue;
        // "kovi_en.qm" loses its 5-character prefix to give "en.qm", then the 3 characters of
        // ".qm" to give "en".
        const QString code = file.mid(qsizetype(std::char_traits<char>::length(kFilePrefix))).chopped(3);
        // The translator is asked directly without being installed, so each file gives its own
        // name for itself whatever language is active. An empty answer means the file lacks the
        // message, and the code is shown instead.
        const QString name = translator.translate(res::kLanguageContext, sourceName);
        languages.push_back({code.toStdString(), name.isEmpty() ? code : name});
    }
    return languages;
}

struct Translators {
    // Tells the untouched state from Japanese already applied. As code starts out as "ja", the
    // first request for Japanese would otherwise return early and never load Qt's own translation.
    bool applied = false;
    std::string code = kSourceLanguage;
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

Translators& Installed() {
    static Translators translators;
    return translators;
}

// A translator of the file, or nullptr when there is none.
std::unique_ptr<QTranslator> Loaded(const QString& file, const QString& folder = {}) {
    auto translator = std::make_unique<QTranslator>();
    return translator->load(file, folder) ? std::move(translator) : nullptr;
}

} // namespace

const std::vector<CKLanguage>& InterfaceLanguages() {
    // Built at the first call and never changed afterwards, so the pointers given out by
    // LanguageOfCommand stay valid.
    static const std::vector<CKLanguage> languages = FindLanguages();
    return languages;
}

bool IsInterfaceLanguage(const std::string& code) {
    for (const CKLanguage& language : InterfaceLanguages())
        if (language.code == code)
            return true;
    return false;
}

std::string InterfaceLanguageCodes() {
    std::string codes;
    for (const CKLanguage& language : InterfaceLanguages())
        codes += (codes.empty() ? "" : ", ") + language.code;
    return codes;
}

void ApplyInterfaceLanguage(const std::string& requested) {
    const std::string code = IsInterfaceLanguage(requested) ? requested : kSourceLanguage;
    Translators& installed = Installed();
    // Reapplying the current language would reload the files and send every widget a needless
    // change event.
    if (installed.applied && code == installed.code)
        return;
    // The application holds only plain pointers to its translators, so each one is removed there
    // before it is destroyed here.
    for (std::unique_ptr<QTranslator>* translator : {&installed.program, &installed.qt})
        if (*translator) {
            QCoreApplication::removeTranslator(translator->get());
            translator->reset();
        }
    installed.applied = true;
    installed.code = code;
    // Qt's texts are English where it has no translation.
    installed.qt =
        Loaded("qtbase_" + QString::fromStdString(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The source texts are already Japanese, so installed.program stays null for that language.
    if (code != kSourceLanguage)
        installed.program = Loaded(TranslationFile(code));
    // Qt asks the translator installed last first, so the program's own texts take precedence over
    // Qt's.
    for (const std::unique_ptr<QTranslator>* translator : {&installed.qt, &installed.program})
        if (*translator)
            QCoreApplication::installTranslator(translator->get());
}

std::string CurrentInterfaceLanguage() {
    return Installed().code;
}

const CKLanguage* LanguageOfCommand(UINT id) {
    const std::vector<CKLanguage>& languages = InterfaceLanguages();
    // The first test keeps the unsigned subtraction from wrapping around. With two languages,
    // offset 1 gives the second entry and offset 2 gives nullptr.
    if (id < res::ID_VIEW_LANGUAGE_FIRST || id - res::ID_VIEW_LANGUAGE_FIRST >= languages.size())
        return nullptr;
    return &languages[id - res::ID_VIEW_LANGUAGE_FIRST];
}

// The inverse of LanguageOfCommand: index 1 becomes ID_VIEW_LANGUAGE_FIRST + 1, and 0 stands for a
// code that is not in the list.
UINT CommandOfLanguage(const std::string& code) {
    const std::vector<CKLanguage>& languages = InterfaceLanguages();
    for (std::size_t i = 0; i < languages.size(); ++i)
        if (languages[i].code == code)
            return res::ID_VIEW_LANGUAGE_FIRST + UINT(i);
    return 0;
}
