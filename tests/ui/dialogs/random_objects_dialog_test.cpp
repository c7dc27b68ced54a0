// The random objects dialog as the user meets it: the defaults from the registry (with their types
// checked) and the caller's colour mode, the checks of OK, the random list it builds from the scales,
// the defaults it leaves for the next opening and for the next start of the program, and Cancel.
#include "model/body_list.h"
#include "model/random.h"
#include "platform/qt/message_box.h"
#include "res/resource_ids.h"
#include "tests/platform/qt/support/recorders.h"
#include "tests/platform/qt/support/registry_sandbox.h"
#include "tests/platform/qt/support/rewrite_counter.h"
#include "tests/support/named_cases.h"
#include "tests/ui/dialogs/dialog_driver.h"
#include "ui/dialogs/random_objects_dialog.h"
#include "ui/settings/registry_key.h"

#include <gtest/gtest.h>

#include <QRadioButton>

#include <array>

namespace {

using namespace res;

// The position in this array is the colour mode: white is 0, black 1 and random 4. CheckedMode
// returns that position, so reordering the buttons would change what the tests compare.
constexpr std::array<int, 5> kModeButtons{IDC_COLOR_WHITE, IDC_COLOR_BLACK, IDC_COLOR_BRIGHT, IDC_COLOR_DARK,
                                          IDC_COLOR_RANDOM};
constexpr std::uint32_t kSeed = 20061;

// Exact comparison of the doubles works because both lists come from the same seed and the same
// scales. The count is asserted first so that the loop cannot index past the shorter list. The
// constants of the list are not compared.
void ExpectSameBodies(const CKBodyList& a, const CKBodyList& b) {
    ASSERT_EQ(a.count, b.count);
    for (UINT i = 0; i < a.count; ++i) {
        SCOPED_TRACE(i);
        const CKBody& x = a.bodies[i];
        const CKBody& y = b.bodies[i];
        EXPECT_EQ(x.mass.value, y.mass.value);
        EXPECT_EQ(x.density.value, y.density.value);
        EXPECT_EQ(x.position.x, y.position.x);
        EXPECT_EQ(x.position.y, y.position.y);
        EXPECT_EQ(x.position.z, y.position.z);
        EXPECT_EQ(x.velocity.x, y.velocity.x);
        EXPECT_EQ(x.velocity.y, y.velocity.y);
        EXPECT_EQ(x.velocity.z, y.velocity.z);
    }
}

// The list that the random list construction gives for these entries after kSeed.
CKBodyList Expected(UINT n, double mass, double position, double velocity) {
    // Building the list draws from the shared generator and moves it on, so a caller must seed
    // again before the dialog builds its own list.
    TheRandom().Seed(kSeed);
    return CKBodyList(n, mass, position, velocity);
}

class RandomObjectsDialog : public testing::Test {
protected:
    // Opens a dialog on a fresh list of two bodies, as the random-objects command does; each opening
    // reads the defaults anew, as after a restart of the program.
    DialogDriver& Open(std::int32_t& mode) {
        // The driver was built on the old dialog and goes first. The assignment below then
        // constructs the new dialog before it destroys the old one.
        driver.reset();
        dialog = std::make_unique<CKRandomObjectsDialog>(list, mode, nullptr);
        driver = std::make_unique<DialogDriver>(*dialog);
        EXPECT_TRUE(driver->Open());
        return *driver;
    }
    // Returns the mode of the checked button, -1 when none is checked and -2 when two or more are,
    // so a broken button group can never pass for a valid mode.
    int CheckedMode() const {
        int checked = -1;
        for (std::size_t i = 0; i < kModeButtons.size(); ++i)
            if (qobject_cast<QRadioButton*>(driver->Control(kModeButtons[i]))->isChecked())
                checked = checked == -1 ? int(i) : -2;
        return checked;
    }
    void ExpectShown(const char* count, const char* mass, const char* position, const char* velocity,
                     int mode) {
        EXPECT_EQ(driver->Text(IDC_COUNT), count);
        EXPECT_EQ(driver->Text(IDC_MASS), mass);
        EXPECT_EQ(driver->Text(IDC_RANDOM_POSITION), position);
        EXPECT_EQ(driver->Text(IDC_RANDOM_VELOCITY), velocity);
        EXPECT_EQ(CheckedMode(), mode);
    }
    // Has to be called before Open, since the defaults are read as the dialog opens. An ASSERT
    // failing in here leaves only this helper, not the test.
    static void WithStoredDefaults(const std::function<void(const CKRegistryKey& key)>& write) {
        CKRegistryKey application;
        CKRegistryKey key;
        ASSERT_TRUE(application.OpenApplicationKey());
        ASSERT_TRUE(key.Create(&application, "Random Objects"));
        write(key);
    }
    // The overload is chosen by the type of the value: a double is stored as its raw bytes, an
    // int32 as a DWORD. Passing the other type is how a test stores a default of the wrong type.
    static void Store(const CKRegistryKey& key, const char* name, double value) {
        ASSERT_TRUE(key.SetValue(name, REG_BINARY, &value, sizeof value));
    }
    static void Store(const CKRegistryKey& key, const char* name, std::int32_t value) {
        ASSERT_TRUE(key.SetValue(name, REG_DWORD, &value, sizeof value));
    }

    RegistrySandbox sandbox;
    SoundRecorder sounds;
    MessageRecorder messages;
    // Two bodies is a count no test enters, so a count of 2 afterwards means that OK built no
    // list.
    CKBodyList list{2};
    std::unique_ptr<CKRandomObjectsDialog> dialog;
    std::unique_ptr<DialogDriver> driver;
};

} // namespace

TEST_F(RandomObjectsDialog, WithoutStoredDefaultsShowsTheBuiltInOnesAndTheCallersMode) {
    // Two different modes show that the checked button follows the caller and not a fixed default.
    for (std::int32_t callerMode : {4, 1}) {
        SCOPED_TRACE(callerMode);
        std::int32_t mode = callerMode;
        Open(mode);
        ExpectShown("10", "1.00000", "1.00000", "1.00000", callerMode);
    }
}

TEST_F(RandomObjectsDialog, OkBuildsTheListAndTheEntriesAreTheNextDefaults) {
    std::int32_t mode = 4;
    DialogDriver& ui = Open(mode);
    ui.Enter(IDC_COUNT, "25");
    ui.Enter(IDC_MASS, "2");
    ui.Enter(IDC_RANDOM_POSITION, "100");
    ui.Enter(IDC_RANDOM_VELOCITY, "0.5");
    ui.Click(IDC_COLOR_BLACK);
    EXPECT_EQ(CheckedMode(), 1);
    // The expected list is built first and the generator seeded again after it, so that OK draws
    // the same sequence from its start.
    const CKBodyList expected = Expected(25, 2.0, 100.0, 0.5);
    TheRandom().Seed(kSeed);
    // Created after the edits, so that only the rewrites caused by OK are counted.
    RewriteCounter rewrites(sandbox.FilePath());
    ui.Click(IDOK);
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_EQ(dialog->result(), IDOK);
    EXPECT_EQ(rewrites.Take(), 1) << "the five defaults are stored in one rewrite";
    ExpectSameBodies(list, expected);
    // ExpectSameBodies leaves these two out; the new list has to carry their default values.
    EXPECT_EQ(list.constantG, 1.0);
    EXPECT_EQ(list.unitTime, 0.5);
    EXPECT_EQ(mode, 1);

    // The next opening in this run shows the mode used last ...
    Open(mode);
    ExpectShown("25", "2.00000", "100.00000", "0.50000", 1);
    driver->Click(IDCANCEL);
    // ... and after a restart the process-wide mode is "ﾗﾝﾀﾞﾑ" again, whatever was stored.
    std::int32_t modeAfterRestart = 4;
    Open(modeAfterRestart);
    ExpectShown("25", "2.00000", "100.00000", "0.50000", 4);
}

TEST_F(RandomObjectsDialog, NegativeScalesAreAccepted) {
    std::int32_t mode = 4;
    DialogDriver& ui = Open(mode);
    ui.Enter(IDC_RANDOM_POSITION, "-5");
    ui.Enter(IDC_RANDOM_VELOCITY, "-0.25");
    // Count and mass were not edited, so the built-in 10 and 1.0 go into the expected list next to
    // the negative scales.
    const CKBodyList expected = Expected(10, 1.0, -5.0, -0.25);
    TheRandom().Seed(kSeed);
    ui.Click(IDOK);
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_EQ(dialog->result(), IDOK);
    ExpectSameBodies(list, expected);
    EXPECT_EQ(mode, 4);
    Open(mode);
    ExpectShown("10", "1.00000", "-5.00000", "-0.25000", 4);
}

// One entry that OK must refuse, with the exact message; PrintTo makes GoogleTest print the name
// of the row instead of its bytes.
struct RejectedCase {
    const char* name;
    int id;
    const char* typed;
    const char* message;
    friend void PrintTo(const RejectedCase& row, std::ostream* os) { *os << row.name; }
};

class RandomObjectsRejected : public RandomObjectsDialog, public testing::WithParamInterface<RejectedCase> {};

// The dialog stays open; no bodies are made and the stored defaults keep their values.
TEST_P(RandomObjectsRejected, OkReportsAndChangesNothing) {
    // None of these equals a built-in default, so the check after opening proves that they were
    // read. The stored mode 2 also differs from the caller's 3, which is the one shown.
    WithStoredDefaults([](const CKRegistryKey& key) {
        Store(key, "Number", std::int32_t(7));
        Store(key, "Mass", 3.0);
        Store(key, "Position", 4.0);
        Store(key, "Velocity", 5.0);
        Store(key, "Color Mode", std::int32_t(2));
    });
    // Taken after the defaults are written and before the dialog opens; comparing the whole text
    // later reveals a change to any of the values.
    const QByteArray stored = sandbox.Text();
    std::int32_t mode = 3;
    DialogDriver& ui = Open(mode);
    ExpectShown("7", "3.00000", "4.00000", "5.00000", 3);
    ui.Enter(GetParam().id, GetParam().typed);
    // With white chosen, an early write-back would turn the caller's mode from 3 into 0.
    ui.Click(IDC_COLOR_WHITE);
    ui.Click(IDOK);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, GetParam().message);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(list.count, 2u);
    EXPECT_EQ(mode, 3);
    EXPECT_EQ(sandbox.Text(), stored);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, RandomObjectsRejected,
    testing::Values(RejectedCase{"CountZero", IDC_COUNT, "0", "1 から 9999 までの整数を入力してください。"},
                    RejectedCase{"MassZero", IDC_MASS, "0",
                                 "1e-005 から 9999999.99999 までの数字を入力してください。"}),
    CaseName());

TEST_F(RandomObjectsDialog, StoredValuesOfAnotherTypeAreIgnored) {
    // Each value is judged by itself: the number and the velocity are strings and the mass is a
    // DWORD, so these fall back to 10, 1.0 and 1.0, while the correctly typed position 4.0 is
    // still used.
    WithStoredDefaults([](const CKRegistryKey& key) {
        ASSERT_TRUE(key.SetString("Number", "25"));
        Store(key, "Mass", std::int32_t(3));
        Store(key, "Position", 4.0);
        ASSERT_TRUE(key.SetString("Velocity", "6"));
    });
    std::int32_t mode = 0;
    Open(mode);
    ExpectShown("10", "1.00000", "4.00000", "1.00000", 0);
}

TEST_F(RandomObjectsDialog, CancelMakesAndStoresNothing) {
    std::int32_t mode = 4;
    DialogDriver& ui = Open(mode);
    ui.Enter(IDC_COUNT, "30");
    ui.Click(IDC_COLOR_DARK);
    ui.Click(IDCANCEL);
    EXPECT_EQ(dialog->result(), IDCANCEL);
    EXPECT_EQ(list.count, 2u);
    EXPECT_EQ(mode, 4);
    // Not even the key may exist after Cancel, so opening the dialog must not create it either.
    EXPECT_FALSE(sandbox.Text().contains("Random Objects"));
    Open(mode);
    ExpectShown("10", "1.00000", "1.00000", "1.00000", 4);
}
