// The rules every dialog template keeps, wherever it is defined: the dialogs' font and frame, ids
// unique and controls inside the dialog, styles matching each control's kind, number fields alike,
// radio groups delimited, label mnemonics unique and leading to a field, one default button, and
// sunken frames holding every field. The tests live in the object library kovi_dialog_template_rules;
// a test program that links it runs them over its templates with
//   INSTANTIATE_TEST_SUITE_P(Prefix, DialogTemplateRules, testing::ValuesIn(templates), DialogTemplateName);
#pragma once

#include "res/dialogs.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace res {
// A failing case names its template by id rather than by address.
inline void PrintTo(const DialogTemplate* dialogTemplate, std::ostream* os) {
    *os << "template " << dialogTemplate->id;
}
} // namespace res

class DialogTemplateRules : public testing::TestWithParam<const res::DialogTemplate*> {
protected:
    const res::DialogTemplate& Dialog() const { return *GetParam(); }
};

// "Dialog" and the template's id.
std::string DialogTemplateName(const testing::TestParamInfo<const res::DialogTemplate*>& info);
