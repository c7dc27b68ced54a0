// Menus from the menu tables.
#include "ui/frames/menu_bar.h"

#include "res/framework_ids.h"
#include "res/menus.h"
#include "res/resource_ids.h"
#include "res/win32_constants.h"
#include "ui/frames/command_actions.h"
#include "ui/settings/interface_language.h"
#include "ui/settings/recent_file_list.h"
#include "ui/settings/resource_text.h"

#include <QAction>
#include <QMenu>

namespace {

void AddItems(QMenu& menu, std::span<const res::MenuItem> items, CKCommandActions& actions, CKMenu& built) {
    for (const res::MenuItem& item : items) {
        if (item.flags & res::MF_SEPARATOR) {
            menu.addSeparator();
        } else if (item.flags & res::MF_POPUP) {
            QMenu* popup = menu.addMenu(MenuText(item.text));
            popup->setSeparatorsCollapsible(false);
            built.titles.emplace_back(popup, item.text);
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
            if (item.id == res::ID_VIEW_LANGUAGE_FIRST)
                for (UINT i = 1; i < InterfaceLanguages().size(); ++i)
                    menu.addAction(actions.Action(res::ID_VIEW_LANGUAGE_FIRST + i));
        }
    }
}

void ApplyTexts(std::span<const res::MenuItem> items, CKCommandActions& actions) {
    for (const res::MenuItem& item : items) {
        if (!item.items.empty())
            ApplyTexts(item.items, actions);
        else if (QAction* action = item.id ? actions.Action(item.id) : nullptr)
            action->setText(MenuText(item.text));
    }
}

// Each language is named in its own language, whatever the interface language.
void ApplyLanguageNames(CKCommandActions& actions) {
    for (const CKLanguage& language : InterfaceLanguages())
        if (QAction* action = actions.Action(CommandOfLanguage(language.code)))
            action->setText(language.name);
}

} // namespace

CKMenu BuildMenu(const res::MenuResource& resource, CKCommandActions& actions, QWidget* parent) {
    CKMenu built;
    built.id = resource.id;
    for (const res::MenuItem& popup : resource.popups) {
        auto* menu = new QMenu(MenuText(popup.text), parent);
        menu->setSeparatorsCollapsible(false);
        built.titles.emplace_back(menu, popup.text);
        AddItems(*menu, popup.items, actions, built);
        built.popups.push_back(menu);
    }
    return built;
}

void ApplyMenuTexts(const res::MenuResource& resource, const CKMenu& built, CKCommandActions& actions) {
    for (const auto& [menu, text] : built.titles)
        menu->setTitle(MenuText(text));
    ApplyTexts(resource.popups, actions);
    ApplyLanguageNames(actions);
}
