// The program's commands as QActions: one action per command id of menus 128 and 129, tool bar
// 128, accelerator table 128, the recent-file list, the examples and the interface
// languages. Each has the status bar prompt
// and the tool tip of its string ("prompt\ntip"), the keys of the accelerator table as its shortcuts
// (active in the whole main window), and sends its id to the handler when triggered. The text is the
// menu item's, set by the menu that is shown (a command's text may differ between menus 128 and 129).
#pragma once

#include "platform/core/types.h"

#include <functional>
#include <map>

class QAction;
class QWidget;

class CKCommandActions {
public:
    // The actions become the window's, so that their shortcuts work wherever the focus is in it.
    CKCommandActions(QWidget& window, std::function<void(UINT id)> onCommand);
    CKCommandActions(const CKCommandActions&) = delete;
    CKCommandActions& operator=(const CKCommandActions&) = delete;

    // Null for an id without an action.
    QAction* Action(UINT id) const;
    const std::map<UINT, QAction*>& All() const { return actions; }
    // Sets the prompts and tool tips again, in the interface language.
    void ApplyPrompts();

private:
    QAction* Create(QWidget& window, UINT id);

    std::function<void(UINT)> onCommand;
    std::map<UINT, QAction*> actions;
};
