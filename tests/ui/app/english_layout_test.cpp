// Every dialog and every menu laid out in English, as the menu commands open them: each text fits its
// control whole (a static text may be drawn narrower, never cut), no two controls overlap besides the
// frames and group boxes around others, the dialog holds them all, and in each menu every item shows
// its text and key in full with a mnemonic of its own.
#include "tests/ui/app/app_fixture.h"

#include "platform/qt/dialog.h"
#include "res/framework_ids.h"
#include "res/resource_ids.h"
#include "ui/controls/template_controls.h"
#include "ui/dialogs/dialog_table.h"
#include "ui/settings/interface_language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTimer>

#include <functional>
#include <set>

namespace {

using namespace res;

QRect InDialog(const QWidget& widget, const QWidget& dialog) {
    return QRect(widget.mapTo(&dialog, QPoint(0, 0)), widget.size());
}

QString Named(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
        return group->title();
    return widget.metaObject()->className();
}

QString WithoutMnemonic(QString text) {
    return text.remove(QRegularExpression("&(?!&)"));
}

// The room the control's text needs beside the rest of the control, in pixels.
int Needed(const QAbstractButton& button) {
    if (qobject_cast<const QPushButton*>(&button))
        return button.fontMetrics().horizontalAdvance(WithoutMnemonic(button.text())) +
               2 * button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
    return button.sizeHint().width();
}

// The fitting of every text of the dialog, and the overlaps of its controls.
void ExpectFits(const CDialog& dialog) {
    SCOPED_TRACE("dialog " + std::to_string(dialog.TemplateId()) + " " + dialog.windowTitle().toStdString());
    std::vector<const QWidget*> controls;
    for (const QWidget* child : dialog.findChildren<QWidget*>()) {
        if (!child->isVisible() || child->isWindow() || !child->parentWidget() ||
            !(child->parentWidget() == &dialog || qobject_cast<QGroupBox*>(child->parentWidget())))
            continue;
        const std::string name = Named(*child).toStdString();
        EXPECT_TRUE(dialog.rect().contains(InDialog(*child, dialog))) << name << " lies outside the dialog";
        if (const auto* label = qobject_cast<const CStaticText*>(child)) {
            EXPECT_EQ(label->DisplayedText(), label->text()) << name << " is cut";
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(child);
                   button && !button->text().isEmpty()) {
            EXPECT_LE(Needed(*button), button->width()) << name << " does not fit its button";
        } else if (const auto* group = qobject_cast<const CGroupBox*>(child)) {
            EXPECT_LE(group->CaptionRect().right(), group->width()) << name << " does not fit its frame";
        }
        // Frames and group boxes surround other controls.
        const bool surrounds = qobject_cast<const QGroupBox*>(child) ||
                               (qobject_cast<const QFrame*>(child) && !qobject_cast<const QLabel*>(child));
        if (!surrounds)
            controls.push_back(child);
    }
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(InDialog(*controls[i], dialog).intersects(InDialog(*controls[j], dialog)))
                << Named(*controls[i]).toStdString() << " overlaps " << Named(*controls[j]).toStdString();
}

void ExpectFits(QMenu& menu) {
    SCOPED_TRACE("menu " + menu.title().toStdString());
    std::set<QKeySequence> mnemonics;
    for (QAction* action : menu.actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QString text = action->text().section('\t', 0, 0);
        const QString key = action->text().section('\t', 1);
        const int needed = menu.fontMetrics().horizontalAdvance(WithoutMnemonic(text)) +
                           menu.fontMetrics().horizontalAdvance(key);
        EXPECT_LE(needed, menu.actionGeometry(action).width()) << text.toStdString() << " is cut";
        const QKeySequence mnemonic = QKeySequence::mnemonic(text);
        if (!mnemonic.isEmpty()) {
            EXPECT_TRUE(mnemonics.insert(mnemonic).second) << text.toStdString() << ": mnemonic used twice";
        }
        if (action->menu())
            ExpectFits(*action->menu());
    }
}

class EnglishLayout : public AppTest {
protected:
    void SetUp() override {
        Start();
        Trigger(CommandOfLanguage("en"));
        QCoreApplication::processEvents();
    }
    void TearDown() override { ApplyInterfaceLanguage(kSourceLanguage); }

    // Opens the dialog through its command and runs the check on it once it is shown, then cancels it.
    void WithDialog(UINT id, const std::function<void(const CDialog&)>& check) {
        bool seen = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
            auto* dialog = qobject_cast<CDialog*>(QApplication::activeModalWidget());
            if (!dialog || seen)
                return;
            seen = true;
            EXPECT_EQ(dialog->TemplateId(), id);
            check(*dialog);
            static_cast<QDialog*>(dialog)->reject();
        });
        poll.start(5);
        Trigger(FindDialog(id)->command);
        EXPECT_TRUE(seen) << "dialog " << id << " did not open";
    }
};

TEST_F(EnglishLayout, EveryDialogsTextsFitWithoutOverlapping) {
    for (const CKDialogRow& row : DialogTable())
        WithDialog(row.dialogTemplate.id, [](const CDialog& dialog) {
            EXPECT_FALSE(dialog.windowTitle().isEmpty());
            ExpectFits(dialog);
        });
}

TEST_F(EnglishLayout, EveryMenuShowsItsItemsWhole) {
    for (UINT id : {ID_FILE_CLOSE, ID_FILE_NEW}) {
        for (QAction* popup : Frame().menuBar()->actions())
            ExpectFits(*popup->menu());
        Trigger(id);
    }
}

} // namespace
