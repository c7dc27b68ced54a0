// The dialogs as the document's commands reach them: each installed hook shows its dialog modally
// over the parent it is given, returns true only for OK, and hands back what the dialog edited; the
// about box for the application.
#include "display/screen.h"
#include "model/body_list.h"
#include "platform/qt/dialog.h"
#include "platform/qt/message_box.h"
#include "res/resource_ids.h"
#include "simulation/draw_mode.h"
#include "simulation/random_objects.h"
#include "simulation/settings_commands.h"
#include "simulation/timer_settings.h"
#include "tests/platform/qt/support/recorders.h"
#include "tests/platform/qt/support/registry_sandbox.h"
#include "tests/ui/dialogs/dialog_driver.h"
#include "ui/controls/template_controls.h"
#include "ui/dialogs/dialog_table.h"
#include "window_document/document_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using namespace res;

// Members are constructed before the constructor body runs, so the registry sandbox and the
// recorders are in place when InstallDialogs fills hooks and about. The tests then call only those
// functions and never name a dialog class.
class InstalledDialogs : public testing::Test {
protected:
    InstalledDialogs() { InstallDialogs({hooks, about}); }
    void SetUp() override {
        parent.setGeometry(100, 100, 640, 480);
        parent.show();
    }
    // Calls show, which opens a modal dialog, and acts on that dialog once it is active; returns what
    // show returned. openedTemplate is the template of the dialog that opened, 0 for none.
    bool Run(const std::function<bool()>& show, const std::function<void(DialogDriver&)>& act) {
        // Without this reset, a call that opens nothing would still show the template of the call
        // before it; the empty list in the objects test relies on reading 0 here.
        openedTemplate = 0;
        QTimer actor; // gone with this call, also when no dialog opened
        actor.setSingleShot(true);
        // The lambda holds references to act and to locals of this call. As actor is both sender
        // and context, the connection ends with it and cannot fire once those references are gone.
        QObject::connect(&actor, &QTimer::timeout, &actor, [&] {
            // This runs inside the event loop of the modal dialog, while show is still waiting.
            // The cast gives null when no modal widget is active or when it is of another class,
            // and then openedTemplate stays 0.
            auto* dialog = qobject_cast<CDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            openedTemplate = dialog->TemplateId();
            EXPECT_EQ(dialog->parentWidget(), &parent);
            EXPECT_TRUE(dialog->isModal());
            DialogDriver driver(*dialog);
            // A failing ASSERT_TRUE returns from the lambda only, so act is never handed a driver
            // that did not open.
            ASSERT_TRUE(driver.Open());
            act(driver);
        });
        // The timer has to be started first because show blocks until the dialog closes. With an
        // interval of 0 it fires as soon as an event loop runs, which here is the dialog's own; if
        // show returns without running one, the timer is destroyed unfired.
        actor.start(0);
        return show();
    }
    static void Cancel(DialogDriver& driver) { driver.Click(IDCANCEL); }

    RegistrySandbox sandbox;
    SoundRecorder sounds;
    MessageRecorder messages;
    CKDocumentDialogs hooks;
    std::function<void(QWidget* parent)> about;
    QWidget parent;
    UINT openedTemplate = 0;
};

} // namespace

TEST_F(InstalledDialogs, ObjectsReturnTheEditedList) {
    CKBodyList bodies(2);
    EXPECT_TRUE(Run([&] { return hooks.objects(&parent, bodies); },
                    [](DialogDriver& ui) {
                        ui.Enter(IDC_MASS, "5");
                        ui.Click(IDOK);
                    }));
    EXPECT_EQ(openedTemplate, IDD_OBJECTS);
    EXPECT_EQ(bodies.bodies[0].mass.value, 5.0);

    // The second run starts from the edited list, so 5.0 must survive a Cancel as well.
    EXPECT_FALSE(Run([&] { return hooks.objects(&parent, bodies); }, Cancel));
    EXPECT_EQ(bodies.bodies[0].mass.value, 5.0);

    // A list without bodies opens no dialog: the hook returns false by itself, Cancel is never
    // called, and the template stays 0.
    CKBodyList empty(0);
    EXPECT_FALSE(Run([&] { return hooks.objects(&parent, empty); }, Cancel));
    EXPECT_EQ(openedTemplate, 0u);
}

TEST_F(InstalledDialogs, RandomObjectsReturnTheListAndTheColourMode) {
    // Both values differ from what the dialog is told to produce: the count goes from 2 to 12 and
    // the colour mode from 4 to 0, the mode of the white button.
    CKRandomObjectsSettings random{CKBodyList(2), 4};
    EXPECT_TRUE(Run([&] { return hooks.randomObjects(&parent, random); },
                    [](DialogDriver& ui) {
                        ui.Enter(IDC_COUNT, "12");
                        ui.Click(IDC_COLOR_WHITE);
                        ui.Click(IDOK);
                    }));
    EXPECT_EQ(openedTemplate, IDD_RANDOM_OBJECTS);
    EXPECT_EQ(random.bodies.count, 12u);
    EXPECT_EQ(random.colorMode, 0);

    EXPECT_FALSE(Run([&] { return hooks.randomObjects(&parent, random); },
                     [](DialogDriver& ui) {
                         // The choice is changed before Cancel, so a write-back on Cancel would
                         // show as mode 1 instead of 0.
                         ui.Click(IDC_COLOR_BLACK);
                         ui.Click(IDCANCEL);
                     }));
    EXPECT_EQ(random.bodies.count, 12u);
    EXPECT_EQ(random.colorMode, 0);
}

TEST_F(InstalledDialogs, ScreenAndTimerWriteBackOnOkOnly) {
    CKScreen screen;
    EXPECT_TRUE(Run([&] { return hooks.screen(&parent, screen); },
                    [](DialogDriver& ui) {
                        ui.Enter(IDC_EYE_DISTANCE, "25");
                        ui.Click(IDOK);
                    }));
    EXPECT_EQ(openedTemplate, IDD_SCREEN);
    EXPECT_EQ(screen.eyeDistance, 25.0);
    EXPECT_FALSE(Run([&] { return hooks.screen(&parent, screen); },
                     [](DialogDriver& ui) {
                         // A new value is typed before Cancel; if it leaked through, eyeDistance
                         // would be 30 and not the 25 of the first run.
                         ui.Enter(IDC_EYE_DISTANCE, "30");
                         ui.Click(IDCANCEL);
                     }));
    EXPECT_EQ(screen.eyeDistance, 25.0);

    CKTimerSettings timer;
    EXPECT_TRUE(Run([&] { return hooks.timer(&parent, timer); },
                    [](DialogDriver& ui) {
                        ui.Enter(IDC_INTERVAL, "0.05");
                        ui.Enter(IDC_TICKS, "5");
                        ui.Click(IDOK);
                    }));
    EXPECT_EQ(openedTemplate, IDD_TIMER);
    EXPECT_EQ(timer.interval, 0.05);
    EXPECT_EQ(timer.ticks, 5u);
    EXPECT_FALSE(Run([&] { return hooks.timer(&parent, timer); }, Cancel));
    EXPECT_EQ(timer.ticks, 5u);
}

TEST_F(InstalledDialogs, ColorsAndDrawModeWriteBackOnOkOnly) {
    // The colours all differ, so an exchange of two bodies would be noticed when OK is pressed
    // without an edit.
    CKColorSettings colors{{RGB(1, 1, 1), RGB(2, 2, 2)}, RGB(3, 3, 3), RGB(4, 4, 4)};
    EXPECT_TRUE(Run([&] { return hooks.colors(&parent, colors); }, [](DialogDriver& ui) { ui.Click(IDOK); }));
    EXPECT_EQ(openedTemplate, IDD_COLORS);
    EXPECT_EQ(colors.bodies, (std::vector<COLORREF>{RGB(1, 1, 1), RGB(2, 2, 2)}));
    EXPECT_FALSE(Run([&] { return hooks.colors(&parent, colors); }, Cancel));

    CKDrawMode mode;
    mode.fixedIndex = FixCenterOfMass;
    mode.bodyCount = 2;
    EXPECT_TRUE(Run([&] { return hooks.drawMode(&parent, mode); },
                    [](DialogDriver& ui) {
                        ui.Click(IDC_LEAVE_TRAILS);
                        // Choose counts from 0, and position 2 comes back as fixedIndex 1: the
                        // position in the list is one higher than the index of the body.
                        ui.Choose(IDC_BODY_LIST, 2);
                        ui.Click(IDOK);
                    }));
    EXPECT_EQ(openedTemplate, IDD_DRAW_MODE);
    EXPECT_TRUE(mode.leaveTrails);
    EXPECT_FALSE(mode.drawCenterOfMass);
    EXPECT_EQ(mode.fixedIndex, 1);
    EXPECT_FALSE(Run([&] { return hooks.drawMode(&parent, mode); },
                     [](DialogDriver& ui) {
                         ui.Click(IDC_DRAW_CENTRE);
                         ui.Click(IDCANCEL);
                     }));
    EXPECT_FALSE(mode.drawCenterOfMass);
}

TEST_F(InstalledDialogs, AboutBoxShowsTheVersionAndClosesWithOk) {
    QStringList texts;
    bool hasIcon = false;
    Run(
        [&] {
            // The about hook returns nothing, so the wrapper supplies a value to fit Run, and the
            // test ignores the result.
            about(&parent);
            return true;
        },
        [&](DialogDriver& ui) {
            // The texts and the icon are collected while the box is open, because Run returns only
            // after it has closed.
            QWidget* dialog = ui.Control(IDOK)->window();
            for (CStaticText* text : dialog->findChildren<CStaticText*>())
                texts << text->DisplayedText();
            for (QLabel* label : dialog->findChildren<QLabel*>())
                hasIcon = hasIcon || !label->pixmap().isNull();
            ui.Click(IDOK);
        });
    EXPECT_EQ(openedTemplate, IDD_ABOUTBOX);
    // QStringList::contains compares whole entries, so a label with extra text around the version
    // would not match.
    EXPECT_TRUE(texts.contains("Kovi Version 0.22a"));
    EXPECT_TRUE(texts.contains("Copyright (C) Tavren"));
    EXPECT_TRUE(hasIcon);
}
