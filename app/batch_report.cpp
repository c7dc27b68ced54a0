// The report's file, written aside until it is finished.
#include "app/batch_report.h"

#include "platform/core/exceptions.h"

namespace {

// A description line as one comment line: control characters (a line end in a file name, say) are
// written as \xHH, so that the line cannot end early.
std::string CommentLine(const std::string& line) {
    std::string comment = "# ";
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            static const char kHex[] = "0123456789abcdef";
            comment += {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
        } else {
            comment += c;
        }
    }
    return comment + "\n";
}

} // namespace

CKBatchReport::CKBatchReport(const std::string& path, const std::vector<std::string>& description) {
    if (!file.Open(path))
        throw CFileException(file.ErrorText());
    std::string head;
    for (const std::string& line : description)
        head += CommentLine(line);
    head += std::string(ReportHeader()) + "\n";
    file.Write(head.data(), head.size());
}

void CKBatchReport::Add(std::uint64_t messages, const CKBodyList& list, const CKEnergy& energy,
                        std::optional<double> energyError) {
    const std::string row = ReportRow(messages, list, energy, energyError) + "\n";
    file.Write(row.data(), row.size());
}

void CKBatchReport::Finish() {
    file.Commit();
}
