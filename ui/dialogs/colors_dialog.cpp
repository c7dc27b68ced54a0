// CKColorsDialog: the swatches (a filled rectangle in a three-dimensional frame), the body list, the
// colour picker and OK.
#include "ui/dialogs/colors_dialog.h"

#include "platform/core/system.h"
#include "platform/qt/message_box.h"
#include "res/dialog_templates.h"
#include "res/resource_ids.h"
#include "ui/controls/template_controls.h"
#include "ui/dialogs/dialog_layout.h"

#include <QColorDialog>
#include <QComboBox>
#include <QPainter>
#include <QPushButton>

namespace {

// Edits copies of the body, background and centre colours and hands them back on OK. The
// constructor creates the controls and connects them, and OnInitDialog fills the list later. A
// picked colour goes into a copy through a reference, then the matching swatch is repainted and
// reads that copy through SwatchColor. The list, the body swatch and the picker share the index
// selected, which is compared with count before use because there may be no bodies. The caller's
// values must outlive the dialog, which keeps pointers to them.
constexpr COLORREF kWhite = 0xFFFFFF;

QColor ToQColor(COLORREF color) {
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

COLORREF ToColorRef(const QColor& color) {
    return RGB(color.red(), color.green(), color.blue());
}

// The window system's three-dimensional frame: the top and left edges in one colour, the bottom and
// right edges, a pixel longer, in the other.
void Draw3dRect(QPainter& painter, const QRect& r, COLORREF topLeft, COLORREF bottomRight) {
    painter.fillRect(r.x(), r.y(), r.width() - 1, 1, ToQColor(topLeft));
    painter.fillRect(r.x(), r.y(), 1, r.height() - 1, ToQColor(topLeft));
    painter.fillRect(r.x() + r.width() - 1, r.y(), 1, r.height(), ToQColor(bottomRight));
    painter.fillRect(r.x(), r.y() + r.height() - 1, r.width(), 1, ToQColor(bottomRight));
}

} // namespace

CKColorsDialog::CKColorsDialog(std::vector<COLORREF>& bodyColors, COLORREF& backgroundColor, COLORREF& centre,
                               QWidget* parent)
    : CKDialog(res::kColorsDialog.id, parent), count(static_cast<UINT>(bodyColors.size())),
      target(&bodyColors), colors(bodyColors), background(backgroundColor),
      backgroundTarget(&backgroundColor), centreColor(centre), centreTarget(&centre) {
    // This comes before the GetDlgItem calls below, which find the controls that the layout has
    // registered.
    LayOutDialog(*this, res::kColorsDialog);
    bodyCombo = qobject_cast<QComboBox*>(GetDlgItem(res::IDC_COLOR_BODY_LIST));
    for (int id : {res::IDC_BACKGROUND_SWATCH, res::IDC_CENTRE_SWATCH, res::IDC_BODY_SWATCH})
        qobject_cast<COwnerDrawButton*>(GetDlgItem(id))
            ->SetDrawItem(
                [this, id](QPainter& painter, const QRect& item) { OnDrawItem(id, painter, item); });
    // Qt sends activated for a choice by the user, not for setCurrentIndex, so filling the list
    // does not call OnBodySelected.
    OnNotify(bodyCombo, &QComboBox::activated, [this] { OnBodySelected(); });
    const auto onClicked = [this](int id, auto pick) {
        OnNotify(qobject_cast<QPushButton*>(GetDlgItem(id)), &QPushButton::clicked, pick);
    };
    onClicked(res::IDC_PICK_BACKGROUND, [this] { PickColor(background, res::IDC_BACKGROUND_SWATCH); });
    onClicked(res::IDC_PICK_CENTRE, [this] { PickColor(centreColor, res::IDC_CENTRE_SWATCH); });
    onClicked(res::IDC_PICK_BODY, [this] {
        // Without bodies selected stays 0 and equals count, so the button does nothing.
        if (selected < count)
            PickColor(colors[selected], res::IDC_BODY_SWATCH);
    });
}

BOOL CKColorsDialog::OnInitDialog() {
    CKDialog::OnInitDialog();
    // The list shows numbers from 1, while its indexes and those of colors start at 0: entry "3"
    // is colors[2].
    for (UINT i = 1; i <= count; ++i)
        bodyCombo->addItem(QString::number(i));
    bodyCombo->setCurrentIndex(0);
    return TRUE;
}

COLORREF CKColorsDialog::SwatchColor(int id) const {
    switch (id) {
    case res::IDC_BACKGROUND_SWATCH:
        return background;
    case res::IDC_CENTRE_SWATCH:
        return centreColor;
    case res::IDC_BODY_SWATCH:
        // Without a body the swatch takes the colour of the button face.
        return selected < count ? colors[selected] : GetSysColor(COLOR_BTNFACE);
    default:
        return 0;
    }
}

void CKColorsDialog::OnDrawItem(int id, QPainter& painter, const QRect& item) {
    painter.save();
    painter.setBrush(ToQColor(SwatchColor(id)));
    painter.setPen(QPen(ToQColor(GetSysColor(COLOR_BTNTEXT)), 1));
    // A rectangle from (1, 1) up to but not including (w - 1, h - 1), outline included.
    const QRect inner = item.adjusted(1, 1, -1, -1);
    // With a one-pixel pen drawRect covers one pixel more than the size it is given, hence the
    // subtraction: an item 20 wide has an inner width of 18, passed on as 17.
    painter.drawRect(inner.x(), inner.y(), inner.width() - 1, inner.height() - 1);
    Draw3dRect(painter, item, kWhite, GetSysColor(COLOR_BTNSHADOW));
    painter.restore();
}

void CKColorsDialog::RedrawSwatch(int id) {
    GetDlgItem(id)->repaint();
}

void CKColorsDialog::OnBodySelected() {
    const int index = bodyCombo->currentIndex();
    // An index of -1 means no current entry; cast to UINT as it is, it would become a huge number.
    selected = index < 0 ? 0 : static_cast<UINT>(index);
    RedrawSwatch(res::IDC_BODY_SWATCH);
}

void CKColorsDialog::PickColor(COLORREF& value, int swatchId) {
    QColorDialog picker(ToQColor(value), this);
    picker.setOption(QColorDialog::DontUseNativeDialog);
    // Cancelling the picker leaves the copy and its swatch as they were.
    if (picker.exec() != QDialog::Accepted)
        return;
    value = ToColorRef(picker.selectedColor());
    RedrawSwatch(swatchId);
}

void CKColorsDialog::OnOK() {
    // When the exchange fails, the dialog stays open and the caller's colours remain unchanged.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
    *target = colors;
    *backgroundTarget = background;
    *centreTarget = centreColor;
}
