// Sounds: sndPlaySound for a named sound or a sound file, and MessageBeep for the desktop's alert
// sounds, played through libcanberra. Nothing here runs a program or a shell.
//
// sndPlaySound accepts the name of an existing sound file (absolute, relative to the working
// directory, or starting with "~/") or a freedesktop sound-theme name such as "bell" or
// "dialog-warning" (letters, digits, '.', '-' and '_'). A missing file or any other text plays nothing
// and returns FALSE. Playback never blocks: SND_ASYNC, the only mode the program asks for, is how every
// sound plays.
#pragma once

#include "platform/core/types.h"

#include <string>

enum SoundFlags : UINT {
    SND_ASYNC = 0x0001,
};

// Where sounds go: the desktop's sound service by default; tests install a recorder.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Start playing and return at once; FALSE when the sound cannot be started.
    virtual BOOL PlayFile(const std::string& path) = 0;
    virtual BOOL PlayThemeSound(const std::string& name) = 0;
    // The plain beep of the window system, for when a theme sound cannot be played.
    virtual void Beep() = 0;
};

// Installs output (not owned; null restores the desktop's) and returns the one it replaces.
SoundOutput* SetSoundOutput(SoundOutput* output);

BOOL sndPlaySound(const char* sound, UINT flags);
// The alert sound of a message-box icon (MB_ICONASTERISK: the information sound), or the plain beep
// when the sound theme has none.
BOOL MessageBeep(UINT type);
