// The main frame's tool bar, built from a tool bar resource: its buttons in order, each the action of
// its command with the resource's picture, and the separators between the groups. It can be docked
// on every side of the main frame or float.
#pragma once

class CKCommandActions;
class QToolBar;
class QWidget;

namespace res {
struct ToolBarResource;
}

QToolBar* BuildToolBar(const res::ToolBarResource& resource, CKCommandActions& actions, QWidget* parent);
