// The English translation: every Japanese text of the resource tables comes out in English through
// the lookups the interface uses, and comes back byte for byte in Japanese; every message of each .ts
// file is finished, free of Japanese, and keeps its source's places, mnemonic and key name.
#include "platform/qt/message_box.h"
#include "res/dialogs.h"
#include "res/example_names.h"
#include "res/menus.h"
#include "res/resource_ids.h"
#include "res/strings.h"
#include "tests/platform/qt/support/recorders.h"
#include "ui/dialogs/dialog_table.h"
#include "ui/settings/interface_language.h"
#include "ui/settings/resource_text.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <functional>
#include <string>
#include <vector>

namespace {

// Compares the interface's texts with their translations from two sides. One side gathers the
// texts of the resource tables, each with the lookup that the interface would use, and runs them
// under English and again under Japanese. The other reads the .ts files as XML and checks each
// message against its source. The interface language is shared by the tests, so the fixture resets
// it after each one. This constant is the advice added to failures that a new translation cures.
const char* const kWhatToDo =
    "\nAdd its English to translations/kovi_en.ts: run  cmake --build build --target update_translations"
    "  and fill in the new <translation> (CONTRIBUTING.md, \"Translations\"). A table text is marked "
    "with res::Translatable under its table's context.";

bool HasJapanese(const QString& text) {
    // The first range holds Japanese punctuation, kana and kanji, the second the half-width and
    // full-width forms. The second is needed for texts such as the "ﾒﾓﾘ" of the memory message,
    // whose kana are half-width.
    for (const QChar c : text)
        if ((c.unicode() >= 0x3000 && c.unicode() <= 0x9FFF) ||
            (c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF))
            return true;
    return false;
}

// One text with its origin, for failure messages, and the lookup it must go through. The text is a
// plain pointer that is not owned, so it must outlive the list.
struct TableText {
    std::string where;
    const char* text;
    std::function<QString(const char*)> lookUp;
};

void AddMenuTexts(std::span<const res::MenuItem> items, const std::string& where,
                  std::vector<TableText>& out) {
    // Items without a text are passed over, but their sub-items are still visited, as are those of
    // the skipped language item. Nested menus keep the name of the menu bar they belong to.
    for (const res::MenuItem& item : items) {
        // A language is named in its own language.
        if (item.text && item.id != res::ID_VIEW_LANGUAGE_FIRST)
            out.push_back({where, item.text, MenuText});
        AddMenuTexts(item.items, where, out);
    }
}

// Every text of the string table, the menus, the dialog templates and the examples' names.
std::vector<TableText> TableTexts() {
    std::vector<TableText> texts;
    // All 16-bit identifiers are tried, and those without a string give null and are skipped, so a
    // new string is covered without being listed here. The lookup for strings goes by identifier;
    // its lambda therefore captures the id and ignores the text passed in.
    for (UINT id = 0; id < 0x10000; ++id)
        if (const char* text = res::LoadResourceString(id))
            texts.push_back(
                {"string " + std::to_string(id), text, [id](const char*) { return StringText(id); }});
    for (UINT id : {res::IDR_MAINFRAME, res::IDR_KOVITYPE})
        AddMenuTexts(res::FindMenu(id)->popups, "menu " + std::to_string(id), texts);
    for (const CKDialogRow& row : DialogTable()) {
        const res::DialogTemplate* dialog = &row.dialogTemplate;
        const std::string where = "dialog " + std::to_string(dialog->id);
        texts.push_back({where, dialog->caption, DialogText});
        for (const res::DialogControl& control : dialog->controls)
            texts.push_back({where, control.text, DialogText});
    }
    // The list of examples ends at the first index without a file name. Failures name the file,
    // while the lookup takes the example's display name.
    for (int i = 0; const char* file = res::ExampleFileName(i); ++i)
        texts.push_back({"example " + std::string(file), res::ExampleName(file),
                         [](const char* name) { return ExampleText(QString::fromUtf8(name)); }});
    return texts;
}

class Translations : public testing::Test {
protected:
    // TearDown also runs after a failed ASSERT, so a test that stops early does not leave its
    // language to the next one.
    void TearDown() override { ApplyInterfaceLanguage(kSourceLanguage); }
};

TEST_F(Translations, EveryJapaneseTableTextHasItsEnglish) {
    ApplyInterfaceLanguage("en");
    ASSERT_EQ(CurrentInterfaceLanguage(), "en");
    for (const TableText& entry : TableTexts()) {
        const QString source = QString::fromUtf8(entry.text);
        // Texts without Japanese, such as plain Latin ones, may be the same in both languages, so
        // an unchanged result would prove nothing.
        if (!HasJapanese(source))
            continue;
        const QString english = entry.lookUp(entry.text);
        // A lookup that finds no translation gives its source back, hence the comparison; the
        // second condition catches a translation that is only partly English.
        EXPECT_FALSE(english == source || HasJapanese(english))
            << "\"" << entry.text << "\" (" << entry.where << ") has no English." << kWhatToDo;
    }
}

TEST_F(Translations, JapaneseGivesTheTablesTextsAsTheyAre) {
    // Switching to English first makes the return to Japanese a real change, so a translation left
    // installed would show up here.
    ApplyInterfaceLanguage("en");
    ApplyInterfaceLanguage("ja");
    for (const TableText& entry : TableTexts())
        EXPECT_EQ(entry.lookUp(entry.text).toStdString(), entry.text) << entry.where;
}

// The memory message is made long before it shows; it shows in the language of the moment.
TEST_F(Translations, APreparedMessageFollowsTheLanguage) {
    MessageRecorder messages;
    const char* const source = "ﾒﾓﾘが足りないため、実行を中断しました。";
    CPreparedMessage prepared("Document", source, MB_OK | MB_ICONHAND);
    ApplyInterfaceLanguage("en");
    // Pending events run before each Show, so that whatever the language switch has queued is
    // handled by then.
    QCoreApplication::processEvents();
    prepared.Show();
    ApplyInterfaceLanguage("ja");
    QCoreApplication::processEvents();
    prepared.Show();
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text, "Not enough memory: the run has been paused.");
    EXPECT_EQ(messages.shown[1].text, source);
}

// One message of a .ts file. The type is the attribute of its translation element: empty once the
// translation is finished, and otherwise a word such as "unfinished".
struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;
};

std::vector<Message> Messages(const QString& path) {
    QFile file(path);
    // EXPECT is used because ASSERT returns without a value and so cannot stand in a function that
    // returns one. A file that does not open still fails the test.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    // The context's name precedes its messages in the file, so the last name read applies to the
    // messages that follow.
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message")
            messages.push_back({context, {}, {}, {}});
        else if (xml.name() == u"source" && !messages.empty())
            messages.back().source = xml.readElementText();
        else if (xml.name() == u"translation" && !messages.empty()) {
            // The attribute is taken before the text, because readElementText moves the reader
            // past the start tag and its attributes are then gone.
            messages.back().type = xml.attributes().value("type").toString();
            messages.back().translation = xml.readElementText();
        }
    }
    // An XML error also ends the loop, so without this check a damaged file would pass as a
    // shorter one.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// What a translation must keep of its source: the %1 and %2 places, whether it has a mnemonic, and
// the key name after a tab.
QString Kept(const QString& text) {
    // Reduces a text to the parts that must match. For example, "&Save %1\tCtrl+S" becomes
    // "%1&\tCtrl+S". Places are kept in the order they appear, so a translation that swaps %1 and
    // %2 differs from its source.
    QString kept;
    for (const QRegularExpressionMatch& place : QRegularExpression("%[12]").globalMatch(text))
        kept += place.captured();
    // Only the presence of a mnemonic is kept, not its letter, which may differ between the
    // languages.
    kept += QRegularExpression("&[^&]").match(text).hasMatch() ? "&" : "";
    kept += text.contains('\t') ? text.mid(text.indexOf('\t')) : QString();
    return kept;
}

TEST_F(Translations, EveryMessageOfTheFilesIsFinishedEnglishAndKeepsItsPlaces) {
    const QStringList files = QDir(KOVI_TRANSLATIONS_DIR).entryList({"kovi_*.ts"}, QDir::Files);
    // Without this, a wrong directory would give an empty list and the loop would pass without
    // checking anything. The check for empty messages below does the same for a single file.
    ASSERT_TRUE(files.contains("kovi_en.ts"));
    for (const QString& name : files) {
        const std::vector<Message> messages = Messages(QString(KOVI_TRANSLATIONS_DIR) + "/" + name);
        EXPECT_FALSE(messages.empty()) << name.toStdString();
        for (const Message& message : messages) {
            const std::string where = name.toStdString() + ", " + message.context.toStdString() + " \"" +
                                      message.source.toStdString() + "\"";
            EXPECT_TRUE(message.type.isEmpty() && !message.translation.isEmpty())
                << where << " is not translated (" << message.type.toStdString() << ")." << kWhatToDo;
            // Only the English file is checked for Japanese, since the kanji range also holds the
            // characters of other languages, such as Chinese.
            if (name == "kovi_en.ts") {
                EXPECT_FALSE(HasJapanese(message.translation))
                    << where << ": the English \"" << message.translation.toStdString()
                    << "\" holds Japanese.";
            }
            EXPECT_EQ(Kept(message.translation), Kept(message.source))
                << where << ": the translation must keep the places %1 and %2, a mnemonic (&) and the key "
                << "name after the tab.";
        }
    }
}

} // namespace
