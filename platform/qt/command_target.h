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

template <typename Target> struct CommandEntry {
    UINT first;
    UINT last;
    void (Target::*onCommand)(UINT id);   // may be null
    void (Target::*onUpdate)(CCmdUI& ui); // may be null
};

// The table work of OnCmdMsg: the first entry whose range holds id and that has the handler the
// call needs.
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
