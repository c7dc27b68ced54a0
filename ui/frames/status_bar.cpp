// The status bar's panes and the lock-key indicators.
#include "ui/frames/status_bar.h"

#include "res/framework_ids.h"
#include "ui/frames/keyboard_locks.h"
#include "ui/settings/resource_text.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QStatusTipEvent>

namespace {

// An id that is not one of the three lock keys counts as off, so its pane stays empty.
bool IsOn(UINT id, const LockKeyState& keys) {
    switch (id) {
    case res::ID_INDICATOR_CAPS:
        return keys.capsLock;
    case res::ID_INDICATOR_NUM:
        return keys.numLock;
    case res::ID_INDICATOR_SCRL:
        return keys.scrollLock;
    default:
        return false;
    }
}

// A command without a prompt is highlighted in the open menu.
bool PromptlessItemHighlighted() {
    const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    const QAction* item = menu ? menu->activeAction() : nullptr;
    return item && !item->isSeparator() && !item->menu() && item->statusTip().isEmpty();
}

} // namespace

// Panes are made in the order of the ids. The message pane has stretch 1 and takes the spare
// width, while the indicators are permanent widgets at the right.
CKStatusBar::CKStatusBar(std::span<const UINT> ids, QWidget* parent) : QStatusBar(parent) {
    setObjectName("statusBar");
    for (UINT id : ids) {
        if (id == res::ID_SEPARATOR) {
            messagePane = new QLabel(StringText(res::AFX_IDS_IDLEMESSAGE), this);
            addWidget(messagePane, 1);
            continue;
        }
        auto* label = new QLabel(this);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        // Measured from the full text although the label starts empty, so the pane keeps its width
        // when the key is switched on and off.
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(StringText(id)) + 8);
        addPermanentWidget(label);
        indicators.push_back({id, label});
    }
    // On the application object the filter sees the events of all widgets, which it needs for keys
    // pressed in other windows and for menus closing.
    qApp->installEventFilter(this);
    UpdateIndicators();
}

CKStatusBar::~CKStatusBar() {
    qApp->removeEventFilter(this);
}

void CKStatusBar::InsertPane(int index, QWidget* pane) {
    // The status bar counts the message pane, its one normal item, before the permanent ones.
    insertPermanentWidget((messagePane ? 1 : 0) + index, pane);
}

void CKStatusBar::UpdateIndicators() {
    // When the query yields no state, a default LockKeyState stands in for it.
    const LockKeyState keys = QueryLockKeys().value_or(LockKeyState{});
    for (const Indicator& indicator : indicators)
        indicator.label->setText(IsOn(indicator.id, keys) ? StringText(indicator.id) : QString());
}

// Only observes: each event goes on to the base class, so keys, prompts and menus work as before.
bool CKStatusBar::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::StatusTip:
        // The main window shows a prompt as a temporary message over this pane. An empty tip
        // removes that message and uncovers the pane, which must then be blank if a command
        // without a prompt is highlighted, and show the idle text otherwise.
        if (watched == window() && messagePane)
            messagePane->setText(static_cast<QStatusTipEvent*>(event)->tip().isEmpty() &&
                                         PromptlessItemHighlighted()
                                     ? QString()
                                     : StringText(res::AFX_IDS_IDLEMESSAGE));
        break;
    case QEvent::Hide:
        // Brings the idle text back after a command without a prompt had blanked the pane.
        if (qobject_cast<QMenu*>(watched) && messagePane)
            messagePane->setText(StringText(res::AFX_IDS_IDLEMESSAGE));
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    // Lock keys can be switched while another application has the focus, and no key event arrives
    // here for that.
    case QEvent::ApplicationActivate:
        UpdateIndicators();
        break;
    default:
        break;
    }
    return QStatusBar::eventFilter(watched, event);
}

void CKStatusBar::changeEvent(QEvent* event) {
    QStatusBar::changeEvent(event);
    // The label holds a copy of the translated text, so it has to be set again for the new
    // language.
    if (event->type() == QEvent::LanguageChange && messagePane && currentMessage().isEmpty())
        messagePane->setText(StringText(res::AFX_IDS_IDLEMESSAGE));
}
