// Parsing the registry store file from arbitrary bytes: a text that parses writes back to a text that
// parses to the same tree, so a rewrite never loses or changes a value, and the writer never makes a
// file that its own reader refuses.
#include "platform/qt/registry_tree.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto tree =
        RegistryTree::FromText(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!tree)
        return 0;
    const auto written = tree->ToText();
    if (!written)
        std::abort();
    const auto reread = RegistryTree::FromText(*written);
    if (!reread || reread->ToText() != written)
        std::abort();
    return 0;
}
