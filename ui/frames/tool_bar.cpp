// The tool bar from its table.
#include "ui/frames/tool_bar.h"

#include "res/framework_ids.h"
#include "res/toolbar.h"
#include "ui/controls/resource_pictures.h"
#include "ui/frames/command_actions.h"

#include <QAction>
#include <QToolBar>

// The tool bar is a child of parent, which owns it.
QToolBar* BuildToolBar(const res::ToolBarResource& resource, CKCommandActions& actions, QWidget* parent) {
    auto* toolBar = new QToolBar(parent);
    // QMainWindow identifies a tool bar by its object name when it saves and restores its state.
    toolBar->setObjectName("toolBar");
    toolBar->setIconSize(QSize(resource.buttonWidth, resource.buttonHeight));
    toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    toolBar->setMovable(true);
    toolBar->setFloatable(true);
    for (const res::ToolBarButton& button : resource.buttons) {
        // A command for which there is no action also ends up as a separator, like ID_SEPARATOR
        // itself.
        QAction* action = button.command == res::ID_SEPARATOR ? nullptr : actions.Action(button.command);
        if (!action) {
            toolBar->addSeparator();
            continue;
        }
        // The picture is set on the action, not on the button, so other widgets holding the same
        // action share it.
        if (button.picture)
            action->setIcon(IconOfPicture(*button.picture));
        toolBar->addAction(action);
    }
    return toolBar;
}
