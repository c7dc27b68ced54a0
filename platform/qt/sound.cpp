// The sounds: deciding what a sound text names, and playing it with libcanberra.
#include "platform/qt/sound.h"

#include "platform/qt/message_box.h"

#include <alsa/asoundlib.h>
#include <canberra.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace {

// The sound library reports a missing or refused sound device on standard error, several lines for
// each sound; a sound that cannot play is no error of Kovi's, so those reports are dropped.
void DropSoundLibraryReport(const char*, int, const char*, int, const char*, ...) {}

// Plays through a single libcanberra context, opened by the first sound and destroyed with the
// object. Copying is deleted because two copies would destroy the same context.
class DesktopSound : public SoundOutput {
public:
    DesktopSound() = default;
    DesktopSound(const DesktopSound&) = delete;
    DesktopSound& operator=(const DesktopSound&) = delete;
    ~DesktopSound() override {
        if (context)
            ca_context_destroy(context);
    }
    BOOL PlayFile(const std::string& path) override {
        // The property list must end with nullptr, which is how libcanberra finds its end.
        return Context() &&
               ca_context_play(context, 0, CA_PROP_MEDIA_FILENAME, path.c_str(), nullptr) == CA_SUCCESS;
    }
    BOOL PlayThemeSound(const std::string& name) override {
        return Context() &&
               ca_context_play(context, 0, CA_PROP_EVENT_ID, name.c_str(), nullptr) == CA_SUCCESS;
    }
    void Beep() override {
        // QApplication::beep() needs a QApplication; with no application object, or a plainer one,
        // the cast gives null and the call does nothing.
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            QApplication::beep();
    }

private:
    bool Context() {
        if (context)
            return true;
        // Set before the context is created, so that reports made while it opens are dropped too.
        // ALSA's handler is process-wide, not tied to this context.
        snd_lib_error_set_handler(DropSoundLibraryReport);
        // A failure leaves the pointer null, so the next sound tries again.
        if (ca_context_create(&context) != CA_SUCCESS)
            context = nullptr;
        return context != nullptr;
    }
    ca_context* context = nullptr;
};

// Not owned: an installed output must outlive its use here or be replaced first.
SoundOutput* installed = nullptr;

SoundOutput& Output() {
    static DesktopSound desktop;
    return installed ? *installed : desktop;
}

// "dialog-warning" passes; "../bell" fails on its leading dot and "my sound" on the space.
bool IsThemeSoundName(const std::string& text) {
    return !text.empty() && text.front() != '.' && text.front() != '-' &&
           std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '.' || c == '-' || c == '_';
           });
}

// mid(1) drops just the tilde: with home /home/u, "~/a.oga" becomes "/home/u/a.oga". "~name/a.oga"
// stays as it is.
QString ExpandedPath(const std::string& text) {
    const QString path = QString::fromStdString(text);
    return path.startsWith(QStringLiteral("~/")) ? QDir::homePath() + path.mid(1) : path;
}

// The mask removes the other message-box bits, so a type with buttons but no icon gives "bell".
const char* ThemeSoundOf(UINT type) {
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND:
        return "dialog-error";
    case MB_ICONQUESTION:
        return "dialog-question";
    case MB_ICONEXCLAMATION:
        return "dialog-warning";
    case MB_ICONASTERISK:
        return "dialog-information";
    default:
        return "bell";
    }
}

} // namespace

SoundOutput* SetSoundOutput(SoundOutput* output) {
    return std::exchange(installed, output);
}

// A readable file wins over a theme sound: "bell" plays a file of that name in the working
// directory if there is one, and the theme's sound otherwise.
BOOL sndPlaySound(const char* sound, UINT /*flags: playback is always asynchronous*/) {
    if (!sound || !*sound)
        return FALSE;
    const std::string text = sound;
    const QFileInfo file(ExpandedPath(text));
    if (file.isFile() && file.isReadable())
        return Output().PlayFile(file.absoluteFilePath().toStdString());
    if (IsThemeSoundName(text))
        return Output().PlayThemeSound(text);
    return FALSE;
}

BOOL MessageBeep(UINT type) {
    if (!Output().PlayThemeSound(ThemeSoundOf(type)))
        Output().Beep();
    return TRUE;
}
