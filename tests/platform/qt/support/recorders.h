// Stand-ins that record instead of making noise or blocking: the sounds played and the message
// boxes shown while a recorder exists.
#pragma once

#include "platform/qt/message_box.h"
#include "platform/qt/sound.h"

#include <string>
#include <vector>

class SoundRecorder : public SoundOutput {
public:
    SoundRecorder();
    ~SoundRecorder() override;
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;

    BOOL PlayFile(const std::string& path) override;
    BOOL PlayThemeSound(const std::string& name) override;
    void Beep() override;

    // "file:<path>", "theme:<name>" or "beep", in the order played.
    std::vector<std::string> played;
    // Which theme sounds exist.
    std::vector<std::string> themeSounds{"bell", "dialog-information", "dialog-warning"};

private:
    SoundOutput* previous;
};

class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    std::vector<MessageBoxRequest> shown;

private:
    MessagePresenter previous;
};
