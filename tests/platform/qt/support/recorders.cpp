// The sound and message recorders.
#include "tests/platform/qt/support/recorders.h"

#include <algorithm>

// Installs itself and keeps the output it replaces, so nested recorders must end in reverse order.
SoundRecorder::SoundRecorder() : previous(SetSoundOutput(this)) {}

SoundRecorder::~SoundRecorder() {
    SetSoundOutput(previous);
}

BOOL SoundRecorder::PlayFile(const std::string& path) {
    played.push_back("file:" + path);
    return TRUE;
}

// An unknown name leaves no record; the FALSE lets MessageBeep fall back to Beep.
BOOL SoundRecorder::PlayThemeSound(const std::string& name) {
    if (std::find(themeSounds.begin(), themeSounds.end(), name) == themeSounds.end())
        return FALSE;
    played.push_back("theme:" + name);
    return TRUE;
}

void SoundRecorder::Beep() {
    played.push_back("beep");
}

MessageRecorder::MessageRecorder()
    : previous(SetMessagePresenter([this](const MessageBoxRequest& request) {
          // Answers OK at once, so no test waits for a user.
          shown.push_back(request);
          return int(IDOK);
      })) {}

MessageRecorder::~MessageRecorder() {
    // The installed presenter captures this and must not outlive the recorder.
    SetMessagePresenter(previous);
}
