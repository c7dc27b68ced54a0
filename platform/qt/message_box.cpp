// AfxMessageBox: the style's buttons and icon on a QMessageBox, or the installed presenter.
#include "platform/qt/message_box.h"

#include "platform/qt/translated_text.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>

#include <cstring>
#include <functional>
#include <new>
#include <utility>

#include <unistd.h>

namespace {

QMessageBox::Icon IconOf(UINT style) {
    switch (style & MB_ICONMASK) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons ButtonsOf(UINT style) {
    switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_YESNOCANCEL:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO:
        return QMessageBox::Yes | QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

// Closing a box through its Cancel button gives IDCANCEL; a value not listed here counts as OK.
int ResultOf(int button) {
    switch (button) {
    case QMessageBox::Cancel:
        return IDCANCEL;
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    default:
        return IDOK;
    }
}

int ShowMessageBox(const MessageBoxRequest& request) {
    // The box is modal to the active window, or has no parent when none is active.
    QMessageBox box(IconOf(request.style), QApplication::applicationDisplayName(),
                    QString::fromStdString(request.text), ButtonsOf(request.style),
                    QApplication::activeWindow());
    return ResultOf(box.exec());
}

MessagePresenter& Presenter() {
    static MessagePresenter presenter;
    return presenter;
}

} // namespace

MessagePresenter SetMessagePresenter(MessagePresenter presenter) {
    return std::exchange(Presenter(), std::move(presenter));
}

int AfxMessageBox(const std::string& text, UINT style) {
    // MB_OK is 0, so the type is compared after masking, not tested as a bit. A plain MB_OK
    // becomes 0x30 and MB_YESNO (0x04) becomes 0x24; a presenter sees the completed style too.
    if ((style & MB_ICONMASK) == 0)
        style |= (style & MB_TYPEMASK) == MB_OK || (style & MB_TYPEMASK) == MB_OKCANCEL ? MB_ICONEXCLAMATION
                                                                                        : MB_ICONQUESTION;
    const MessageBoxRequest request{text, style};
    return Presenter() ? Presenter()(request) : ShowMessageBox(request);
}

namespace {

// Enough for the event loop, the box's pixels and what the window system asks for while it shows.
constexpr std::size_t kReserveBytes = std::size_t(8) << 20;

// Gives null instead of throwing when the memory is not there, since Show calls it while memory
// may still be short.
std::unique_ptr<char[]> TakeReserve() noexcept {
    std::unique_ptr<char[]> reserve(new (std::nothrow) char[kReserveBytes]);
    if (reserve)
        std::memset(reserve.get(), 1, kReserveBytes); // the pages are the process's only once touched
    return reserve;
}

// Runs its action whenever the interface language changes for the object it watches.
class LanguageWatcher : public QObject {
public:
    explicit LanguageWatcher(std::function<void()> onChange) : action(std::move(onChange)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LanguageChange)
            action();
        // The base class lets the event pass, so the box still handles the language change itself.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> action;
};

} // namespace

// Members are destroyed in reverse order: the box goes before the watcher that filters its events.
struct CPreparedMessage::Parts {
    MessageBoxRequest request;
    std::unique_ptr<LanguageWatcher> watcher;
    std::unique_ptr<QMessageBox> box;
    std::unique_ptr<char[]> reserve;
    bool showing = false;
};

// The language watcher keeps both pointers, so context and text must live as long as this object;
// string literals do. The style is used as given, without the default icon AfxMessageBox adds.
CPreparedMessage::CPreparedMessage(const char* context, const char* text, UINT style)
    : parts(std::make_unique<Parts>()) {
    parts->request = {TranslatedText(context, text), style};
    // Widgets need a QApplication. Without one no box is made, and only a presenter can receive
    // the message.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        parts->box =
            std::make_unique<QMessageBox>(IconOf(style), QApplication::applicationDisplayName(),
                                          QString::fromStdString(parts->request.text), ButtonsOf(style));
        // Drawn once off the screen, so that its style, icon and glyphs are made and cached now.
        parts->box->grab();
        // The action refers to the Parts on the heap, whose address stays fixed and which owns the
        // watcher, so the reference holds as long as the action can run.
        Parts& made = *parts;
        made.watcher = std::make_unique<LanguageWatcher>([&made, context, text] {
            made.request.text = TranslatedText(context, text);
            made.box->setText(QString::fromStdString(made.request.text));
            made.box->grab();
        });
        made.box->installEventFilter(made.watcher.get());
    }
    // Taken last, after the box has made its own allocations.
    parts->reserve = TakeReserve();
}

// Defined here because the unique_ptr needs the complete Parts to delete it.
CPreparedMessage::~CPreparedMessage() = default;

void CPreparedMessage::Show() noexcept {
    // The box runs an event loop, in which memory can run out again and lead back here; that
    // nested call returns at once.
    if (parts->showing)
        return;
    parts->showing = true;
    // Has to come before the presenter or the box runs, as both may allocate.
    parts->reserve.reset();
    try {
        if (Presenter())
            Presenter()(parts->request);
        else if (parts->box)
            parts->box->exec();
    } catch (...) {
        // Not even the prepared box could be shown: the console has the message at least.
        const std::string& text = parts->request.text;
        // Plain write calls need no heap memory or stream buffer. Their results are ignored, as
        // there is nowhere left to report a failure.
        [[maybe_unused]] ssize_t written = ::write(STDERR_FILENO, "kovi: ", 6);
        written = ::write(STDERR_FILENO, text.data(), text.size());
        written = ::write(STDERR_FILENO, "\n", 1);
    }
    // May come back null if memory is still short; a later Show then runs without a reserve but
    // tries again to take one.
    parts->reserve = TakeReserve();
    parts->showing = false;
}
