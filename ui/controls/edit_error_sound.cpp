// The edit error sound from the profile.
#include "ui/controls/edit_error_sound.h"

#include "platform/qt/message_box.h"
#include "platform/qt/profile.h"
#include "platform/qt/sound.h"
#include "ui/settings/registry_names.h"

// Plays the user's chosen sound, or the beep when the entry is empty. A failed sndPlaySound is
// returned as it is, without falling back to the beep.
bool PlayEditErrorSound(const char* entry) {
    const std::string sound = GetProfileString(RegistryNames::soundsSection, entry, nullptr);
    if (!sound.empty())
        return sndPlaySound(sound.c_str(), SND_ASYNC);
    return MessageBeep(MB_ICONASTERISK);
}
