// The report's rows: every number reads back as exactly the double it was, with "." as the decimal
// point also under a locale whose decimal point is a comma.
#include "app/batch_report.h"

#include "model/body_list.h"
#include "model/energy_check.h"
#include "tests/support/decimal_comma_locale.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// Cuts a row at its commas. An empty field between two commas is kept as "", which the test of the
// missing energy error relies on, but an empty field after the last comma is not returned and the
// count comes out one short.
std::vector<std::string> Fields(const std::string& row) {
    std::vector<std::string> fields;
    std::istringstream in(row);
    for (std::string field; std::getline(in, field, ',');)
        fields.push_back(field);
    return fields;
}

// Compares the stored bytes, so 0.0 and -0.0 count as different, which == would not notice.
bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

TEST(BatchReport, RowsReadBackExactlyWhateverTheLocale) {
    CKBodyList list(3);
    list.bodies[0].SetPosition({0.1, 1.0 / 3.0, -2e-9});
    list.bodies[0].SetVelocity({0.7, 0, 1e-7});
    list.bodies[1].SetPosition({-1.25, 3, 0.2});
    list.bodies[1].mass = 2.0 / 3.0;
    list.bodies[2].SetVelocity({-0.1, 0.3, 12345.678});
    list.constantG = 0.0001;
    list.time = 0.1 + 0.2;
    const CKVector3 momentum = list.TotalMomentum();
    const CKVector3 centre = list.CentreOfMass();
    list.lostEnergy = 1.0 / 7;
    const CKEnergy energy = ComputeEnergy(list);
    const CKVector3 angular = TotalAngularMomentum(list);
    const double error = 1e-3 / 3;
    // In the order of the row's columns after the first: expected[k] belongs to fields[k + 1]. The
    // energy error at k = 10 is thus field 11, between the centre of mass and the angular
    // momentum.
    const double expected[] = {list.time,  energy.kinetic, energy.potential, energy.total, momentum.x,
                               momentum.y, momentum.z,     centre.x,         centre.y,     centre.z,
                               error,      angular.x,      angular.y,        angular.z,    energy.lost};

    const DecimalCommaLocale comma;
    if (comma.Skipped())
        GTEST_SKIP() << "no de_DE locale";
    const std::vector<std::string> fields = Fields(ReportRow(42, list, energy, error));
    // Also catches a decimal comma: it would split its number in two and raise the count above 16.
    ASSERT_EQ(fields.size(), 16u);
    EXPECT_EQ(Fields(ReportHeader()).size(), 16u);
    EXPECT_EQ(fields[0], "42");
    for (std::size_t k = 0; k < 15; ++k) {
        SCOPED_TRACE(fields[k + 1]);
        EXPECT_EQ(fields[k + 1].find(','), std::string::npos);
        double back = 0;
        std::istringstream in(fields[k + 1]);
        // A new stream takes the global locale, so the reader is set to the classic one and "." is
        // read as the decimal point whatever else is in force.
        in.imbue(std::locale::classic());
        in >> back;
        EXPECT_TRUE(SameBits(back, expected[k]));
    }
    // The sum 0.1 + 0.2 is not the double nearest to 0.3, and it takes 17 significant digits to
    // tell them apart; a shorter format would print 0.3.
    EXPECT_EQ(fields[1], "0.30000000000000004");
}

TEST(BatchReport, AngularMomentumAndAnEmptyEnergyError) {
    CKBodyList list(2);
    list.bodies[0].mass = 2;
    list.bodies[0].SetPosition({1, 0, 0});
    list.bodies[0].SetVelocity({0, 3, 0}); // 2 · (1, 0, 0) × (0, 3, 0) = (0, 0, 6)
    list.bodies[1].SetPosition({0, 0, 2});
    list.bodies[1].SetVelocity({0, 1, 0}); // (0, 0, 2) × (0, 1, 0) = (−2, 0, 0)
    const CKVector3 angular = TotalAngularMomentum(list);
    EXPECT_EQ(angular.x, -2.0);
    EXPECT_EQ(angular.y, 0.0);
    EXPECT_EQ(angular.z, 6.0);
    // std::nullopt stands for a run without an energy error: its field stays empty but keeps its
    // place, so the angular momentum still starts at field 12.
    const std::vector<std::string> fields = Fields(ReportRow(0, list, ComputeEnergy(list), std::nullopt));
    ASSERT_EQ(fields.size(), 16u);
    EXPECT_EQ(fields[11], "");
    EXPECT_EQ(fields[12], "-2");
}

TEST(BatchReport, DescriptionLinesStayOneCommentLineEach) {
    const std::string path = ::testing::TempDir() + "kovi-report-description.csv";
    CKBatchReport report(path, {"command: kovi --batch --report 'a\nb.csv'", "tab\there"});
    // The report object is still alive when the file is read below, so it is Finish, not the
    // destructor, that must have put the text there.
    report.Finish();
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    std::remove(path.c_str());
    // The line end inside the first description must come out as the four characters \x0a and the
    // tab as \x09; written raw, the line end would leave "b.csv'" on a line without its "# ".
    EXPECT_EQ(text, std::string("# command: kovi --batch --report 'a\\x0ab.csv'\n# tab\\x09here\n") +
                        ReportHeader() + "\n");
}
