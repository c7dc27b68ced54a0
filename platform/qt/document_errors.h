// The framework's standard messages for a document file that cannot be opened or saved, in
// Japanese. Each takes the exception that stopped the operation.
#pragma once

#include <exception>
#include <string>

enum class DocumentOperation { open, save };

// Shows the message for the failure that `error` carries (a file error, a damaged file, no
// memory); an exception of another kind is thrown on.
void ReportSaveLoadException(const std::string& path, DocumentOperation operation, std::exception_ptr error);
