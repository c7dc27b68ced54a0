// Actions for every command id of the resource tables.
#include "ui/frames/command_actions.h"

#include "res/accelerators.h"
#include "res/framework_ids.h"
#include "res/menus.h"
#include "res/resource_ids.h"
#include "res/toolbar.h"
#include "ui/frames/accelerator_keys.h"
#include "ui/settings/interface_language.h"
#include "ui/settings/recent_file_list.h"
#include "ui/settings/resource_text.h"

#include <QAction>
#include <QWidget>

namespace {

// Builds one QAction for each command id and routes every trigger to a single handler. CommandIds
// gathers the ids, repeats included; the constructor keeps one action per id in a map and then
// attaches the keys. The window owns the actions, and the map only finds them again.
// CollectMenuCommands descends into an entry that has items, ignoring that entry's own id, and
// skips a leaf whose id is 0.
void CollectMenuCommands(std::span<const res::MenuItem> items, std::vector<UINT>& ids) {
    for (const res::MenuItem& item : items) {
        if (!item.items.empty())
            CollectMenuCommands(item.items, ids);
        else if (item.id != 0)
            ids.push_back(item.id);
    }
}

// Every command id of the tables, in no particular order and possibly more than once.
std::vector<UINT> CommandIds() {
    std::vector<UINT> ids;
    for (UINT menu : {res::IDR_MAINFRAME, res::IDR_KOVITYPE})
        if (const res::MenuResource* resource = res::FindMenu(menu))
            CollectMenuCommands(resource->popups, ids);
    if (const res::ToolBarResource* toolBar = res::FindToolBar(res::IDR_MAINFRAME))
        for (const res::ToolBarButton& button : toolBar->buttons)
            if (button.command != res::ID_SEPARATOR)
                ids.push_back(button.command);
    if (const res::AcceleratorTable* keys = res::FindAcceleratorTable(res::IDR_MAINFRAME))
        for (const res::Accelerator& key : keys->entries)
            ids.push_back(key.command);
    // The whole range gets actions, however many files are listed at the moment, since actions are
    // created only in the constructor.
    for (UINT i = 0; i < CKRecentFileList::kSize; ++i)
        ids.push_back(res::ID_FILE_MRU_FILE1 + i);
    for (UINT i = 0; i < res::kMaxExamples; ++i)
        ids.push_back(res::ID_HELP_EXAMPLE_FIRST + i);
    for (const CKLanguage& language : InterfaceLanguages())
        ids.push_back(CommandOfLanguage(language.code));
    return ids;
}

void SetPrompt(QAction& action, UINT id) {
    const QString text = StringText(id);
    const qsizetype lineFeed = text.indexOf('\n');
    // Without a line feed the index is -1, and left(-1) returns the whole text. For "Open a
    // file\nOpen" it is 11: the first 11 characters are the prompt and the tip starts at 12.
    action.setStatusTip(text.left(lineFeed));
    action.setToolTip(lineFeed < 0 ? QString() : text.mid(lineFeed + 1));
}

} // namespace

CKCommandActions::CKCommandActions(QWidget& window, std::function<void(UINT)> handler)
    : onCommand(std::move(handler)) {
    // The tables can share commands; without this test a repeat would leave a second action in the
    // window.
    for (UINT id : CommandIds())
        if (!actions.count(id))
            actions[id] = Create(window, id);
    if (const res::AcceleratorTable* keys = res::FindAcceleratorTable(res::IDR_MAINFRAME))
        for (const res::Accelerator& key : keys->entries) {
            // The lookup cannot fail, because CommandIds took in this same table.
            QAction* action = actions.at(key.command);
            // setShortcuts replaces the list, so the earlier keys of a command with several are
            // read back first.
            QList<QKeySequence> shortcuts = action->shortcuts();
            shortcuts << KeySequenceOf(key);
            action->setShortcuts(shortcuts);
        }
}

QAction* CKCommandActions::Action(UINT id) const {
    const auto it = actions.find(id);
    return it == actions.end() ? nullptr : it->second;
}

void CKCommandActions::ApplyPrompts() {
    for (const auto& [id, action] : actions)
        SetPrompt(*action, id);
}

QAction* CKCommandActions::Create(QWidget& window, UINT id) {
    auto* action = new QAction(&window);
    SetPrompt(*action, id);
    action->setIconVisibleInMenu(false);
    action->setShortcutContext(Qt::WindowShortcut);
    // The lambda holds this object's address, so the object must stay in place while the actions
    // can trigger.
    QObject::connect(action, &QAction::triggered, &window, [this, id] { onCommand(id); });
    window.addAction(action);
    return action;
}
