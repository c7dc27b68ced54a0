// Tables of named cases: a parameterised case takes its row's name as its test name and is printed by
// that name, not as bytes; ExpectUniqueNames checks that no two rows of a table share a name, since a
// duplicated row silently loses a case.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>

// The name generator of INSTANTIATE_TEST_SUITE_P for cases with a `name` member.
struct CaseName {
    template <class Case> std::string operator()(const testing::TestParamInfo<Case>& row) const {
        return std::string(row.param.name);
    }
};

template <class Cases> void ExpectUniqueNames(const Cases& cases) {
    std::set<std::string> names;
    for (const auto& row : cases)
        EXPECT_TRUE(names.insert(std::string(row.name)).second) << "duplicated row " << row.name;
}
