// The rules of dialog templates over every template of the dialog table, res/'s and those defined
// beside their dialogs alike.
#include "tests/support/dialog_template_rules.h"
#include "ui/dialogs/dialog_table.h"

#include <vector>

namespace {

std::vector<const res::DialogTemplate*> TableTemplates() {
    std::vector<const res::DialogTemplate*> templates;
    for (const CKDialogRow& row : DialogTable())
        templates.push_back(&row.dialogTemplate);
    return templates;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Table, DialogTemplateRules, testing::ValuesIn(TableTemplates()), DialogTemplateName);
