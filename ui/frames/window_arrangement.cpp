// Arranging the document windows of the MDI area.
#include "ui/frames/window_arrangement.h"

#include <QAction>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

#include <algorithm>

namespace {

// The entries are numbered with a single mnemonic digit, &1 to &9.
constexpr int kMaxListedWindows = 9;
// Marks the actions that FillWindowList added, so that its next call can tell them from the menu's
// own items.
constexpr const char* kWindowListProperty = "kovi.windowList";

// Creation order keeps a window's place in tiles and in the list the same, whichever window is
// active.
QList<QMdiSubWindow*> Windows(const QMdiArea& area) {
    return area.subWindowList(QMdiArea::CreationOrder);
}

// Changes the windows as well as collecting them: a maximised one is returned to normal size
// first, so that it can take its place in an arrangement. Hidden and minimised ones are left out.
QList<QMdiSubWindow*> RestoredWindows(const QMdiArea& area) {
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : Windows(area))
        if (!window->isHidden() && !window->isMinimized()) {
            if (window->isMaximized())
                window->showNormal();
            windows << window;
        }
    return windows;
}

// Places the windows in equal strips of the area, one above the other or side by side.
void Tile(QMdiArea& area, bool stacked) {
    const QList<QMdiSubWindow*> windows = RestoredWindows(area);
    const QRect space = area.viewport()->rect();
    const int n = int(windows.size());
    for (int i = 0; i < n; ++i) {
        if (stacked) {
            // Both edges are computed from the whole height, so rounding leaves no gap: 100 pixels
            // for 3 windows give tops 0, 33 and 66 and heights 33, 33 and 34. Without windows the
            // loop does not run, so n is never 0 here.
            const int top = space.height() * i / n;
            windows[i]->setGeometry(0, top, space.width(), space.height() * (i + 1) / n - top);
        } else {
            const int left = space.width() * i / n;
            windows[i]->setGeometry(left, 0, space.width() * (i + 1) / n - left, space.height());
        }
    }
}

} // namespace

void CascadeWindows(QMdiArea& area) {
    // Called for its effect on maximised windows; the list itself is not needed.
    RestoredWindows(area);
    area.cascadeSubWindows();
}

void TileWindowsStacked(QMdiArea& area) {
    Tile(area, true);
}

void TileWindowsSideBySide(QMdiArea& area) {
    Tile(area, false);
}

void ArrangeIcons(QMdiArea& area) {
    int left = 0;
    for (QMdiSubWindow* window : Windows(area))
        if (!window->isHidden() && window->isMinimized()) {
            const QSize size = window->size();
            // Positions are relative to the viewport. The row is not wrapped when it gets wider
            // than the area.
            window->move(left, area.viewport()->height() - size.height());
            left += size.width();
        }
}

void FillWindowList(QMenu& menu, QMdiArea& area) {
    // actions() returns a copy of the list, so removing entries does not disturb the loop.
    for (QAction* action : menu.actions())
        if (action->property(kWindowListProperty).toBool()) {
            menu.removeAction(action);
            action->deleteLater();
        }
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : Windows(area))
        if (!window->isHidden())
            windows << window;
    // Leaves the menu without a trailing separator when there is nothing to list.
    if (windows.isEmpty())
        return;
    QAction* separator = menu.addSeparator();
    separator->setProperty(kWindowListProperty, true);
    const int listed = std::min(int(windows.size()), kMaxListedWindows);
    for (int i = 0; i < listed; ++i) {
        QMdiSubWindow* window = windows[i];
        QString title = window->windowTitle();
        // An ampersand in the title is doubled so that it is shown and not taken as a mnemonic:
        // "A&B" as second window gives "&2 A&&B". The title is inserted last, so a "%1" in it
        // stays as it is.
        QAction* entry = menu.addAction(QString("&%1 %2").arg(i + 1).arg(title.replace("&", "&&")));
        entry->setProperty(kWindowListProperty, true);
        entry->setStatusTip(QCoreApplication::translate("Framework", "このｳｨﾝﾄﾞｳをｱｸﾃｨﾌﾞにする"));
        entry->setCheckable(true);
        entry->setChecked(window == area.currentSubWindow());
        // The entry can outlive its window; the QPointer is null by then and choosing the entry
        // does nothing.
        QObject::connect(entry, &QAction::triggered, &area,
                         [&area, target = QPointer<QMdiSubWindow>(window)] {
                             if (target)
                                 area.setActiveSubWindow(target);
                         });
    }
}
