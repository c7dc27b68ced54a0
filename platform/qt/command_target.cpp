// Command routing along a list of targets.
#include "platform/qt/command_target.h"

// The base class handles nothing, so a route goes on to its next target.
BOOL CCmdTarget::OnCmdMsg(UINT, CmdCall, CCmdUI*) {
    return FALSE;
}

BOOL RouteCommand(std::span<CCmdTarget* const> route, UINT id) {
    for (CCmdTarget* target : route)
        if (target && target->OnCmdMsg(id, CmdCall::Execute, nullptr))
            return TRUE;
    return FALSE;
}

CCmdUI RouteUpdate(std::span<CCmdTarget* const> route, UINT id) {
    CCmdUI ui(id);
    for (CCmdTarget* target : route)
        if (target && target->OnCmdMsg(id, CmdCall::Update, &ui))
            return ui;
    // No update handler answered: the command starts disabled, and a probe, which asks for a
    // handler without running it, enables it if one exists.
    ui.Enable(FALSE);
    for (CCmdTarget* target : route)
        if (target && target->OnCmdMsg(id, CmdCall::Probe, nullptr)) {
            ui.Enable(TRUE);
            break;
        }
    return ui;
}
