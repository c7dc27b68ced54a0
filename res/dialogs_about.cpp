// Dialog template 200, the about box: the application icon, the version and a copyright line.
#include "res/dialog_controls.h"
#include "res/dialog_templates.h"
#include "res/resource_ids.h"

namespace res {
namespace {

using namespace dialog_controls;

constexpr DialogControl kControls[] = {
    IconControl(IDR_MAINFRAME, 9, 10, 20, 20),
    Label("Kovi Version 0.22a", 40, 10, 119, 8, SS_NOPREFIX),
    Label("Copyright (C) Tavren", 40, 25, 119, 8),
    DefButton(IDOK, "OK", 181, 4, 32, 14),
};

} // namespace

constinit const DialogTemplate kAboutDialog{
    IDD_ABOUTBOX, "Version", 217, 43, kDialogFont, kDialogPointSize, kDialogStyle, kControls,
};

} // namespace res
