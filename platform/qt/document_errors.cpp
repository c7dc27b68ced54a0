// The framework's messages for documents that cannot be opened or saved.
#include "platform/qt/document_errors.h"

#include "platform/core/exceptions.h"
#include "platform/qt/message_box.h"
#include "platform/qt/translated_text.h"

#include <new>

namespace {

// Throws the stored exception again so that the catch clauses can choose the text by its type. An
// exception that no clause names leaves this function and its caller before a box is shown.
std::string SaveLoadMessage(const std::string& path, DocumentOperation operation, std::exception_ptr error) {
    const bool opening = operation == DocumentOperation::open;
    try {
        // The pointer must hold an exception: rethrowing a null one is undefined.
        std::rethrow_exception(error);
    } catch (const CArchiveException&) {
        return FillPlaces(
            opening ? TranslatedText("Framework", "ﾄﾞｷｭﾒﾝﾄ %1 は壊れているか、形式が違うため開けません。")
                    : TranslatedText("Framework", "ﾄﾞｷｭﾒﾝﾄ %1 を保存できません。書き込むﾃﾞｰﾀが不正です。"),
            path);
    } catch (const CFileException& e) {
        // Here %1 takes the exception's own text, not path, so the reason for the file error
        // reaches the user.
        return FillPlaces(opening ? TranslatedText("Framework", "ﾄﾞｷｭﾒﾝﾄを開けません。\n%1")
                                  : TranslatedText("Framework", "ﾄﾞｷｭﾒﾝﾄを保存できません。\n%1"),
                          e.what());
    } catch (const std::bad_alloc&) {
        return FillPlaces(
            opening ? TranslatedText("Framework", "ﾒﾓﾘが足りないため、ﾄﾞｷｭﾒﾝﾄ %1 を開けません。")
                    : TranslatedText("Framework", "ﾒﾓﾘが足りないため、ﾄﾞｷｭﾒﾝﾄ %1 を保存できません。"),
            path);
    }
}

} // namespace

void ReportSaveLoadException(const std::string& path, DocumentOperation operation, std::exception_ptr error) {
    AfxMessageBox(SaveLoadMessage(path, operation, error), MB_OK | MB_ICONEXCLAMATION);
}
