// The objects dialog as the user meets it: the body list and the fields of the selected body, the
// count acting when its field loses the focus, the values dropped silently and the mass reported, the
// derived values, long derived texts, the body switch, OK and Cancel.
#include "model/body_list.h"
#include "platform/qt/message_box.h"
#include "res/resource_ids.h"
#include "tests/platform/qt/support/recorders.h"
#include "tests/platform/qt/support/registry_sandbox.h"
#include "tests/support/named_cases.h"
#include "tests/ui/dialogs/dialog_driver.h"
#include "ui/controls/number_edit.h"
#include "ui/controls/template_controls.h"
#include "ui/dialogs/object_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>

namespace {

using namespace res;

constexpr const char* kMassMessage = "1e-005 から 9999999.99999 までの数字を入力してください。";
constexpr const char* kCountMessage = "1 から 9999 までの整数を入力してください。";

QStringList Entries(const QComboBox& combo) {
    QStringList entries;
    for (int i = 0; i < combo.count(); ++i)
        entries << combo.itemText(i);
    return entries;
}

void ExpectDefaultBody(const CKBody& body) {
    EXPECT_EQ(body.mass.value, 1.0);
    EXPECT_EQ(body.density.value, 1.0);
    for (double c : {body.position.x, body.position.y, body.position.z, body.velocity.x, body.velocity.y,
                     body.velocity.z})
        EXPECT_EQ(c, 0.0);
}

CKBodyList NumberedList(UINT n) {
    CKBodyList list(n);
    for (UINT i = 0; i < n; ++i)
        list.bodies[i].mass = double(i + 1);
    return list;
}

class ObjectDialog : public testing::Test {
protected:
    // Opens the dialog on list, as the objects command does.
    DialogDriver& Open(CKBodyList& list) {
        dialog = std::make_unique<CKObjectDialog>(list, nullptr);
        driver = std::make_unique<DialogDriver>(*dialog);
        EXPECT_TRUE(driver->Open());
        return *driver;
    }
    QComboBox& Bodies() { return *driver->ComboBox(IDC_BODY_LIST); }
    CStaticText& Derived(int id) { return *qobject_cast<CStaticText*>(driver->Control(id)); }

    RegistrySandbox sandbox;
    SoundRecorder sounds;
    MessageRecorder messages;
    std::unique_ptr<CKObjectDialog> dialog;
    std::unique_ptr<DialogDriver> driver;
};

} // namespace

TEST_F(ObjectDialog, OpensOnTheFirstBody) {
    CKBodyList list = NumberedList(3);
    list.bodies[0].position = CKVector3(1.5, -2, 3);
    list.bodies[0].velocity = CKVector3(0, 0.25, -4);
    list.bodies[0].density = 2.0;
    DialogDriver& ui = Open(list);
    EXPECT_EQ(Entries(Bodies()), QStringList({"1", "2", "3"}));
    EXPECT_EQ(Bodies().currentIndex(), 0);
    EXPECT_EQ(ui.Text(IDC_COUNT), "3");
    EXPECT_EQ(ui.Text(IDC_CONSTANT_G), "1.00000");
    EXPECT_EQ(ui.Text(IDC_UNIT_TIME), "0.5000");
    EXPECT_EQ(ui.Text(IDC_MASS), "1.00000");
    EXPECT_EQ(ui.Text(IDC_POSITION_X), "1.50000");
    EXPECT_EQ(ui.Text(IDC_POSITION_Y), "-2.00000");
    EXPECT_EQ(ui.Text(IDC_POSITION_Z), "3.00000");
    EXPECT_EQ(ui.Text(IDC_VELOCITY_X), "0.00000");
    EXPECT_EQ(ui.Text(IDC_VELOCITY_Y), "0.25000");
    EXPECT_EQ(ui.Text(IDC_VELOCITY_Z), "-4.00000");
    EXPECT_EQ(ui.Text(IDC_DENSITY), "2.00000");
    EXPECT_EQ(ui.Text(IDC_VOLUME), "0.50000");
}

struct CountCase {
    const char* name;
    const char* typed;
    UINT count;
    friend void PrintTo(const CountCase& row, std::ostream* os) { *os << row.name; }
};

class ObjectDialogCount : public ObjectDialog, public testing::WithParamInterface<CountCase> {};

// Leaving the count field resizes the list, keeping the leading bodies, and shows body 1.
TEST_P(ObjectDialogCount, LeavingTheFieldResizesTheList) {
    CKBodyList list = NumberedList(3);
    DialogDriver& ui = Open(list);
    ui.Choose(IDC_BODY_LIST, 2);
    EXPECT_EQ(ui.Text(IDC_MASS), "3.00000");
    ui.Enter(IDC_COUNT, GetParam().typed);
    const UINT n = GetParam().count;
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(Bodies().count(), int(n));
    EXPECT_EQ(Bodies().itemText(int(n) - 1), QString::number(n));
    EXPECT_EQ(Bodies().currentIndex(), 0);
    EXPECT_EQ(ui.Text(IDC_MASS), "1.00000");
    ui.Click(IDOK);
    ASSERT_EQ(dialog->result(), IDOK);
    ASSERT_EQ(list.count, n);
    for (UINT i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        if (i < 3)
            EXPECT_EQ(list.bodies[i].mass.value, double(i + 1));
        else
            ExpectDefaultBody(list.bodies[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, ObjectDialogCount,
                         testing::Values(CountCase{"Grow", "5", 5}, CountCase{"Shrink", "2", 2},
                                         CountCase{"LeadingZeros", "0004", 4}),
                         CaseName());

TEST_F(ObjectDialog, CountConfirmedWithEnterKeepsTheBodies) {
    CKBodyList list = NumberedList(3);
    DialogDriver& ui = Open(list);
    ui.Type(IDC_COUNT, "5");
    ui.PressKey(Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), IDOK);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(list.count, 3u);
}

TEST_F(ObjectDialog, CountOutOfRangeIsReportedAndTheListKept) {
    CKBodyList list = NumberedList(3);
    DialogDriver& ui = Open(list);
    ui.Enter(IDC_COUNT, "0");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, kCountMessage);
    EXPECT_EQ(QApplication::focusWidget(), ui.Control(IDC_COUNT));
    EXPECT_EQ(Bodies().count(), 3);
    ui.Enter(IDC_COUNT, "3");
    ui.Click(IDOK);
    EXPECT_EQ(dialog->result(), IDOK);
    EXPECT_EQ(list.count, 3u);
}

struct DroppedCase {
    const char* name;
    int id;
    friend void PrintTo(const DroppedCase& row, std::ostream* os) { *os << row.name; }
};

class ObjectDialogDropped : public ObjectDialog, public testing::WithParamInterface<DroppedCase> {};

// 0 is outside the ranges of G, the unit time and the density: OK keeps the previous value silently.
TEST_P(ObjectDialogDropped, ZeroIsDroppedSilently) {
    CKBodyList list = NumberedList(2);
    list.constantG = 2.5;
    list.unitTime = 0.125;
    list.bodies[0].density = 3.0;
    DialogDriver& ui = Open(list);
    ui.Type(GetParam().id, "0");
    ui.Click(IDOK);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(dialog->result(), IDOK);
    EXPECT_EQ(list.constantG, 2.5);
    EXPECT_EQ(list.unitTime, 0.125);
    EXPECT_EQ(list.bodies[0].density.value, 3.0);
}

INSTANTIATE_TEST_SUITE_P(Fields, ObjectDialogDropped,
                         testing::Values(DroppedCase{"ConstantG", IDC_CONSTANT_G},
                                         DroppedCase{"UnitTime", IDC_UNIT_TIME},
                                         DroppedCase{"Density", IDC_DENSITY}),
                         CaseName());

TEST_F(ObjectDialog, MassZeroIsReportedOnLeavingTheFieldAndShownWithItsDerivedValues) {
    CKBodyList list = NumberedList(2);
    DialogDriver& ui = Open(list);
    ui.Enter(IDC_MASS, "0");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, kMassMessage);
    EXPECT_EQ(QApplication::focusWidget(), ui.Control(IDC_VELOCITY_Z));
    EXPECT_EQ(ui.Text(IDC_MASS), "0.00000");
    EXPECT_EQ(ui.Text(IDC_VOLUME), "0.00000");
    EXPECT_EQ(ui.Text(IDC_RADIUS), "0.00000");

    // The switch stores into body 1 (reporting its mass again) and then shows body 2; OK checks body 2.
    ui.Choose(IDC_BODY_LIST, 1);
    EXPECT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(ui.Text(IDC_MASS), "2.00000");
    ui.Click(IDOK);
    EXPECT_EQ(dialog->result(), IDOK);
    EXPECT_EQ(list.bodies[0].mass.value, 0.0);
    EXPECT_EQ(list.bodies[1].mass.value, 2.0);
}

// All fields are read before any is checked: a failing mass leaves the new G stored.
TEST_F(ObjectDialog, FieldsAreStoredBeforeTheMassIsChecked) {
    CKBodyList list = NumberedList(1);
    DialogDriver& ui = Open(list);
    ui.Type(IDC_CONSTANT_G, "3");
    ui.Type(IDC_POSITION_X, "-8");
    ui.Enter(IDC_MASS, "0");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(ui.Text(IDC_CONSTANT_G), "3.00000");
    EXPECT_EQ(ui.Text(IDC_POSITION_X), "-8.00000");
    ui.Enter(IDC_MASS, "4");
    ui.Click(IDOK);
    EXPECT_EQ(dialog->result(), IDOK);
    EXPECT_EQ(list.constantG, 3.0);
    EXPECT_EQ(list.bodies[0].position.x, -8.0);
    EXPECT_EQ(list.bodies[0].mass.value, 4.0);
}

struct RefreshCase {
    const char* name;
    int id;
    const char* typed;
    const char* volume;
    const char* radius;
    friend void PrintTo(const RefreshCase& row, std::ostream* os) { *os << row.name; }
};

class ObjectDialogRefresh : public ObjectDialog, public testing::WithParamInterface<RefreshCase> {};

TEST_P(ObjectDialogRefresh, LeavingMassOrDensityShowsTheNewDerivedValues) {
    CKBodyList list = NumberedList(1);
    DialogDriver& ui = Open(list);
    ui.Enter(GetParam().id, GetParam().typed);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(ui.Text(IDC_VOLUME), GetParam().volume);
    EXPECT_EQ(ui.Text(IDC_RADIUS), GetParam().radius);
}

INSTANTIATE_TEST_SUITE_P(Fields, ObjectDialogRefresh,
                         testing::Values(RefreshCase{"Density", IDC_DENSITY, "2", "0.50000", "0.49237"},
                                         RefreshCase{"Mass", IDC_MASS, "4.1888", "4.18880", "1.00000"}),
                         CaseName());

TEST_F(ObjectDialog, ShowsTheListsCentreOfMassMomentumAndEnergy) {
    CKBodyList list(2);
    DialogDriver& ui = Open(list);
    ui.Choose(IDC_BODY_LIST, 1);
    ui.Type(IDC_POSITION_X, "2");
    ui.Choose(IDC_BODY_LIST, 0);
    EXPECT_EQ(ui.Text(IDC_CENTRE_X), "1.00000");
    EXPECT_EQ(ui.Text(IDC_CENTRE_Y), "0.00000");
    EXPECT_EQ(ui.Text(IDC_CENTRE_Z), "0.00000");
    EXPECT_EQ(ui.Text(IDC_MOMENTUM), "0.00000");
    EXPECT_EQ(ui.Text(IDC_ENERGY), "0.00000");

    ui.Type(IDC_VELOCITY_X, "3");
    ui.Choose(IDC_BODY_LIST, 1);
    ui.Type(IDC_VELOCITY_Y, "-4");
    ui.Enter(IDC_MASS, "3");
    EXPECT_EQ(ui.Text(IDC_CENTRE_X), "1.50000");
    EXPECT_EQ(ui.Text(IDC_MOMENTUM), "12.36932"); // |(3, -12, 0)|
    EXPECT_EQ(ui.Text(IDC_ENERGY), "28.50000");   // 0.5 * 1 * 9 + 0.5 * 3 * 16
}

// The totals are those of the fields as they were last taken in: a typed position or velocity shows
// in them once another body is picked, or the count, mass or density field is left, and not before.
TEST_F(ObjectDialog, TotalsFollowTheEditsOnceAnotherBodyIsPickedOrTheMassIsLeft) {
    CKBodyList list(2);
    DialogDriver& ui = Open(list);
    ui.Enter(IDC_VELOCITY_X, "3");
    ui.Enter(IDC_POSITION_X, "2");
    EXPECT_EQ(ui.Text(IDC_ENERGY), "0.00000");
    EXPECT_EQ(ui.Text(IDC_CENTRE_X), "0.00000");
    ui.Choose(IDC_BODY_LIST, 1);
    EXPECT_EQ(ui.Text(IDC_ENERGY), "4.50000");
    EXPECT_EQ(ui.Text(IDC_CENTRE_X), "1.00000");

    ui.Enter(IDC_VELOCITY_Y, "1");
    EXPECT_EQ(ui.Text(IDC_ENERGY), "4.50000");
    ui.Enter(IDC_MASS, "1");
    EXPECT_EQ(ui.Text(IDC_ENERGY), "5.00000");
}

// A file may hold masses that the dialog would not accept; a total mass of 0 puts the centre of mass
// at 1e100, whose fixed text has more than a hundred digits.
TEST_F(ObjectDialog, LongDerivedTextsStayInsideTheirPlaces) {
    CKBodyList list(1);
    list.bodies[0].mass = 0.0;
    DialogDriver& ui = Open(list);
    const QString centre = ui.Text(IDC_CENTRE_X);
    EXPECT_EQ(centre.size(), 107);
    EXPECT_TRUE(
        centre.startsWith("1000000000000000015902891109759918046836080856394528138978132755774783877217"));
    EXPECT_TRUE(centre.endsWith("815104.00000"));
    for (int id : {IDC_CENTRE_X, IDC_CENTRE_Y, IDC_CENTRE_Z}) {
        CStaticText& text = Derived(id);
        EXPECT_TRUE(text.DisplayedText().endsWith(QChar(0x2026))) << id;
        EXPECT_LE(text.fontMetrics().horizontalAdvance(text.DisplayedText()), text.width()) << id;
        EXPECT_TRUE(dialog->rect().contains(text.geometry())) << id;
    }
    EXPECT_EQ(Derived(IDC_VOLUME).DisplayedText(), "0.00000");
}

// Coordinates of ten characters are shown whole while their fields are not being edited.
TEST_F(ObjectDialog, ShowsWholeCoordinates) {
    CKBodyList list(1);
    list.bodies[0].position = {-261.02656, 2491.62682, 0.0};
    DialogDriver& ui = Open(list);
    for (int id : {IDC_POSITION_X, IDC_POSITION_Y}) {
        const TextFit fit = ui.NumberEdit(id)->Displayed();
        EXPECT_FALSE(fit.IsCut(ui.Text(id))) << fit.shown.toStdString();
        EXPECT_EQ(fit.shown, ui.Text(id));
    }
    EXPECT_EQ(ui.Text(IDC_POSITION_X), "-261.02656");
}

// Values far beyond the fields' ranges, as a file can hold them: leaving their fields keeps them, OK reports
// the first one out of range instead of storing an emptied field as 0, and the dialog stays open with the
// values; Cancel then leaves the list as it was.
TEST_F(ObjectDialog, LongLoadedValuesAreKeptAndReported) {
    CKBodyList list(1);
    list.bodies[0].position = {1e29, -1e29, 1e300};
    list.bodies[0].velocity = {-2e34, 1e29, 5.0};
    DialogDriver& ui = Open(list);
    const QString x = "99999999999999991433150857216.00000";
    EXPECT_EQ(ui.Text(IDC_POSITION_X), x);
    for (int id :
         {IDC_POSITION_X, IDC_POSITION_Y, IDC_POSITION_Z, IDC_VELOCITY_X, IDC_VELOCITY_Y, IDC_VELOCITY_Z})
        ui.Click(id);
    EXPECT_EQ(ui.Text(IDC_POSITION_X), x);
    ui.Click(IDOK);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "-999999.99999 から 999999.99999 までの数字を入力してください。");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(ui.Text(IDC_POSITION_X), x);
    const QString z = ui.Text(IDC_POSITION_Z);
    EXPECT_TRUE(z.startsWith("10000000000000000525047602552044") && z.endsWith(".00000")) << z.toStdString();
    EXPECT_EQ(z.size(), 301 + 6);
    ui.Click(IDCANCEL);
    EXPECT_EQ(list.bodies[0].position.x, 1e29);
    EXPECT_EQ(list.bodies[0].position.z, 1e300);
    EXPECT_EQ(list.bodies[0].velocity.x, -2e34);
}

TEST_F(ObjectDialog, CancelLeavesTheListUntouched) {
    CKBodyList list = NumberedList(3);
    DialogDriver& ui = Open(list);
    ui.Enter(IDC_COUNT, "5");
    ui.Enter(IDC_MASS, "7");
    ui.Type(IDC_CONSTANT_G, "9");
    ui.Click(IDCANCEL);
    EXPECT_EQ(dialog->result(), IDCANCEL);
    ASSERT_EQ(list.count, 3u);
    EXPECT_EQ(list.constantG, 1.0);
    for (UINT i = 0; i < 3; ++i)
        EXPECT_EQ(list.bodies[i].mass.value, double(i + 1));
}

// The mass field loses the focus as the dialog closes: that must not report anything.
TEST_F(ObjectDialog, EscapeWithAnInvalidMassClosesWithoutAMessage) {
    CKBodyList list = NumberedList(2);
    DialogDriver& ui = Open(list);
    ui.Type(IDC_MASS, "0");
    ui.PressKey(Qt::Key_Escape);
    QTest::qWait(10);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), IDCANCEL);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(list.bodies[0].mass.value, 1.0);
}
