// The viewing mode of every document window, chosen in the viewing-mode pop-up of the view menu and
// kept per user as "Viewing"\"Stereo Mode" under the application key, by its name ("parallel",
// "cross", "anaglyph"); a missing value, or one that names no mode, reads as parallel.
#pragma once

#include "display/stereo_picture.h"
#include "platform/core/types.h"

#include <optional>

StereoMode StereoModeSetting();
// false when the setting could not be written.
bool SaveStereoModeSetting(StereoMode mode);

// The mode that a command of the pop-up chooses; nothing for any other command.
std::optional<StereoMode> StereoModeOfCommand(UINT id);
