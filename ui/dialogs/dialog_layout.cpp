// The dialog layout: font and base units, the conversion of dialog units, and one widget per template
// control with its styles, registration, radio groups, mnemonics and tab order.
#include "ui/dialogs/dialog_layout.h"

#include "platform/qt/dialog.h"
#include "res/dialog_sizes.h"
#include "res/dialogs.h"
#include "res/win32_constants.h"
#include "ui/controls/resource_pictures.h"
#include "ui/controls/template_controls.h"
#include "ui/settings/interface_language.h"
#include "ui/settings/resource_text.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <span>
#include <vector>

namespace {

using res::ControlType;
using res::DialogControl;

// Turns a dialog template into the child widgets of a dialog. LayOutDialog settles the font first,
// because the base units that convert dialog units to pixels are measured from it, then creates,
// places and styles one widget per template entry. Further passes over the whole list put radio
// buttons into their group boxes, choose their tab stops, connect mnemonics and chain the tab
// order. The lists of controls and widgets run in parallel, in template order, and the mnemonic
// and tab passes rely on that order.
constexpr const char* kStandInFamily = "IPAPGothic";
constexpr DWORD kEditReadOnly = 0x0800; // ES_READONLY
constexpr int kIconSize = 32;           // a static icon takes the size of its icon
constexpr const char* kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// The product divided with rounding half away from zero, as the window system's MulDiv.
int MulDiv(int value, int numerator, int denominator) {
    // The wide type keeps the product from overflowing. For 7 * 6 / 4 the product 42 plus half, 2,
    // gives 44 / 4 = 11; for -7 it is -44 / 4 = -11. The denominator has to be positive.
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

bool IsStatic(ControlType type) {
    return type == ControlType::Label || type == ControlType::Frame || type == ControlType::Icon ||
           type == ControlType::GroupBox;
}

QWidget* CreateEdit(const DialogControl& control, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setAlignment(((control.style & res::ES_RIGHT) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    edit->setReadOnly(control.style & kEditReadOnly);
    edit->setFrame(control.style & res::WS_BORDER);
    return edit;
}

QWidget* CreateFrame(const DialogControl& control, QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setFrameStyle((control.style & res::SS_SUNKEN) ? QFrame::Panel | QFrame::Sunken
                                                          : QFrame::Box | QFrame::Plain);
    return frame;
}

QWidget* CreateIcon(const DialogControl& control, QWidget* parent) {
    auto* icon = new QLabel(parent);
    icon->setPixmap(ResourceIcon(control.icon).pixmap(kIconSize, kIconSize));
    icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return icon;
}

QWidget* CreateControl(const DialogControl& control, QWidget* parent) {
    const QString text = DialogText(control.text);
    switch (control.type) {
    case ControlType::Label:
        return new CStaticText(text, control.style & res::SS_NOPREFIX, parent);
    case ControlType::Frame:
        return CreateFrame(control, parent);
    case ControlType::Icon:
        return CreateIcon(control, parent);
    case ControlType::Edit:
        return CreateEdit(control, parent);
    case ControlType::PushButton:
    case ControlType::DefPushButton: {
        auto* button = new QPushButton(text, parent);
        button->setDefault(control.type == ControlType::DefPushButton);
        return button;
    }
    case ControlType::OwnerDrawButton:
        return new COwnerDrawButton(parent);
    case ControlType::CheckBox:
        return new CManualCheckBox(text, parent);
    case ControlType::AutoCheckBox:
        return new QCheckBox(text, parent);
    case ControlType::AutoRadioButton:
        return new QRadioButton(text, parent);
    case ControlType::GroupBox:
        return new CGroupBox(text, parent);
    case ControlType::ComboBox:
        return new QComboBox(parent);
    }
    // A type not handled above still gets a widget, so the list of widgets stays in step with the
    // controls.
    return new QWidget(parent);
}

QRect ControlRect(const DialogControl& control, const QSize& base) {
    return DialogUnitsToPixels(QRect(control.x, control.y, control.cx, control.cy), base);
}

// A combo box's template height is that of its dropped-down list; the closed box is as high as its
// font makes it.
void PlaceComboBox(QComboBox& combo, const QRect& rect) {
    const int closed = combo.sizeHint().height();
    combo.setGeometry(rect.x(), rect.y(), rect.width(), closed);
    // The rows that fit below the closed box are counted: a template height of 100, a closed box
    // of 24 and rows of 16 give 76 / 16 = 4. At least one row remains when the template height is
    // too small.
    const int item = combo.fontMetrics().height() + 2;
    combo.setMaxVisibleItems(std::max(1, (rect.height() - closed) / item));
}

void Place(QWidget& widget, const DialogControl& control, const QSize& base) {
    const QRect rect = ControlRect(control, base);
    if (auto* combo = qobject_cast<QComboBox*>(&widget))
        PlaceComboBox(*combo, rect);
    else if (control.type == ControlType::Icon)
        widget.setGeometry(rect.x(), rect.y(), kIconSize, kIconSize);
    else
        widget.setGeometry(rect);
}

void ApplyStyles(QWidget& widget, const DialogControl& control) {
    widget.setEnabled(!(control.style & res::WS_DISABLED));
    widget.setHidden(!(control.style & res::WS_VISIBLE));
    // Without WS_TABSTOP a control can still be clicked into, but Tab passes over it. For radio
    // buttons MoveRadioTabStop replaces this choice later.
    if (IsStatic(control.type))
        widget.setFocusPolicy(Qt::NoFocus);
    else
        widget.setFocusPolicy((control.style & res::WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
}

// As the window system does for radio buttons, the checked button of a group is its tab stop; while
// none is checked, the first one is.
void MoveRadioTabStop(const QWidget* groupParent) {
    // Only direct children count, so buttons in another group box do not mix in. This relies on
    // GroupRadioButtons having run before.
    const QList<QRadioButton*> group = groupParent->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    const bool anyChecked = std::any_of(group.begin(), group.end(), [](auto* r) { return r->isChecked(); });
    for (QRadioButton* radio : group)
        radio->setFocusPolicy(radio->isChecked() || (!anyChecked && radio == group.front()) ? Qt::StrongFocus
                                                                                            : Qt::ClickFocus);
}

void FollowRadioTabStops(const std::vector<QWidget*>& widgets) {
    for (QWidget* widget : widgets) {
        auto* radio = qobject_cast<QRadioButton*>(widget);
        if (!radio)
            continue;
        // A new choice sends toggled from the button that goes off as well as from the one that
        // goes on. Each call works the policies out afresh from the whole group, so the order of
        // the two does not matter.
        QObject::connect(radio, &QAbstractButton::toggled, radio,
                         [radio] { MoveRadioTabStop(radio->parentWidget()); });
        // This sets the tab stop for the starting state, before anything has been toggled.
        MoveRadioTabStop(radio->parentWidget());
    }
}

// Radio buttons inside a group box's rectangle move into the group box, keeping their place.
void GroupRadioButtons(const std::vector<QWidget*>& widgets) {
    for (QWidget* widget : widgets) {
        auto* group = qobject_cast<QGroupBox*>(widget);
        if (!group)
            continue;
        for (QWidget* other : widgets) {
            auto* radio = qobject_cast<QRadioButton*>(other);
            // Geometry is relative to the parent, so the two rectangles compare only between
            // siblings. A button that has already moved has another parent and is skipped; where
            // boxes overlap, the first in template order keeps it.
            if (!radio || radio->parentWidget() != group->parentWidget() ||
                !group->geometry().contains(radio->geometry()))
                continue;
            // setParent hides the widget, so its state is read before the move and put back
            // afterwards.
            const bool hidden = radio->isHidden();
            // With the group box at (10, 20), a button at (18, 36) gets the position (8, 16)
            // inside it and stays in place on the screen.
            const QRect rect = radio->geometry().translated(-group->pos());
            radio->setParent(group);
            radio->setGeometry(rect);
            radio->setHidden(hidden);
        }
    }
}

// The focus for a static's mnemonic: the control with id, or for a radio button the checked button of
// the group it starts.
void FocusMnemonicTarget(const CDialog& dialog, int id) {
    QWidget* target = dialog.GetDlgItem(id);
    if (!target)
        return;
    if (qobject_cast<QRadioButton*>(target)) {
        for (QWidget* member : dialog.ControlsFrom(id)) {
            auto* radio = qobject_cast<QRadioButton*>(member);
            // The first control that is not a radio button ends the group. If no button before it
            // is checked, the target remains the one with the given id.
            if (!radio)
                break;
            if (radio->isChecked()) {
                target = radio;
                break;
            }
        }
    }
    // For a disabled or hidden target the key press leaves the focus where it is.
    if (target->isEnabled() && target->isVisible())
        target->setFocus(Qt::ShortcutFocusReason);
}

// The id of the first control after index that is not a static, going round to the start.
int MnemonicTargetId(std::span<const DialogControl> controls, std::size_t index) {
    // Starting at 1 and stopping before the size leaves out the control itself: with 5 controls
    // and index 3 the order is 4, 0, 1, 2. If all of these are statics, IDC_STATIC tells the
    // caller that there is no target.
    for (std::size_t step = 1; step < controls.size(); ++step) {
        const DialogControl& next = controls[(index + step) % controls.size()];
        if (!IsStatic(next.type))
            return next.id;
    }
    return res::IDC_STATIC;
}

void SetMnemonics(CDialog& dialog, std::span<const DialogControl> controls,
                  const std::vector<QWidget*>& widgets) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        auto* label = qobject_cast<CStaticText*>(widgets[i]);
        const int target = MnemonicTargetId(controls, i);
        // The action keeps the id and looks the control up at the key press, so it reaches
        // whichever control is registered under the id by then. The reference to the dialog stays
        // valid because the label is its child.
        if (label && target != res::IDC_STATIC)
            label->SetMnemonicAction([&dialog, target] { FocusMnemonicTarget(dialog, target); });
    }
}

void SetTabOrder(const std::vector<QWidget*>& widgets) {
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        // Controls with click focus alone stay in the chain, since a radio button among them can
        // become the tab stop once it is checked.
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

Qt::WindowFlags WindowFlags(DWORD style) {
    // CustomizeWindowHint switches off Qt's default title bar hints, so the window gets just those
    // added below.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    // WS_CAPTION consists of two bits, one of them WS_BORDER, so the whole value is compared; a
    // mere border must not bring a title bar.
    if ((style & res::WS_CAPTION) == res::WS_CAPTION)
        flags |= Qt::WindowTitleHint;
    if (style & res::WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}

} // namespace

QFont DialogFont(const res::DialogTemplate& dialogTemplate) {
    QFont font(QString::fromUtf8(dialogTemplate.fontName));
    font.setFamilies({QString::fromUtf8(dialogTemplate.fontName), QString::fromUtf8(kStandInFamily)});
    font.setPointSize(dialogTemplate.pointSize);
    return font;
}

QSize DialogBaseUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(QString::fromLatin1(kLetters));
    // Dividing the width of 52 letters by 26 gives twice the average; adding 1 and halving rounds
    // it. A total of 390 gives 15, then 16 / 2 = 8 for an average of 7.5.
    return QSize((letters / 26 + 1) / 2, metrics.height());
}

QRect DialogUnitsToPixels(const QRect& units, const QSize& baseUnits) {
    // With a base width of 7, 50 horizontal units are 350 / 4 = 87.5, rounded to 88. Position and
    // size are rounded separately, so a right edge can differ by a pixel from its own conversion.
    return QRect(MulDiv(units.x(), baseUnits.width(), 4), MulDiv(units.y(), baseUnits.height(), 8),
                 MulDiv(units.width(), baseUnits.width(), 4), MulDiv(units.height(), baseUnits.height(), 8));
}

namespace {

// The template's controls, and its width, as laid out in the interface language.
std::vector<DialogControl> ControlsInLanguage(const res::DialogTemplate& dialogTemplate, short& cx) {
    // The changes below go into a copy, so the template itself keeps its values for the next
    // dialog.
    std::vector<DialogControl> controls(dialogTemplate.controls.begin(), dialogTemplate.controls.end());
    cx = dialogTemplate.cx;
    // Only widths and horizontal places depend on the language; y and cy stay the template's.
    // Without a row for this language and dialog, the template's values all stand.
    if (const res::DialogSize* size = res::FindDialogSize(CurrentInterfaceLanguage(), dialogTemplate.id)) {
        cx = size->cx;
        // An entry names its control by its index in the template, and an index beyond the end is
        // ignored.
        for (const res::ControlPlace& place : size->controls)
            if (place.control < controls.size()) {
                controls[place.control].x = place.x;
                controls[place.control].cx = place.cx;
            }
    }
    return controls;
}

} // namespace

void LayOutDialog(CDialog& dialog, const res::DialogTemplate& dialogTemplate) {
    // Qt hides a window when its flags change, so this belongs before the dialog is shown.
    dialog.setWindowFlags(WindowFlags(dialogTemplate.style));
    dialog.setWindowTitle(DialogText(dialogTemplate.caption));
    const QFont font = DialogFont(dialogTemplate);
    // The font is set before the controls are created; they inherit it, and the height of a combo
    // box is taken from it during placing.
    dialog.setFont(font);
    const QSize base = DialogBaseUnits(font);
    short cx = 0;
    const std::vector<DialogControl> controls = ControlsInLanguage(dialogTemplate, cx);
    dialog.setFixedSize(DialogUnitsToPixels(QRect(0, 0, cx, dialogTemplate.cy), base).size());

    std::vector<QWidget*> widgets;
    for (const DialogControl& control : controls) {
        QWidget* widget = CreateControl(control, &dialog);
        Place(*widget, control, base);
        ApplyStyles(*widget, control);
        // Statics share one id and could not be told apart by it, so they are reached only through
        // the list of widgets.
        if (control.id != res::IDC_STATIC)
            dialog.RegisterControl(control.id, widget);
        widgets.push_back(widget);
    }
    // The order of these passes matters: the tab stops are chosen among the children of one
    // parent, so the grouping comes first, and the tab order comes last because it reads the final
    // focus policies and parents.
    GroupRadioButtons(widgets);
    FollowRadioTabStops(widgets);
    SetMnemonics(dialog, controls, widgets);
    SetTabOrder(widgets);
}
