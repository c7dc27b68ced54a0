// The framework's messages for documents that cannot be opened or saved.
#include "platform/qt/document_errors.h"

#include "platform/core/exceptions.h"
#include "platform/qt/message_box.h"

#include <new>

namespace {

std::string SaveLoadMessage(const std::string& path, DocumentOperation operation, std::exception_ptr error) {
    const bool opening = operation == DocumentOperation::open;
    try {
        std::rethrow_exception(error);
    } catch (const CArchiveException&) {
        return opening ? "ﾄﾞｷｭﾒﾝﾄ " + path + " は壊れているか、形式が違うため開けません。"
                       : "ﾄﾞｷｭﾒﾝﾄ " + path + " を保存できません。書き込むﾃﾞｰﾀが不正です。";
    } catch (const CFileException& e) {
        return (opening ? "ﾄﾞｷｭﾒﾝﾄを開けません。\n" : "ﾄﾞｷｭﾒﾝﾄを保存できません。\n") + std::string(e.what());
    } catch (const std::bad_alloc&) {
        return "ﾒﾓﾘが足りないため、ﾄﾞｷｭﾒﾝﾄ " + path + (opening ? " を開けません。" : " を保存できません。");
    }
}

} // namespace

void ReportSaveLoadException(const std::string& path, DocumentOperation operation, std::exception_ptr error) {
    AfxMessageBox(SaveLoadMessage(path, operation, error), MB_OK | MB_ICONEXCLAMATION);
}
