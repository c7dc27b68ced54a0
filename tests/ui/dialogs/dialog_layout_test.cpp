// The dialogs laid out from their templates: caption, font, size from dialog units, every control in
// its place inside the dialog with its text and styles, the tab order of the template (also after
// the number edits have taken the place of their stand-ins), mnemonics, and static texts that never
// run over their rectangles.
#include "display/screen.h"
#include "model/body_list.h"
#include "platform/qt/message_box.h"
#include "platform/qt/window_text.h"
#include "res/dialog_templates.h"
#include "res/resource_ids.h"
#include "res/win32_constants.h"
#include "simulation/draw_mode.h"
#include "simulation/timer_settings.h"
#include "tests/platform/qt/support/recorders.h"
#include "tests/platform/qt/support/registry_sandbox.h"
#include "tests/support/named_cases.h"
#include "tests/ui/dialogs/dialog_driver.h"
#include "ui/controls/number_edit.h"
#include "ui/controls/template_controls.h"
#include "ui/controls/text_fit.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/colors_dialog.h"
#include "ui/dialogs/dialog_layout.h"
#include "ui/dialogs/dialog_table.h"
#include "ui/dialogs/draw_mode_dialog.h"
#include "ui/dialogs/object_dialog.h"
#include "ui/dialogs/physics_dialog.h"
#include "ui/dialogs/random_objects_dialog.h"
#include "ui/dialogs/screen_dialog.h"
#include "ui/dialogs/timer_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <vector>

namespace {

using namespace res;

bool IsStatic(ControlType type) {
    return type == ControlType::Label || type == ControlType::Frame || type == ControlType::Icon ||
           type == ControlType::GroupBox;
}

// The program's dialog for each template, with the model values it edits.
class Dialogs {
public:
    std::unique_ptr<CDialog> Make(UINT id) {
        switch (id) {
        case IDD_ABOUTBOX:
            return std::make_unique<CKAboutDialog>(nullptr);
        case IDD_OBJECTS:
            return std::make_unique<CKObjectDialog>(bodies, nullptr);
        case IDD_SCREEN:
            return std::make_unique<CKScreenDialog>(screen, nullptr);
        case IDD_TIMER:
            return std::make_unique<CKTimerDialog>(timer, nullptr);
        case IDD_COLORS:
            return std::make_unique<CKColorsDialog>(colors, background, centre, nullptr);
        case IDD_DRAW_MODE:
            return std::make_unique<CKDrawModeDialog>(drawMode, nullptr);
        case IDD_RANDOM_OBJECTS:
            return std::make_unique<CKRandomObjectsDialog>(bodies, colorMode, nullptr);
        case IDD_PHYSICS:
            return std::make_unique<CKPhysicsDialog>(softening, merge, nullptr);
        default:
            return nullptr;
        }
    }

private:
    CKBodyList bodies{3};
    CKScreen screen;
    CKTimerSettings timer;
    std::vector<COLORREF> colors{0, 0, 0};
    COLORREF background = 0;
    COLORREF centre = 0;
    CKDrawMode drawMode{.fixedIndex = FixCenterOfMass, .bodyCount = 3};
    std::int32_t colorMode = 4;
    double softening = 0;
    bool merge = false;
};

class LaidOut : public testing::TestWithParam<UINT> {
protected:
    void SetUp() override {
        const CKDialogRow* row = FindDialog(GetParam());
        ASSERT_NE(row, nullptr);
        dialogTemplate = &row->dialogTemplate;
        dialog = dialogs.Make(GetParam());
        ASSERT_NE(dialog, nullptr) << "the test does not know how to make dialog " << GetParam();
        driver = std::make_unique<DialogDriver>(*dialog);
        ASSERT_TRUE(driver->Open());
        base = DialogBaseUnits(DialogFont(*dialogTemplate));
    }
    QRect InDialog(const QWidget& widget) const {
        return QRect(widget.mapTo(dialog.get(), QPoint(0, 0)), widget.size());
    }

    RegistrySandbox sandbox;
    SoundRecorder sounds;
    MessageRecorder messages;
    Dialogs dialogs;
    const DialogTemplate* dialogTemplate = nullptr;
    std::unique_ptr<CDialog> dialog;
    std::unique_ptr<DialogDriver> driver;
    QSize base;
};

std::string TemplateName(const testing::TestParamInfo<UINT>& info) {
    return "Dialog" + std::to_string(info.param);
}

} // namespace

TEST_P(LaidOut, TakesCaptionFontAndSizeFromTheTemplate) {
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(dialogTemplate->caption));
    const QFontInfo font(dialog->font());
    const bool hasOriginal = QFontDatabase::families().contains(QString::fromUtf8(dialogTemplate->fontName));
    EXPECT_EQ(font.family(), hasOriginal ? QString::fromUtf8(dialogTemplate->fontName) : "IPAPGothic");
    EXPECT_EQ(dialog->font().pointSize(), dialogTemplate->pointSize);
    EXPECT_GT(base.width(), 0);
    EXPECT_GT(base.height(), 0);
    const QSize client =
        DialogUnitsToPixels(QRect(0, 0, dialogTemplate->cx, dialogTemplate->cy), base).size();
    EXPECT_EQ(dialog->size(), client);
    EXPECT_EQ(dialog->minimumSize(), client);
    EXPECT_EQ(dialog->maximumSize(), client);
    EXPECT_TRUE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_P(LaidOut, PlacesEveryControlInsideTheDialog) {
    for (const DialogControl& control : dialogTemplate->controls) {
        if (control.id == IDC_STATIC)
            continue;
        SCOPED_TRACE(control.id);
        QWidget* widget = dialog->GetDlgItem(control.id);
        ASSERT_NE(widget, nullptr);
        const QRect expected = DialogUnitsToPixels(QRect(control.x, control.y, control.cx, control.cy), base);
        const QRect actual = InDialog(*widget);
        EXPECT_EQ(actual.topLeft(), expected.topLeft());
        EXPECT_EQ(actual.width(), expected.width());
        if (control.type != ControlType::ComboBox) {
            EXPECT_EQ(actual.height(), expected.height());
        }
        EXPECT_TRUE(widget->isVisible());
        EXPECT_EQ(widget->isEnabled(), !(control.style & WS_DISABLED));
    }
    for (QWidget* child : dialog->findChildren<QWidget*>()) {
        if (child->isWindow() || !child->isVisible())
            continue;
        EXPECT_TRUE(dialog->rect().contains(InDialog(*child))) << child->metaObject()->className();
    }
}

// The texts of the template, the mnemonics as Qt's; static texts, buttons and group boxes alike.
TEST_P(LaidOut, ShowsTheTemplateTexts) {
    std::vector<QString> expected;
    for (const DialogControl& control : dialogTemplate->controls)
        if (*control.text && control.type != ControlType::Edit)
            expected.push_back(QString::fromUtf8(control.text));
    std::vector<QString> shown;
    for (QWidget* child : dialog->findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<CStaticText*>(child); label && !label->text().isEmpty())
            shown.push_back(label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(child); button && !button->text().isEmpty())
            shown.push_back(button->text());
        else if (auto* group = qobject_cast<QGroupBox*>(child))
            shown.push_back(group->title());
    }
    std::sort(expected.begin(), expected.end());
    std::sort(shown.begin(), shown.end());
    // The objects dialog fills some of its static texts.
    if (GetParam() != IDD_OBJECTS)
        EXPECT_EQ(shown, expected);
    else
        EXPECT_TRUE(std::includes(shown.begin(), shown.end(), expected.begin(), expected.end()));
}

// A radio group's tab stop is its checked button, as the window system moves it there.
TEST_P(LaidOut, TabsThroughTheTemplatesTabStopsInOrder) {
    std::vector<int> expected;
    for (const DialogControl& control : dialogTemplate->controls) {
        if (IsStatic(control.type))
            continue;
        if (control.type == ControlType::AutoRadioButton) {
            if (qobject_cast<QRadioButton*>(dialog->GetDlgItem(control.id))->isChecked())
                expected.push_back(control.id);
        } else if (control.style & WS_TABSTOP) {
            expected.push_back(control.id);
        }
    }
    std::vector<int> tabbed;
    for (QWidget* w = dialog->nextInFocusChain(); w != dialog.get(); w = w->nextInFocusChain()) {
        if (!(w->focusPolicy() & Qt::TabFocus))
            continue;
        const auto control = std::find_if(
            dialogTemplate->controls.begin(), dialogTemplate->controls.end(),
            [&](const DialogControl& c) { return c.id != IDC_STATIC && dialog->GetDlgItem(c.id) == w; });
        tabbed.push_back(control == dialogTemplate->controls.end() ? -1 : control->id);
    }
    EXPECT_EQ(tabbed, expected);
}

// A group box is drawn as the window system draws one: in the template's rectangle, its frame's top
// edge through its caption, and no line of its frame over another control of the template, besides
// the frames that enclose it.
TEST_P(LaidOut, GroupBoxesCarryTheirCaptionOnTheFrameClearOfEveryControl) {
    const QList<CGroupBox*> groups = dialog->findChildren<CGroupBox*>();
    std::size_t index = 0;
    for (const DialogControl& control : dialogTemplate->controls) {
        if (control.type != ControlType::GroupBox)
            continue;
        SCOPED_TRACE(control.text);
        ASSERT_LT(index, std::size_t(groups.size()));
        CGroupBox& group = *groups[qsizetype(index++)];
        const QRect place = DialogUnitsToPixels(QRect(control.x, control.y, control.cx, control.cy), base);
        ASSERT_EQ(InDialog(group), place);

        // The frame's lines: what the group box itself paints (on a colour that nothing else uses)
        // besides its caption.
        const QColor unpainted(1, 2, 3);
        QImage image(group.size(), QImage::Format_RGB32);
        image.fill(unpainted);
        group.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        std::vector<QPoint> painted;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != unpainted && !group.CaptionRect().contains(x, y))
                    painted.push_back(QPoint(x, y));
        ASSERT_FALSE(painted.empty());

        // The frame's top edge: the first painted row at the right end, past the caption.
        int top = -1;
        for (int y = 0; y < image.height() && top < 0; ++y)
            if (image.pixelColor(image.width() - 3, y) != unpainted)
                top = y;
        const QRect caption = group.CaptionRect();
        EXPECT_GE(top, caption.top() + caption.height() / 4) << "the frame runs above the caption";
        EXPECT_LE(top, caption.bottom() - caption.height() / 4) << "the frame runs below the caption";

        for (const DialogControl& other : dialogTemplate->controls) {
            if (&other == &control)
                continue;
            const QRect rect = DialogUnitsToPixels(QRect(other.x, other.y, other.cx, other.cy), base)
                                   .translated(-place.topLeft());
            if (other.type == ControlType::Frame && rect.contains(group.rect()))
                continue;
            const auto over = std::find_if(painted.begin(), painted.end(),
                                           [&](const QPoint& p) { return rect.contains(p); });
            EXPECT_EQ(over, painted.end()) << "pixel " << over->x() << "," << over->y() << " over control "
                                           << other.id << " " << other.text;
        }
    }
    EXPECT_EQ(index, std::size_t(groups.size()));
}

// Every number field that is not being edited shows its widest value whole, drawn narrower if need
// be; where even that is too wide it shows the start (sign and the digits before the point) and the
// whole value as its tool tip. Nothing of the text is drawn outside the field's text line.
TEST_P(LaidOut, NumberFieldsShowTheStartOfTheirWidestValues) {
    QWidget* ok = dialog->GetDlgItem(res::IDOK);
    ASSERT_NE(ok, nullptr);
    ok->setFocus(Qt::TabFocusReason);
    for (CKNumberEdit* edit : dialog->findChildren<CKNumberEdit*>()) {
        const NumberFormat& format = edit->Format();
        QString widest = format.isSigned ? "-" : "";
        widest += QString(format.intDigits, '9');
        if (format.fracDigits > 0)
            widest += "." + QString(format.fracDigits, '9');
        SCOPED_TRACE(widest.toStdString());
        edit->SetWindowText(widest);
        ASSERT_EQ(edit->text(), widest);
        const TextFit fit = edit->Displayed();
        if (fit.IsCut(widest)) {
            EXPECT_EQ(fit.compression, kMinTextCompression);
            EXPECT_TRUE(fit.shown.endsWith(QChar(0x2026))) << fit.shown.toStdString();
            EXPECT_TRUE(widest.startsWith(fit.shown.chopped(1)));
            // The sign and every digit before the point: the magnitude reads right.
            EXPECT_TRUE(fit.shown.startsWith(widest.left(widest.indexOf('.')))) << fit.shown.toStdString();
            QHelpEvent help(QEvent::ToolTip, edit->rect().center(), edit->mapToGlobal(edit->rect().center()));
            QApplication::sendEvent(edit, &help);
            EXPECT_EQ(QToolTip::text(), widest);
            QToolTip::hideText();
        } else {
            EXPECT_GE(fit.compression, kMinTextCompression);
        }
        // The text as drawn: dark pixels on the light field, none at the ends of the text line, where
        // the edit control cuts what does not fit.
        const QImage image = edit->grab().toImage();
        const QRect line = edit->LineRect();
        int left = image.width();
        int right = -1;
        for (int y = line.top(); y <= line.bottom(); ++y)
            for (int x = line.left(); x <= line.right(); ++x)
                if (qGray(image.pixel(x, y)) < 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        ASSERT_GE(right, 0) << "no text drawn";
        EXPECT_GT(left, line.left());
        EXPECT_LT(right, line.right());
    }
}

// As the dialog opens, the first tab stop has the focus; an edit has its whole text selected, so that
// what the user types replaces it.
TEST_P(LaidOut, OpensWithTheFirstTabStopFocusedAndItsTextSelected) {
    const auto first =
        std::find_if(dialogTemplate->controls.begin(), dialogTemplate->controls.end(),
                     [](const DialogControl& c) { return !IsStatic(c.type) && (c.style & WS_TABSTOP); });
    ASSERT_NE(first, dialogTemplate->controls.end());
    QWidget* focused = QApplication::focusWidget();
    ASSERT_EQ(focused, dialog->GetDlgItem(first->id));
    auto* edit = qobject_cast<QLineEdit*>(focused);
    if (!edit)
        return;
    ASSERT_FALSE(edit->text().isEmpty());
    EXPECT_EQ(edit->selectedText(), edit->text());
    QTest::keyClicks(edit, "7");
    EXPECT_EQ(edit->text(), "7");
}

// Checked before the dialog is shown: a push button with the focus becomes the default for a while.
TEST_P(LaidOut, FollowsTheControlStyles) {
    CDialog bare(dialogTemplate->id, nullptr);
    LayOutDialog(bare, *dialogTemplate);
    for (const DialogControl& control : dialogTemplate->controls) {
        SCOPED_TRACE(control.id);
        QWidget* widget = control.id == IDC_STATIC ? nullptr : bare.GetDlgItem(control.id);
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            EXPECT_EQ(bool(edit->alignment() & Qt::AlignRight), bool(control.style & ES_RIGHT));
        }
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            EXPECT_EQ(button->isDefault(), control.type == ControlType::DefPushButton);
        }
        if (control.type == ControlType::OwnerDrawButton) {
            EXPECT_NE(qobject_cast<COwnerDrawButton*>(widget), nullptr);
        }
    }
}

std::vector<UINT> TableTemplates() {
    std::vector<UINT> ids;
    for (const CKDialogRow& row : DialogTable())
        ids.push_back(row.dialogTemplate.id);
    return ids;
}

INSTANTIATE_TEST_SUITE_P(Templates, LaidOut, testing::ValuesIn(TableTemplates()), TemplateName);

struct UnitsCase {
    const char* name;
    QRect units;
    QSize base;
    QRect pixels;
    friend void PrintTo(const UnitsCase& row, std::ostream* os) { *os << row.name; }
};

class DialogUnits : public testing::TestWithParam<UnitsCase> {};

// A horizontal unit is a quarter of the average width, a vertical one an eighth of the height, each
// rounded half away from zero.
TEST_P(DialogUnits, ConvertToPixels) {
    EXPECT_EQ(DialogUnitsToPixels(GetParam().units, GetParam().base), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Rectangles, DialogUnits,
    testing::Values(UnitsCase{"Button", QRect(14, 159, 50, 14), QSize(6, 12), QRect(21, 239, 75, 21)},
                    UnitsCase{"Halves", QRect(1, 4, 2, 2), QSize(6, 12), QRect(2, 6, 3, 3)},
                    UnitsCase{"Sevenths", QRect(1, 1, 2, 3), QSize(7, 13), QRect(2, 2, 4, 5)},
                    UnitsCase{"Zero", QRect(0, 0, 0, 0), QSize(7, 13), QRect(0, 0, 0, 0)}),
    CaseName());

namespace {

class Mnemonics : public testing::Test {
protected:
    RegistrySandbox sandbox;
    SoundRecorder sounds;
    MessageRecorder messages;
};

} // namespace

// Alt with a label's letter moves to the control after the label; a group box's letter to the
// checked button of its group.
TEST_F(Mnemonics, MoveTheFocusToTheControlAfterTheLabel) {
    CKBodyList list(2);
    std::int32_t mode = 3;
    CKRandomObjectsDialog dialog(list, mode, nullptr);
    DialogDriver driver(dialog);
    ASSERT_TRUE(driver.Open());
    struct Key {
        Qt::Key key;
        int focused;
    };
    for (const Key& k :
         {Key{Qt::Key_P, IDC_RANDOM_POSITION}, Key{Qt::Key_M, IDC_MASS}, Key{Qt::Key_C, IDC_COLOR_DARK},
          Key{Qt::Key_N, IDC_COUNT}, Key{Qt::Key_V, IDC_RANDOM_VELOCITY}}) {
        QTest::keyClick(QApplication::focusWidget(), k.key, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), driver.Control(k.focused)) << k.key;
    }
    EXPECT_EQ(driver.Text(IDC_MASS), "1.00000");
}

TEST_F(Mnemonics, GoToTheCheckedAxisAndSkipADisabledList) {
    CKScreen screen;
    CKScreenDialog dialog(screen, nullptr);
    DialogDriver driver(dialog);
    ASSERT_TRUE(driver.Open());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), driver.Control(IDC_AXIS_Z));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), driver.Control(IDC_EYE_DISTANCE));

    CKDrawMode mode{.bodyCount = 3};
    CKDrawModeDialog drawMode(mode, nullptr);
    DialogDriver drawModeDriver(drawMode);
    ASSERT_TRUE(drawModeDriver.Open());
    QWidget* before = QApplication::focusWidget();
    QTest::keyClick(before, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), before);
}

TEST(TemplateControls, AManualCheckBoxIsNotToggledByAClick) {
    QWidget window;
    CManualCheckBox box("固定表示(&F)", &window);
    int clicks = 0;
    QObject::connect(&box, &QAbstractButton::clicked, &box, [&] { ++clicks; });
    window.show();
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, box.rect().center());
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(box.isChecked());
}

struct StaticCase {
    const char* name;
    double widthFactor; // of the text's own width
    bool compressed;
    bool cut;
    friend void PrintTo(const StaticCase& row, std::ostream* os) { *os << row.name; }
};

class StaticTexts : public testing::TestWithParam<StaticCase> {};

TEST_P(StaticTexts, NeverRunOverTheirRectangle) {
    QWidget window;
    window.setFont(DialogFont(kObjectsDialog));
    CStaticText text("ｵﾌﾞｼﾞｪｸﾄ(&O) 1234567.89012", false, &window);
    const int needed = text.fontMetrics().size(Qt::TextShowMnemonic, text.text()).width();
    text.setGeometry(0, 0, int(needed * GetParam().widthFactor), 13);
    // The fit of the text in the control's own font and width, which the control draws.
    const TextFit fit =
        FitText(text.fontMetrics(), text.text(), Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic,
                text.contentsRect().width());
    EXPECT_EQ(text.DisplayedText(), fit.shown);
    EXPECT_EQ(fit.compression < 1.0, GetParam().compressed);
    EXPECT_GE(fit.compression, CStaticText::kMinCompression);
    EXPECT_EQ(text.DisplayedText().endsWith(QChar(0x2026)), GetParam().cut);
    EXPECT_LE(text.fontMetrics().size(Qt::TextShowMnemonic, text.DisplayedText()).width() * fit.compression,
              text.width() + 1);
    EXPECT_EQ(text.text(), "ｵﾌﾞｼﾞｪｸﾄ(&O) 1234567.89012");
}

INSTANTIATE_TEST_SUITE_P(Widths, StaticTexts,
                         testing::Values(StaticCase{"Wide", 1.5, false, false},
                                         StaticCase{"SlightlyNarrow", 0.85, true, false},
                                         StaticCase{"FarTooNarrow", 0.4, false, true}),
                         CaseName());
