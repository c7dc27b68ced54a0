// The example documents' names.
#include "res/example_names.h"

#include "res/translatable.h"

#include <cstring>
#include <iterator>

namespace res {
namespace {

struct ExampleNameEntry {
    const char* fileName;
    const char* name;
};

// The order counts: ExampleFileName hands out rows by position, so moving a row changes which file
// an index means.
constexpr ExampleNameEntry kExampleNames[] = {
    {"figure_eight.Kvi", Translatable("Example", "8の字")},
    {"lagrange_triangle.Kvi", Translatable("Example", "ﾗｸﾞﾗﾝｼﾞｭの正三角形")},
    {"solar_system.Kvi", Translatable("Example", "太陽系")},
    {"circumbinary_planet.Kvi", Translatable("Example", "連星をまわる惑星")},
    {"cold_collapse.Kvi", Translatable("Example", "静止した球の崩壊")},
    {"cluster_merger.Kvi", Translatable("Example", "星団の衝突")},
};

} // namespace

// The match is exact, upper and lower case included: "solar_system.kvi" finds nothing. fileName
// must not be null, since strcmp reads it.
const char* ExampleName(const char* fileName) {
    for (const ExampleNameEntry& entry : kExampleNames)
        if (std::strcmp(entry.fileName, fileName) == 0)
            return entry.name;
    return nullptr;
}

const char* ExampleFileName(int index) {
    // With six rows, 0 to 5 are valid; -1 and 6 both give nullptr.
    return index >= 0 && index < int(std::size(kExampleNames)) ? kExampleNames[index].fileName : nullptr;
}

} // namespace res
