// CKMainFrame: the command route, the frame's own commands (tool bar and status bar, window
// arrangement), closing, and dropped files.
#include "ui/frames/main_frame.h"

#include "platform/qt/doc_template.h"
#include "platform/qt/file_names.h"
#include "platform/qt/message_box.h"
#include "platform/qt/registry_store.h"
#include "platform/qt/translated_text.h"
#include "res/framework_ids.h"
#include "res/menus.h"
#include "res/resource_ids.h"
#include "ui/frames/child_frame.h"
#include "ui/frames/readouts.h"
#include "ui/frames/status_bar.h"
#include "ui/frames/window_arrangement.h"
#include "ui/settings/flag_setting.h"
#include "ui/settings/interface_language.h"
#include "ui/settings/keep_trails_setting.h"
#include "ui/settings/language_setting.h"
#include "ui/settings/registry_key.h"
#include "ui/settings/registry_names.h"
#include "ui/settings/stereo_mode_setting.h"
#include "ui/settings/window_placement_settings.h"
#include "window_document/document.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMdiArea>
#include <QMimeData>
#include <QToolBar>
#include <QUrl>

#include <algorithm>
#include <new>

using namespace res;

namespace {

// The window commands need a document window to act on.
BOOL WhileADocumentWindowIsOpen(const CKMainFrame& frame) {
    return frame.ActiveChildFrame() != nullptr;
}

constexpr MenuPlace kViewMenus{kMainViewMenu, kDocumentViewMenu};
constexpr MenuPlace kWindowMenus{-1, kWindowMenu};

} // namespace

const CommandEntry<CKMainFrame> CKMainFrame::kCommands[] = {
    {ID_VIEW_TOOLBAR, ID_VIEW_TOOLBAR, &CKMainFrame::OnViewBar, &CKMainFrame::OnUpdateViewBar, nullptr,
     ID_VIEW_TOOLBAR, kViewMenus},
    {ID_VIEW_STATUS_BAR, ID_VIEW_STATUS_BAR, &CKMainFrame::OnViewBar, &CKMainFrame::OnUpdateViewBar, nullptr,
     ID_VIEW_STATUS_BAR, kViewMenus},
    {ID_WINDOW_CASCADE, ID_WINDOW_CASCADE, &CKMainFrame::OnWindowCommand, nullptr,
     &WhileADocumentWindowIsOpen, ID_WINDOW_CASCADE, kWindowMenus},
    {ID_WINDOW_TILE_HORZ, ID_WINDOW_TILE_HORZ, &CKMainFrame::OnWindowCommand, nullptr,
     &WhileADocumentWindowIsOpen, ID_WINDOW_TILE_HORZ, kWindowMenus},
    {ID_WINDOW_TILE_VERT, ID_WINDOW_TILE_VERT, &CKMainFrame::OnWindowCommand, nullptr,
     &WhileADocumentWindowIsOpen, ID_WINDOW_TILE_VERT, kWindowMenus},
    {ID_WINDOW_ARRANGE, ID_WINDOW_ARRANGE, &CKMainFrame::OnWindowCommand, nullptr,
     &WhileADocumentWindowIsOpen, ID_WINDOW_ARRANGE, kWindowMenus},
    {ID_VIEW_STEREO_PARALLEL, ID_VIEW_STEREO_PARALLEL, &CKMainFrame::OnStereoMode,
     &CKMainFrame::OnUpdateStereoMode, nullptr, ID_VIEW_STEREO_PARALLEL, kViewMenus},
    {ID_VIEW_STEREO_CROSS, ID_VIEW_STEREO_CROSS, &CKMainFrame::OnStereoMode, &CKMainFrame::OnUpdateStereoMode,
     nullptr, ID_VIEW_STEREO_CROSS, kViewMenus},
    {ID_VIEW_STEREO_ANAGLYPH, ID_VIEW_STEREO_ANAGLYPH, &CKMainFrame::OnStereoMode,
     &CKMainFrame::OnUpdateStereoMode, nullptr, ID_VIEW_STEREO_ANAGLYPH, kViewMenus},
    {ID_VIEW_STEREO_HALF_SIDE_BY_SIDE, ID_VIEW_STEREO_HALF_SIDE_BY_SIDE, &CKMainFrame::OnStereoMode,
     &CKMainFrame::OnUpdateStereoMode, nullptr, ID_VIEW_STEREO_HALF_SIDE_BY_SIDE, kViewMenus},
    {ID_VIEW_STEREO_HALF_OVER_UNDER, ID_VIEW_STEREO_HALF_OVER_UNDER, &CKMainFrame::OnStereoMode,
     &CKMainFrame::OnUpdateStereoMode, nullptr, ID_VIEW_STEREO_HALF_OVER_UNDER, kViewMenus},
    {ID_VIEW_STEREO_DUBOIS, ID_VIEW_STEREO_DUBOIS, &CKMainFrame::OnStereoMode,
     &CKMainFrame::OnUpdateStereoMode, nullptr, ID_VIEW_STEREO_DUBOIS, kViewMenus},
    {ID_VIEW_STEREO_PARALLEL_EYES, ID_VIEW_STEREO_PARALLEL_EYES, &CKMainFrame::OnStereoMode,
     &CKMainFrame::OnUpdateStereoMode, nullptr, ID_VIEW_STEREO_PARALLEL_EYES, kViewMenus},
    {ID_VIEW_LANGUAGE_FIRST, ID_VIEW_LANGUAGE_LAST, &CKMainFrame::OnLanguage, &CKMainFrame::OnUpdateLanguage,
     nullptr, ID_VIEW_LANGUAGE_FIRST, kViewMenus},
    {ID_VIEW_KEEP_TRAILS, ID_VIEW_KEEP_TRAILS, &CKMainFrame::OnKeepTrails, &CKMainFrame::OnUpdateKeepTrails,
     nullptr, ID_VIEW_KEEP_TRAILS, MenuPlace{-1, kDocumentViewMenu}},
    {ID_SETTINGS_FASTEST, ID_SETTINGS_FASTEST, &CKMainFrame::OnFastest, &CKMainFrame::OnUpdateFastest,
     nullptr, ID_SETTINGS_FASTEST, MenuPlace{-1, kSettingsMenu}},
    {ID_VIEW_READOUTS, ID_VIEW_READOUTS, &CKMainFrame::OnReadouts, &CKMainFrame::OnUpdateReadouts, nullptr,
     ID_VIEW_READOUTS, MenuPlace{-1, kDocumentViewMenu}},
};

std::span<const CommandEntry<CKMainFrame>> CKMainFrame::CommandTable() {
    return kCommands;
}

namespace {

struct WindowCommand {
    UINT id;
    void (*arrange)(QMdiArea&);
};

constexpr WindowCommand kWindowCommands[] = {
    {ID_WINDOW_ARRANGE, &ArrangeIcons},
    {ID_WINDOW_CASCADE, &CascadeWindows},
    {ID_WINDOW_TILE_HORZ, &TileWindowsStacked},
    {ID_WINDOW_TILE_VERT, &TileWindowsSideBySide},
};

std::vector<std::string> LocalFiles(const QMimeData* data) {
    std::vector<std::string> files;
    if (data && data->hasUrls())
        for (const QUrl& url : data->urls())
            if (url.isLocalFile())
                files.push_back(ToFileName(url.toLocalFile()));
    return files;
}

} // namespace

std::vector<CCmdTarget*> CKMainFrame::Route() {
    return {ActiveDocument(), ActiveChildFrame(), this, &app};
}

void CKMainFrame::OnCommand(UINT id) {
    try {
        RouteCommand(Route(), id);
    } catch (const std::bad_alloc&) {
        AfxMessageBox(TranslatedText("Framework", "ﾒﾓﾘが足りません。"), MB_OK | MB_ICONHAND);
    }
    UpdateCommandUI();
}

void CKMainFrame::UpdateCommandUI() {
    if (!actions)
        return;
    const std::vector<CCmdTarget*> route = Route();
    for (const auto& [id, action] : actions->All()) {
        const CCmdUI ui = RouteUpdate(route, id);
        action->setEnabled(ui.enabled);
        action->setCheckable(ui.check >= 0);
        if (ui.check >= 0)
            action->setChecked(ui.check != 0);
    }
}

BOOL CKMainFrame::OnCmdMsg(UINT id, CmdCall call, CCmdUI* ui) {
    return DispatchCommand<CKMainFrame>(*this, kCommands, id, call, ui);
}

void CKMainFrame::OnViewBar(UINT id) {
    QWidget* bar = id == ID_VIEW_TOOLBAR ? static_cast<QWidget*>(toolBar) : statusBar;
    bar->setVisible(bar->isHidden());
}

void CKMainFrame::OnUpdateViewBar(CCmdUI& ui) {
    const QWidget* bar = ui.id == ID_VIEW_TOOLBAR ? static_cast<QWidget*>(toolBar) : statusBar;
    ui.SetCheck(bar->isHidden() ? 0 : 1);
}

void CKMainFrame::OnWindowCommand(UINT id) {
    for (const WindowCommand& command : kWindowCommands)
        if (command.id == id)
            command.arrange(*mdiArea);
}

void CKMainFrame::OnStereoMode(UINT id) {
    const std::optional<StereoMode> mode = StereoModeOfCommand(id);
    if (!mode)
        return;
    stereoMode = *mode;
    SaveStereoModeSetting(stereoMode);
    for (QMdiSubWindow* window : mdiArea->subWindowList())
        if (auto* child = qobject_cast<CKChildFrame*>(window))
            child->SetStereoMode(stereoMode);
}

void CKMainFrame::OnUpdateStereoMode(CCmdUI& ui) {
    ui.SetCheck(StereoModeOfCommand(ui.id) == stereoMode ? 1 : 0);
}

void CKMainFrame::OnLanguage(UINT id) {
    const CKLanguage* language = LanguageOfCommand(id);
    if (!language)
        return;
    ApplyInterfaceLanguage(language->code);
    SaveLanguageSetting(language->code);
}

void CKMainFrame::OnUpdateLanguage(CCmdUI& ui) {
    const CKLanguage* language = LanguageOfCommand(ui.id);
    ui.SetCheck(language && language->code == CurrentInterfaceLanguage() ? 1 : 0);
}

void CKMainFrame::OnKeepTrails(UINT) {
    keepTrails = !keepTrails;
    SaveKeepTrailsSetting(keepTrails);
    for (QMdiSubWindow* window : mdiArea->subWindowList())
        if (auto* child = qobject_cast<CKChildFrame*>(window))
            if (CKDocument* document = child->GetDocument())
                document->simulation.SetKeepTrails(keepTrails);
}

void CKMainFrame::OnUpdateKeepTrails(CCmdUI& ui) {
    ui.SetCheck(keepTrails ? 1 : 0);
}

void CKMainFrame::OnFastest(UINT) {
    fastestRun = !fastestRun;
    SaveFlagSetting(RegistryNames::runKey, RegistryNames::fastestValue, fastestRun);
    for (CKDocument* document : OpenDocuments())
        document->SetFastestRun(fastestRun);
}

void CKMainFrame::OnUpdateFastest(CCmdUI& ui) {
    ui.SetCheck(fastestRun ? 1 : 0);
}

void CKMainFrame::OnReadouts(UINT) {
    readouts->SetShown(!readouts->Shown());
    SaveFlagSetting(RegistryNames::viewingKey, RegistryNames::readoutsValue, readouts->Shown());
}

void CKMainFrame::OnUpdateReadouts(CCmdUI& ui) {
    ui.SetCheck(readouts->Shown() ? 1 : 0);
}

std::vector<CKDocument*> CKMainFrame::OpenDocuments() const {
    std::vector<CKDocument*> open;
    for (QMdiSubWindow* window : mdiArea->subWindowList())
        if (auto* child = qobject_cast<CKChildFrame*>(window))
            if (CKDocument* document = child->GetDocument())
                open.push_back(document);
    return open;
}

void CKMainFrame::SavePlacement() const {
    CKRegistryKey application;
    CKRegistryKey mainWindow;
    CKRegistryKey placement;
    if (application.OpenApplicationKey() && mainWindow.Create(&application, RegistryNames::mainWindowKey) &&
        placement.Create(&mainWindow, RegistryNames::placementKey))
        SaveWindowPlacement(placement, this);
}

void CKMainFrame::closeEvent(QCloseEvent* event) {
    // What the window and its documents store as they close reaches the settings file in one
    // rewrite. The batch keeps the file locked, so it is written before a document asks about its
    // unsaved changes.
    RegistryStore::Batch settings;
    SavePlacement();
    const auto& open = documents.Documents();
    if (std::any_of(open.begin(), open.end(), [](const auto& document) { return document->IsModified(); }))
        settings.Commit();
    if (!documents.SaveAllModified()) {
        event->ignore();
        return;
    }
    const RegistryStore::Batch closing;
    documents.CloseAllDocuments();
    QMainWindow::closeEvent(event);
}

void CKMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (!LocalFiles(event->mimeData()).empty())
        event->acceptProposedAction();
}

void CKMainFrame::dropEvent(QDropEvent* event) {
    const std::vector<std::string> files = LocalFiles(event->mimeData());
    if (files.empty())
        return;
    event->acceptProposedAction();
    activateWindow();
    for (const std::string& file : files)
        openFile(file);
}
