// CKApp: the start-up sequence and the end of the application.
#include "ui/app/app.h"

#include "model/integration_settings.h"
#include "platform/qt/doc_template.h"
#include "platform/qt/file_names.h"
#include "platform/qt/profile.h"
#include "platform/qt/show_window.h"
#include "platform/qt/window_placement.h"
#include "res/framework_ids.h"
#include "res/resource_ids.h"
#include "res/strings.h"
#include "ui/app/app_options.h"
#include "ui/app/instance_channel.h"
#include "ui/dialogs/dialog_table.h"
#include "ui/frames/child_frame.h"
#include "ui/frames/main_frame.h"
#include "ui/settings/document_settings_registry.h"
#include "ui/settings/integration_setting.h"
#include "ui/settings/interface_language.h"
#include "ui/settings/language_setting.h"
#include "ui/settings/registry_key.h"
#include "ui/settings/registry_names.h"
#include "ui/settings/window_placement_settings.h"
#include "window_document/document.h"

#include <QApplication>
#include <QEvent>
#include <QStringList>
#include <QTimer>

namespace {

// Builds the application's parts in order, opens the first documents and takes them all down
// again. The document template reaches the main frame through callbacks, so a document can be
// opened only once the frame exists. Files from the command line and from a second launch both go
// through OpenFile, which chooses between opening and importing. Files handed over during a modal
// dialog are tried again after this delay.
constexpr int kHandOverRetryMilliseconds = 250;

// An id without a string gives an empty one; a std::string must not be built from a null pointer.
std::string ResourceString(UINT id) {
    const char* text = res::LoadResourceString(id);
    return text ? text : "";
}

} // namespace

CKApp::CKApp() = default;

// The order matters: the channel goes first, so no more files arrive, and the template goes while
// the frame its callbacks use still exists.
CKApp::~CKApp() {
    instanceChannel.reset();
    docTemplate.reset();
    mainFrame.reset();
    // Carries out the deleteLater calls still pending, for which no event loop may run any more.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Must come before InitInstance, which starts by reading stored settings.
BOOL CKApp::InitApplication() {
    SetRegistryKey(ResourceString(res::IDS_REGISTRY_KEY));
    SetProfileName(ResourceString(res::AFX_IDS_APP_TITLE));
    return TRUE;
}

BOOL CKApp::InitInstance(const CKAppOptions& options) {
    // The standard settings: the recent files.
    recentFiles.ReadList();
    SetIntegrationThreads(IntegrationThreadsSetting());
    // The interface language of this run, or the one chosen last, before the first window is built.
    ApplyInterfaceLanguage(options.language.empty() ? LanguageSetting() : options.language);

    // The document type, whose commands show the settings dialogs and whose text data dialogs start
    // with the name kept in the registry.
    InstallDialogs({DocumentDialogs(), AboutDialog()});
    InstallDocumentSettings(DocumentSettings());
    // The callbacks look up mainFrame when they are called, not here, where it is still null. No
    // document may be opened before the frame is made below.
    docTemplate = std::make_unique<CMultiDocTemplate>(
        ResourceString(res::IDR_KOVITYPE), [] { return std::make_unique<CKDocument>(); },
        [this](CDocument& document) {
            return mainFrame->CreateChildFrame(static_cast<CKDocument&>(document));
        });
    docTemplate->addToRecentFiles = [this](const std::string& path) { AddToRecentFiles(path); };
    docTemplate->documentsChanged = [this] { mainFrame->OnDocumentsChanged(); };

    mainFrame = std::make_unique<CKMainFrame>(*this, *docTemplate,
                                              [this](const std::string& path) { OpenFile(path); });
    if (!mainFrame->LoadFrame(res::IDR_MAINFRAME))
        return FALSE;
    mainFrame->ShowRecentFiles(recentFiles.Files());
    examples = FindExamples();
    std::vector<QString> exampleNames;
    // The names keep the order of examples, because a menu command finds its example by position.
    for (const CKExample& example : examples)
        exampleNames.push_back(example.name);
    mainFrame->ShowExamples(exampleNames);

    // Dropped files open through the main frame; files of a second launch through the channel.
    instanceChannel = std::make_unique<CKInstanceChannel>();
    // With the main frame as context, Qt drops the connection when the frame is destroyed.
    QObject::connect(instanceChannel.get(), &CKInstanceChannel::filesReceived, mainFrame.get(),
                     [this](const QStringList& files) { OpenHandedOverFiles(files); });
    instanceChannel->Listen();

    // The first document is made while the main window is still hidden.
    if (!ProcessShellCommand(options))
        return FALSE;
    ShowMainWindow(options.showCommand);
    return TRUE;
}

// Without files, success means that a new document was made; with files, that at least one could
// be opened.
BOOL CKApp::ProcessShellCommand(const CKAppOptions& options) {
    if (options.files.empty())
        return docTemplate->OpenDocumentFile({}) != nullptr;
    bool opened = false;
    // OpenFile stands on the left so that it runs for each file. With opened first, the || would
    // skip the files after the first success. A good file followed by a bad one gives false ||
    // true, so the start-up goes on.
    for (const std::string& file : options.files)
        opened = OpenFile(file) != nullptr || opened;
    return opened;
}

void CKApp::ShowMainWindow(int showCommand) {
    CKRegistryKey application;
    CKRegistryKey mainWindow;
    CKRegistryKey placement;
    // Each key is opened inside the one before it, and the chain stops at the first that fails. On
    // a first start without stored keys, restored is therefore false.
    const bool restored = application.OpenApplicationKey() &&
                          mainWindow.Open(&application, RegistryNames::mainWindowKey) &&
                          placement.Open(&mainWindow, RegistryNames::placementKey) &&
                          RestoreWindowPlacement(placement, mainFrame.get(), showCommand);
    if (!restored)
        ShowWindow(mainFrame.get(), showCommand);
    ShowWindow(mainFrame.get(), showCommand);
}

CDocument* CKApp::OpenDocumentFile(const std::string& path) {
    return docTemplate->OpenDocumentFile(path);
}

// The ending alone decides, in either case: data.txt and DATA.TXT are both imported, and other
// names open as documents.
CDocument* CKApp::OpenFile(const std::string& path) {
    if (!FromFileName(path).endsWith(".Txt", Qt::CaseInsensitive))
        return OpenDocumentFile(path);
    // An empty path asks for a new document. The cast holds because the template's factory makes
    // nothing but CKDocument.
    auto* document = static_cast<CKDocument*>(docTemplate->OpenDocumentFile({}));
    if (document && !document->ReadTextDataFile(path)) {
        // The new document was made only for this import, so a failed read closes it rather than
        // leave it behind.
        document->OnCloseDocument();
        return nullptr;
    }
    return document;
}

void CKApp::AddToRecentFiles(const std::string& path) {
    recentFiles.Add(path);
    mainFrame->ShowRecentFiles(recentFiles.Files());
}

// An empty list opens nothing but still brings the main window to the front.
void CKApp::OpenHandedOverFiles(const QStringList& files) {
    if (QApplication::activeModalWidget()) {
        // The list is captured by value because the caller's is gone when the timer fires. The
        // frame as context cancels the retry if it is destroyed first.
        QTimer::singleShot(kHandOverRetryMilliseconds, mainFrame.get(),
                           [this, files] { OpenHandedOverFiles(files); });
        return;
    }
    for (const QString& file : files)
        OpenFile(ToFileName(file));
    // Only for a minimized window: showNormal would also undo a maximized one.
    if (mainFrame->isMinimized())
        mainFrame->showNormal();
    mainFrame->raise();
    mainFrame->activateWindow();
}

// Returns a reference to the one stored function, so that InitInstance can install the dialog
// through it. It stays empty until then.
std::function<void(QWidget*)>& CKApp::AboutDialog() {
    static std::function<void(QWidget*)> dialog;
    return dialog;
}
