// The interface languages: Japanese, the language of the resource tables' texts, and one for each
// translation built into the program (translations/kovi_CODE.ts, compiled into the program as
// :/translations/kovi_CODE.qm). A language is named by its code ("ja", "en"). Applying one installs
// its translation and Qt's own for it (file dialogs, standard buttons; when Debian's
// qt6-translations-l10n has it), so every widget gets a LanguageChange event.
#pragma once

#include "platform/core/types.h"

#include <QString>

#include <string>
#include <vector>

struct CKLanguage {
    std::string code;
    QString name; // the menu text, in the language itself, with its mnemonic
};

inline constexpr const char* kSourceLanguage = "ja";

// Japanese first, then the translations by code; at most 1 + res::kMaxTranslations.
const std::vector<CKLanguage>& InterfaceLanguages();
bool IsInterfaceLanguage(const std::string& code);
// "ja, en": the codes for a usage text.
std::string InterfaceLanguageCodes();

// Installs the translators of the language (Japanese for a code that names none).
void ApplyInterfaceLanguage(const std::string& code);
std::string CurrentInterfaceLanguage();

// The language of a command of the language pop-up, or nullptr.
const CKLanguage* LanguageOfCommand(UINT id);
UINT CommandOfLanguage(const std::string& code);
