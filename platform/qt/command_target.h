// Command routing by command id, as the framework routes menu, tool bar and key commands. Every
// object that handles commands is a CCmdTarget with a table of entries, each pairing a range of ids
// with a command handler, an update handler (which sets the command's enabled and checked state
// before its menu item or button is shown) or both. A command travels along a route of targets (the
// active document, its frame, the main frame, the application) until one of them handles it.
#pragma once

#include "platform/core/types.h"

#include <span>

// The state of one command's menu items and buttons, as an update handler sets it.
class CCmdUI {
public:
    explicit CCmdUI(UINT commandId) : id(commandId) {}

    void Enable(BOOL on = TRUE) { enabled = on; }
    // 0 unchecked, 1 checked; a command whose handler never calls it is not a check item.
    void SetCheck(int state = 1) { check = state; }

    const UINT id;
    BOOL enabled = TRUE;
    int check = -1; // -1: not a check item
};

enum class CmdCall {
    Execute, // run the command's handler
    Update,  // run its update handler
    Probe,   // only tell whether a command handler exists
};

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;
    // TRUE when this target handled the call (for Probe: has a handler); ui is set for Update only.
    virtual BOOL OnCmdMsg(UINT id, CmdCall call, CCmdUI* ui);
};

// The pop-ups that hold a command's item in the frame's own menu and in the menu of the document
// type, each an index into that menu's pop-ups; -1 where the command has no item in that menu.
struct MenuPlace {
    int frameMenu = -1;
    int documentMenu = -1;
};

// One row of a target's command table: one command (or, for a list such as the recent files, a run
// of ids handled together) with everything that makes it up. The menus, the tool bar, the keys and
// the string table are checked against the rows, so a command cannot miss a place.
template <typename Target> struct CommandEntry {
    UINT first;
    UINT last;
    void (Target::*onCommand)(UINT id); // may be null
    // The command's state: the update handler sets it (checks, or enabling that depends on the id);
    // without one, the enable rule decides, and without either the command is always enabled.
    void (Target::*onUpdate)(CCmdUI& ui);
    BOOL (*isEnabled)(const Target& target);
    // The string of the status-bar prompt ("prompt\ntip") of the first id, the next ids' strings
    // following; 0 for a command without a prompt.
    UINT prompt;
    MenuPlace menu;
};

// The table work of OnCmdMsg: the first entry whose range holds id and that has the handler the
// call needs (for Update, an update handler or an enable rule).
template <typename Target>
BOOL DispatchCommand(Target& target, std::span<const CommandEntry<Target>> table, UINT id, CmdCall call,
                     CCmdUI* ui) {
    for (const CommandEntry<Target>& entry : table) {
        if (id < entry.first || id > entry.last)
            continue;
        if (call == CmdCall::Update && entry.onUpdate) {
            (target.*entry.onUpdate)(*ui);
            return TRUE;
        }
        if (call == CmdCall::Update && entry.isEnabled) {
            ui->Enable(entry.isEnabled(target));
            return TRUE;
        }
        if (call != CmdCall::Update && entry.onCommand) {
            if (call == CmdCall::Execute)
                (target.*entry.onCommand)(id);
            return TRUE;
        }
    }
    return FALSE;
}

// Runs the command on the first target of the route that handles it (null targets are skipped);
// FALSE when none does.
BOOL RouteCommand(std::span<CCmdTarget* const> route, UINT id);

// The command's state: set by the first update handler on the route; without one, the command is
// enabled exactly when some target on the route handles it.
CCmdUI RouteUpdate(std::span<CCmdTarget* const> route, UINT id);
