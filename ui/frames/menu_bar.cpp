// Menus from the menu tables.
#include "ui/frames/menu_bar.h"

#include "res/framework_ids.h"
#include "res/menus.h"
#include "res/resource_ids.h"
#include "res/win32_constants.h"
#include "ui/frames/command_actions.h"
#include "ui/settings/recent_file_list.h"

#include <QAction>
#include <QMenu>

namespace {

void AddItems(QMenu& menu, std::span<const res::MenuItem> items, CKCommandActions& actions, CKMenu& built) {
    for (const res::MenuItem& item : items) {
        if (item.flags & res::MF_SEPARATOR) {
            menu.addSeparator();
        } else if (item.flags & res::MF_POPUP) {
            QMenu* popup = menu.addMenu(QString::fromUtf8(item.text));
            popup->setSeparatorsCollapsible(false);
            AddItems(*popup, item.items, actions, built);
        } else if (QAction* action = actions.Action(item.id)) {
            menu.addAction(action);
            if (item.id == res::ID_WINDOW_CASCADE)
                built.windowMenu = &menu;
            if (item.id == res::ID_FILE_MRU_FILE1)
                for (UINT i = 1; i < CKRecentFileList::kSize; ++i)
                    menu.addAction(actions.Action(res::ID_FILE_MRU_FILE1 + i));
            if (item.id == res::ID_HELP_EXAMPLE_FIRST)
                for (UINT i = 1; i < res::kMaxExamples; ++i)
                    menu.addAction(actions.Action(res::ID_HELP_EXAMPLE_FIRST + i));
        }
    }
}

void ApplyTexts(std::span<const res::MenuItem> items, CKCommandActions& actions) {
    for (const res::MenuItem& item : items) {
        if (!item.items.empty())
            ApplyTexts(item.items, actions);
        else if (QAction* action = item.id ? actions.Action(item.id) : nullptr)
            action->setText(QString::fromUtf8(item.text));
    }
}

} // namespace

CKMenu BuildMenu(const res::MenuResource& resource, CKCommandActions& actions, QWidget* parent) {
    CKMenu built;
    built.id = resource.id;
    for (const res::MenuItem& popup : resource.popups) {
        auto* menu = new QMenu(QString::fromUtf8(popup.text), parent);
        menu->setSeparatorsCollapsible(false);
        AddItems(*menu, popup.items, actions, built);
        built.popups.push_back(menu);
    }
    return built;
}

void ApplyMenuTexts(const res::MenuResource& resource, CKCommandActions& actions) {
    ApplyTexts(resource.popups, actions);
}
