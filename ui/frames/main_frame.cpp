// CKMainFrame: building the frame from its resources, the document windows, menus and title.
#include "ui/frames/main_frame.h"

#include "platform/qt/doc_template.h"
#include "res/framework_ids.h"
#include "res/menus.h"
#include "res/resource_ids.h"
#include "res/strings.h"
#include "res/toolbar.h"
#include "ui/controls/resource_pictures.h"
#include "ui/frames/child_frame.h"
#include "ui/frames/readouts.h"
#include "ui/frames/status_bar.h"
#include "ui/frames/tool_bar.h"
#include "ui/frames/window_arrangement.h"
#include "ui/settings/flag_setting.h"
#include "ui/settings/keep_trails_setting.h"
#include "ui/settings/recent_file_list.h"
#include "ui/settings/registry_names.h"
#include "ui/settings/resource_text.h"
#include "ui/settings/stereo_mode_setting.h"
#include "window_document/document.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>

#include <utility>

namespace {

constexpr UINT kIndicators[] = {
    res::ID_SEPARATOR, // the message pane
    res::ID_INDICATOR_CAPS,
    res::ID_INDICATOR_NUM,
    res::ID_INDICATOR_SCRL,
};

} // namespace

CKMainFrame::CKMainFrame(CCmdTarget& application, CMultiDocTemplate& openDocuments,
                         std::function<void(const std::string& path)> openDroppedFile)
    : app(application), documents(openDocuments), openFile(std::move(openDroppedFile)) {
    AfxSetMainWnd(this);
}

CKMainFrame::~CKMainFrame() {
    if (AfxGetMainWnd() == this)
        AfxSetMainWnd(nullptr);
}

BOOL CKMainFrame::LoadFrame(UINT resourceId) {
    const res::MenuResource* main = res::FindMenu(resourceId);
    const res::MenuResource* document = res::FindMenu(res::IDR_KOVITYPE);
    const res::ToolBarResource* bar = res::FindToolBar(resourceId);
    if (!main || !document || !bar)
        return FALSE;
    stereoMode = StereoModeSetting();
    keepTrails = KeepTrailsSetting();
    fastestRun = FlagSetting(RegistryNames::runKey, RegistryNames::fastestValue);
    actions = std::make_unique<CKCommandActions>(*this, [this](UINT id) { OnCommand(id); });
    mainMenu = BuildMenu(*main, *actions, this);
    documentMenu = BuildMenu(*document, *actions, this);
    for (const CKMenu* menu : {&mainMenu, &documentMenu})
        for (QMenu* popup : menu->popups)
            connect(popup, &QMenu::aboutToShow, this, [this] { UpdateCommandUI(); });
    if (documentMenu.windowMenu)
        connect(documentMenu.windowMenu, &QMenu::aboutToShow, this,
                [this] { FillWindowList(*documentMenu.windowMenu, *mdiArea); });

    toolBar = BuildToolBar(*bar, *actions, this);
    addToolBar(Qt::TopToolBarArea, toolBar);
    statusBar = new CKStatusBar(kIndicators, this);
    setStatusBar(statusBar);
    readouts = std::make_unique<CKReadouts>(*statusBar, [this] { return ActiveDocument(); });
    readouts->SetShown(FlagSetting(RegistryNames::viewingKey, RegistryNames::readoutsValue));

    mdiArea = new QMdiArea(this);
    setCentralWidget(mdiArea);
    connect(mdiArea, &QMdiArea::subWindowActivated, this, [this] {
        UpdateTitle();
        UpdateCommandUI();
    });

    setWindowIcon(ResourceIcon(resourceId));
    setAcceptDrops(true);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        setGeometry(QRect(area.topLeft(), area.size() * 3 / 4));
    }
    SetMenu(mainMenu);
    UpdateTitle();
    return TRUE;
}

BOOL CKMainFrame::CreateChildFrame(CKDocument& document) {
    auto* frame = new CKChildFrame(document);
    frame->SetStereoMode(stereoMode);
    document.simulation.SetKeepTrails(keepTrails);
    document.SetFastestRun(fastestRun);
    mdiArea->addSubWindow(frame);
    connect(frame, &QWidget::windowTitleChanged, this, [this] { UpdateTitle(); });
    frame->showMaximized();
    mdiArea->setActiveSubWindow(frame);
    return TRUE;
}

CKChildFrame* CKMainFrame::ActiveChildFrame() const {
    return mdiArea ? qobject_cast<CKChildFrame*>(mdiArea->currentSubWindow()) : nullptr;
}

CKDocument* CKMainFrame::ActiveDocument() const {
    const CKChildFrame* frame = ActiveChildFrame();
    return frame ? frame->GetDocument() : nullptr;
}

CWnd* CKMainFrame::MDIGetActive() {
    return ActiveChildFrame();
}

void CKMainFrame::ShowRecentFiles(const std::vector<std::string>& files) {
    recentFiles = files;
    std::vector<QString> texts;
    for (std::size_t i = 0; i < files.size(); ++i)
        texts.push_back(CKRecentFileList::MenuText(i, files[i]));
    ShowNumberedItems(res::ID_FILE_MRU_FILE1, CKRecentFileList::kSize, texts);
}

void CKMainFrame::ShowExamples(const std::vector<QString>& names) {
    examples = names;
    std::vector<QString> texts;
    for (std::size_t i = 0; i < names.size(); ++i)
        texts.push_back(
            QString(i < 9 ? "&%1 %2" : "%1 %2").arg(i + 1).arg(ExampleText(names[i]).replace("&", "&&")));
    ShowNumberedItems(res::ID_HELP_EXAMPLE_FIRST, res::kMaxExamples, texts);
}

void CKMainFrame::ShowNumberedItems(UINT firstId, UINT count, const std::vector<QString>& texts) {
    for (UINT i = 0; i < count; ++i) {
        QAction* action = Action(firstId + i);
        if (!action)
            continue;
        if (i < texts.size())
            action->setText(texts[i]);
        action->setVisible(i < texts.size() || i == 0);
    }
    if (texts.empty())
        ApplyMenuTexts(*res::FindMenu(shownMenu->id), *shownMenu, *actions);
    UpdateCommandUI();
}

void CKMainFrame::OnDocumentsChanged() {
    SetMenu(documents.Documents().empty() ? mainMenu : documentMenu);
    UpdateTitle();
    UpdateCommandUI();
}

void CKMainFrame::SetMenu(const CKMenu& menu) {
    shownMenu = &menu;
    menuBar()->clear();
    for (QMenu* popup : menu.popups)
        menuBar()->addMenu(popup);
    ApplyMenuTexts(*res::FindMenu(menu.id), menu, *actions);
    ShowRecentFiles(recentFiles);
    ShowExamples(examples);
}

QString CKMainFrame::Title() const {
    const QString application = QString::fromUtf8(res::LoadResourceString(res::IDR_MAINFRAME));
    const CKDocument* document = ActiveDocument();
    return document ? application + " - " + QString::fromStdString(document->GetTitle()) : application;
}

void CKMainFrame::UpdateTitle() {
    if (windowTitle() != Title())
        setWindowTitle(Title());
}

void CKMainFrame::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowTitleChange)
        UpdateTitle();
    if (event->type() == QEvent::LanguageChange && actions)
        ApplyLanguage();
}

void CKMainFrame::ApplyLanguage() {
    actions->ApplyPrompts();
    // The menu not shown first, so that the actions keep the texts of the shown one.
    const CKMenu& hidden = shownMenu == &mainMenu ? documentMenu : mainMenu;
    for (const CKMenu* menu : {&hidden, shownMenu})
        ApplyMenuTexts(*res::FindMenu(menu->id), *menu, *actions);
    ShowRecentFiles(recentFiles);
    ShowExamples(examples);
}
