// What the status bar's message pane shows the user: the bar's temporary message (a command's prompt)
// while there is one, otherwise the text of its first pane (the idle text, or nothing for a command
// without a prompt).
#pragma once

#include <QLabel>
#include <QStatusBar>

inline QString ShownMessage(const QStatusBar& bar) {
    if (!bar.currentMessage().isEmpty())
        return bar.currentMessage();
    const QList<QLabel*> panes = bar.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    return panes.isEmpty() ? QString() : panes.front()->text();
}
