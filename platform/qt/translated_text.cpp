// Looking up the Qt code's texts, and filling their places.
#include "platform/qt/translated_text.h"

#include <QCoreApplication>

// Looks texts up through Qt and fills places in one pass over the pattern, so a "%2" inside an
// inserted argument is not filled again.
std::string TranslatedText(const char* context, const char* text) {
    return QCoreApplication::translate(context, text).toStdString();
}

std::string FillPlaces(std::string_view pattern, std::string_view first, std::string_view second) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A lone '%' is kept: "%1 50%" with "a" gives "a 50%".
        if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
            text += pattern[i + 1] == '1' ? first : second;
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}
