// The framework's file filters as Qt name filters: the names kept, the patterns blind to case, and
// "*.*" matching every file.
#include "platform/qt/file_dialog.h"

#include <gtest/gtest.h>

namespace {

TEST(FileDialogFilters, BecomeQtNameFilters) {
    const struct {
        const char* label;
        const char* filter;
        QStringList qt;
    } cases[] = {
        {"text data",
         "K Data Text File (*.Txt)|*.Txt|All Files (*.*)|*.*||",
         {"K Data Text File (*.Txt) (*.[Tt][Xx][Tt])", "All Files (*.*) (*)"}},
        {"documents", "Kovi Files (*.Kvi)|*.Kvi|", {"Kovi Files (*.Kvi) (*.[Kk][Vv][Ii])"}},
        {"several patterns", "Pictures|*.png;*.Bmp||", {"Pictures (*.[Pp][Nn][Gg] *.[Bb][Mm][Pp])"}},
        {"digits and marks stay", "Logs|log_2?.txt||", {"Logs ([Ll][Oo][Gg]_2?.[Tt][Xx][Tt])"}},
        {"empty", "", {}},
        {"a name without a pattern", "Orphan", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QtNameFilters(c.filter), c.qt) << c.label;
}

} // namespace
