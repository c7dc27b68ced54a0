// CDialog: control ids, the data exchange with its notification lockout, initialisation on first
// show, centring, and the OK and Cancel paths.
#include "platform/qt/dialog.h"

#include "platform/qt/data_exchange.h"
#include "platform/qt/message_box.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>
#include <stdexcept>

// Keeps a dialog's controls in an ordered list of ids and runs the exchange between them and the
// dialog's members. The first show calls OnInitDialog, which loads the controls; OK stores them
// again and closes the dialog only if that succeeds, while Cancel closes it without storing. The
// order of the list matters, since radio groups are read from it as runs of neighbours. A flag
// raised during each exchange holds back the handlers connected through OnNotify.
CDialog::CDialog(UINT id, QWidget* parent) : QDialog(parent), templateId(id) {}

void CDialog::RegisterControl(int id, QWidget* control) {
    // An id that is taken again moves to the end of the order, unlike in AttachControl, which
    // keeps the place.
    std::erase_if(controls, [id](const auto& entry) { return entry.first == id; });
    controls.emplace_back(id, control);
    if (auto* button = qobject_cast<QAbstractButton*>(control); button && (id == IDOK || id == IDCANCEL))
        connect(button, &QAbstractButton::clicked, this, id == IDOK ? &CDialog::accept : &CDialog::reject);
}

QWidget* CDialog::GetDlgItem(int id) const {
    const auto it =
        std::find_if(controls.begin(), controls.end(), [id](const auto& e) { return e.first == id; });
    // The list holds guarded pointers, so a control that has been destroyed gives null just as an
    // unknown id does.
    return it == controls.end() ? nullptr : it->second.data();
}

std::vector<QWidget*> CDialog::ControlsFrom(int id) const {
    auto it = std::find_if(controls.begin(), controls.end(), [id](const auto& e) { return e.first == id; });
    std::vector<QWidget*> result;
    // Destroyed controls are left out, and those after them still follow.
    for (; it != controls.end(); ++it)
        if (it->second)
            result.push_back(it->second.data());
    return result;
}

void CDialog::AttachControl(int id, QWidget& control) {
    QWidget* standIn = GetDlgItem(id);
    if (standIn == &control)
        return;
    const auto entry =
        std::find_if(controls.begin(), controls.end(), [id](const auto& e) { return e.first == id; });
    // Nothing to replace: the id is unknown or its control is gone. A parent that control already
    // has is kept.
    if (!standIn) {
        if (!control.parentWidget())
            control.setParent(this);
        RegisterControl(id, &control);
        return;
    }
    control.setParent(standIn->parentWidget());
    control.setGeometry(standIn->geometry());
    control.setFont(standIn->font());
    control.setEnabled(standIn->isEnabled());
    control.setHidden(standIn->isHidden());
    const auto* standInEdit = qobject_cast<const QLineEdit*>(standIn);
    if (auto* edit = qobject_cast<QLineEdit*>(&control); edit && standInEdit) {
        edit->setAlignment(standInEdit->alignment());
        edit->setReadOnly(standInEdit->isReadOnly());
    }
    QWidget::setTabOrder(standIn, &control);
    // Written into the existing entry, so that the order, and with it any radio group around the
    // control, stays the same.
    entry->second = &control;
    delete standIn;
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    // The former value is put back at the end, not false: an exchange started within another one
    // must leave the notifications locked until the outer one is done.
    const bool outer = std::exchange(updatingData, true);
    CDataExchange dx(this, saveAndValidate);
    BOOL ok = TRUE;
    try {
        DoDataExchange(dx);
    } catch (const CUserException&) {
        // The user has seen the message and the focus is set. Members stored before the failing
        // check keep their new values.
        ok = FALSE;
    } catch (const std::logic_error& error) {
        // A missing control or one of the wrong kind is logged for the developer; no message is
        // shown.
        qCritical("kovi: dialog %u: %s", templateId, error.what());
        ok = FALSE;
    }
    updatingData = outer;
    return ok;
}

int CDialog::DoModal() {
    return exec();
}

void CDialog::EndDialog(int result) {
    done(result);
}

void CDialog::CenterWindow() {
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* screen = owner ? owner->screen() : this->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    // With an owner of 800 x 600 at (100, 100), a dialog of 300 x 200 goes to (350, 300).
    const QRect over = owner && owner->isVisible() && !owner->isMinimized() ? owner->frameGeometry() : area;
    if (!over.isValid())
        return;
    const QSize size = frameGeometry().size();
    QPoint topLeft(over.x() + (over.width() - size.width()) / 2,
                   over.y() + (over.height() - size.height()) / 2);
    if (area.isValid()) {
        // The left and top edges win when the dialog is larger than the screen: for a width of
        // 2000 on an area from 0 to 1920, the inner minimum gives at most -80 and the maximum
        // brings it back to 0.
        topLeft.setX(std::max(area.left(), std::min(topLeft.x(), area.x() + area.width() - size.width())));
        topLeft.setY(std::max(area.top(), std::min(topLeft.y(), area.y() + area.height() - size.height())));
    }
    move(topLeft);
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

// A dialog without data needs no override: the empty exchange succeeds, so OK ends it at once.
void CDialog::DoDataExchange(CDataExchange&) {}

void CDialog::OnOK() {
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

// QDialog's own way of accepting and the button with IDOK both arrive here. OnOK ends through
// done, which does not call accept again.
void CDialog::accept() {
    OnOK();
}

void CDialog::reject() {
    OnCancel();
}

void CDialog::SetFirstFocus() {
    // The focus chain is a ring, so coming back to the dialog means that no control could take the
    // focus.
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        // Visibility is asked relative to the dialog, which is itself not visible yet during the
        // first show.
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(this))
            continue;
        w->setFocus(Qt::TabFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            edit->selectAll();
        return;
    }
}

void CDialog::showEvent(QShowEvent* event) {
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored, and do not count as the first show.
    if (!initialized && !event->spontaneous()) {
        // Set before the call, so that a show event arising within OnInitDialog does not start it
        // a second time.
        initialized = true;
        if (OnInitDialog())
            SetFirstFocus();
    }
    QDialog::showEvent(event);
}
