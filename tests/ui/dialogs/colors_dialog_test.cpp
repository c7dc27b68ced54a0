// The colour dialog as the user meets it: the swatches and how they are drawn, the body list, Qt's
// colour picker opened on the current colour, and that only OK writes the colours back.
#include "platform/core/system.h"
#include "platform/qt/message_box.h"
#include "res/resource_ids.h"
#include "tests/platform/qt/support/recorders.h"
#include "tests/platform/qt/support/registry_sandbox.h"
#include "tests/ui/dialogs/dialog_driver.h"
#include "ui/dialogs/colors_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QTimer>

#include <vector>

namespace {

using namespace res;

// Each test opens the dialog on colours held by the fixture, works its list and buttons through
// the driver, and reads the swatches back from grabbed pixels. Picked colours show in the swatches
// at once but reach the fixture's variables only when OK closes the dialog. The starting colours
// all differ, so a swatch or result that takes the wrong one is noticed.
constexpr COLORREF kBody1 = RGB(10, 20, 30);
constexpr COLORREF kBody2 = RGB(40, 50, 60);
constexpr COLORREF kBody3 = RGB(70, 80, 90);
constexpr COLORREF kBackground = RGB(1, 2, 3);
constexpr COLORREF kCentre = RGB(200, 201, 202);
constexpr COLORREF kRed = RGB(255, 0, 0);

// A COLORREF keeps red in its lowest byte, unlike Qt's packed colours, so the channels are passed
// one by one.
QColor ToQColor(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

class ColorsDialog : public testing::Test {
protected:
    // The dialog is built here and not in the constructor, so a test can change the colours first.
    void Open() {
        dialog = std::make_unique<CKColorsDialog>(colors, background, centre, nullptr);
        driver = std::make_unique<DialogDriver>(*dialog);
        ASSERT_TRUE(driver->Open());
    }
    // Reads the middle pixel, which lies in the fill and clear of the frame and outline.
    QColor SwatchCentre(int id) {
        QWidget* swatch = driver->Control(id);
        return swatch->grab().toImage().pixelColor(swatch->rect().center());
    }
    // Clicks the button and answers the colour picker it opens: OK with answer, or Cancel when answer
    // is invalid. Returns the colour the picker opened with (invalid when none opened).
    QColor Pick(int buttonId, const QColor& answer) {
        QColor initial;
        QTimer answerer; // gone with this call, also when no picker opened
        answerer.setSingleShot(true);
        QObject::connect(&answerer, &QTimer::timeout, &answerer, [&] {
            // Without an open picker the cast gives null and initial stays invalid, which the
            // caller can test for.
            auto* picker = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            if (!picker)
                return;
            // Has to be read before the answer is set, which would overwrite the colour the picker
            // opened with.
            initial = picker->currentColor();
            EXPECT_TRUE(picker->testOption(QColorDialog::DontUseNativeDialog));
            if (answer.isValid()) {
                picker->setCurrentColor(answer);
                picker->accept();
            } else {
                picker->reject();
            }
        });
        // The timer is armed before the click, because the click does not return while the modal
        // picker is open. It fires inside the picker's own event loop and closes it.
        answerer.start(0);
        driver->Click(buttonId);
        return initial;
    }

    RegistrySandbox sandbox;
    SoundRecorder sounds;
    MessageRecorder messages;
    std::vector<COLORREF> colors{kBody1, kBody2, kBody3};
    COLORREF background = kBackground;
    COLORREF centre = kCentre;
    // Declared after the colours it writes to and before the driver that refers to it, so
    // destruction runs from the driver through the dialog to the colours.
    std::unique_ptr<CKColorsDialog> dialog;
    std::unique_ptr<DialogDriver> driver;
};

} // namespace

TEST_F(ColorsDialog, PickingBody2RedChangesBody2Only) {
    Open();
    QComboBox* bodies = driver->ComboBox(IDC_COLOR_BODY_LIST);
    ASSERT_EQ(bodies->count(), 3);
    // Entries are numbered from 1, so index 2 reads \"3\".
    EXPECT_EQ(bodies->itemText(2), "3");
    EXPECT_EQ(bodies->currentIndex(), 0);
    EXPECT_EQ(SwatchCentre(IDC_BACKGROUND_SWATCH), ToQColor(kBackground));
    EXPECT_EQ(SwatchCentre(IDC_CENTRE_SWATCH), ToQColor(kCentre));
    EXPECT_EQ(SwatchCentre(IDC_BODY_SWATCH), ToQColor(kBody1));

    // Index 1 is body 2. The swatch follows the selection, and the picker below must open on that
    // body's colour.
    driver->Choose(IDC_COLOR_BODY_LIST, 1);
    EXPECT_EQ(SwatchCentre(IDC_BODY_SWATCH), ToQColor(kBody2));
    EXPECT_EQ(Pick(IDC_PICK_BODY, Qt::red), ToQColor(kBody2));
    EXPECT_EQ(SwatchCentre(IDC_BODY_SWATCH), ToQColor(kRed));
    // Going back to body 1 shows that the pick went to the selected body and not to the swatch
    // alone.
    driver->Choose(IDC_COLOR_BODY_LIST, 0);
    EXPECT_EQ(SwatchCentre(IDC_BODY_SWATCH), ToQColor(kBody1));
    // Still the old colours: the dialog keeps the pick to itself until OK.
    EXPECT_EQ(colors, (std::vector<COLORREF>{kBody1, kBody2, kBody3}));

    driver->Click(IDOK);
    EXPECT_EQ(dialog->result(), IDOK);
    EXPECT_EQ(colors, (std::vector<COLORREF>{kBody1, kRed, kBody3}));
    EXPECT_EQ(background, kBackground);
    EXPECT_EQ(centre, kCentre);
}

TEST_F(ColorsDialog, OkWritesThePickedBackgroundAndCentreColours) {
    Open();
    EXPECT_EQ(Pick(IDC_PICK_BACKGROUND, QColor(0, 128, 0)), ToQColor(kBackground));
    // The second pick must leave the first one standing; both swatches are checked only after both
    // picks.
    EXPECT_EQ(Pick(IDC_PICK_CENTRE, QColor(0, 0, 255)), ToQColor(kCentre));
    EXPECT_EQ(SwatchCentre(IDC_BACKGROUND_SWATCH), QColor(0, 128, 0));
    EXPECT_EQ(SwatchCentre(IDC_CENTRE_SWATCH), QColor(0, 0, 255));
    driver->Click(IDOK);
    EXPECT_EQ(dialog->result(), IDOK);
    EXPECT_EQ(background, RGB(0, 128, 0));
    EXPECT_EQ(centre, RGB(0, 0, 255));
    EXPECT_EQ(colors, (std::vector<COLORREF>{kBody1, kBody2, kBody3}));
}

TEST_F(ColorsDialog, CancelAfterPickingChangesNothing) {
    Open();
    // One pick of each kind is made, so Cancel has to discard all three.
    Pick(IDC_PICK_BACKGROUND, Qt::green);
    Pick(IDC_PICK_CENTRE, Qt::blue);
    Pick(IDC_PICK_BODY, Qt::yellow);
    driver->Click(IDCANCEL);
    EXPECT_EQ(dialog->result(), IDCANCEL);
    EXPECT_EQ(colors, (std::vector<COLORREF>{kBody1, kBody2, kBody3}));
    EXPECT_EQ(background, kBackground);
    EXPECT_EQ(centre, kCentre);
}

TEST_F(ColorsDialog, CancelledPickerKeepsTheColour) {
    Open();
    // An invalid answer makes Pick reject the picker. The returned colour still proves that a
    // picker opened, and on the current colour.
    EXPECT_EQ(Pick(IDC_PICK_BACKGROUND, QColor()), ToQColor(kBackground));
    EXPECT_EQ(SwatchCentre(IDC_BACKGROUND_SWATCH), ToQColor(kBackground));
    driver->Click(IDOK);
    EXPECT_EQ(background, kBackground);
}

// A filled rectangle one pixel inside the button, outlined in the button text colour, in a frame
// that is white at the top and left and the button shadow colour at the bottom and right.
TEST_F(ColorsDialog, SwatchIsAFramedRectangle) {
    Open();
    QWidget* swatch = driver->Control(IDC_CENTRE_SWATCH);
    const QImage image = swatch->grab().toImage();
    // r and b are the last column and row. In an image of 40 by 20 they are 39 and 19: the outline
    // runs from (1, 1) to (38, 18) and the fill from (2, 2) to (37, 17). The corners (r, 0) and
    // (0, b) belong to the shadow, so white ends one pixel before them.
    const int r = image.width() - 1;
    const int b = image.height() - 1;
    const QColor white(255, 255, 255);
    const QColor shadow = ToQColor(GetSysColor(COLOR_BTNSHADOW));
    const QColor outline = ToQColor(GetSysColor(COLOR_BTNTEXT));
    // With equal colours the pixel checks could not tell the two sides of the frame apart.
    ASSERT_NE(shadow, white);
    struct Pixel {
        int x, y;
        QColor color;
    };
    for (const Pixel& p :
         {Pixel{0, 0, white}, Pixel{r - 1, 0, white}, Pixel{0, b - 1, white}, Pixel{r, 0, shadow},
          Pixel{0, b, shadow}, Pixel{r, b, shadow}, Pixel{1, 1, outline}, Pixel{r - 1, b - 1, outline},
          Pixel{r - 1, 1, outline}, Pixel{2, 2, ToQColor(kCentre)}, Pixel{r - 2, b - 2, ToQColor(kCentre)}})
        EXPECT_EQ(image.pixelColor(p.x, p.y), p.color) << p.x << ", " << p.y;
}

TEST_F(ColorsDialog, WithoutBodiesTheBodySwatchIsTheButtonFace) {
    // Must come before Open, which hands the list to the dialog.
    colors.clear();
    Open();
    EXPECT_EQ(driver->ComboBox(IDC_COLOR_BODY_LIST)->count(), 0);
    EXPECT_EQ(SwatchCentre(IDC_BODY_SWATCH), ToQColor(GetSysColor(COLOR_BTNFACE)));
    // No picker opens without a body, so the timer finds no modal widget and the returned colour
    // is invalid.
    EXPECT_FALSE(Pick(IDC_PICK_BODY, Qt::red).isValid());
    driver->Click(IDOK);
    EXPECT_EQ(dialog->result(), IDOK);
    EXPECT_TRUE(colors.empty());
}
