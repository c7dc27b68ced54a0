// The viewing mode in the registry, and its commands.
#include "ui/settings/stereo_mode_setting.h"

#include "res/resource_ids.h"
#include "ui/settings/registry_key.h"
#include "ui/settings/registry_names.h"

namespace {

// Connects menu commands, stereo modes and the stored mode name through one table.
// StereoModeOfCommand goes from a command to its mode, and StereoModeSetting accepts a stored mode
// only if the table has it. A mode added to the menu therefore needs a row here, both to be chosen
// and to be restored.
constexpr struct {
    UINT id;
    StereoMode mode;
} kModeCommands[] = {
    {res::ID_VIEW_STEREO_PARALLEL, StereoMode::Parallel},
    {res::ID_VIEW_STEREO_CROSS, StereoMode::Cross},
    {res::ID_VIEW_STEREO_ANAGLYPH, StereoMode::Anaglyph},
    {res::ID_VIEW_STEREO_HALF_SIDE_BY_SIDE, StereoMode::HalfSideBySide},
    {res::ID_VIEW_STEREO_HALF_OVER_UNDER, StereoMode::HalfOverUnder},
    {res::ID_VIEW_STEREO_DUBOIS, StereoMode::Dubois},
    {res::ID_VIEW_STEREO_PARALLEL_EYES, StereoMode::ParallelEyes},
};

} // namespace

StereoMode StereoModeSetting() {
    CKRegistryKey app;
    CKRegistryKey viewing;
    if (!app.OpenApplicationKey() || !viewing.Open(&app, RegistryNames::viewingKey))
        return StereoMode::Parallel;
    // Only a mode the window offers: a name of the batch mode's others reads as parallel.
    const std::optional<StereoMode> mode =
        StereoModeNamed(viewing.GetString(RegistryNames::stereoModeValue, ""));
    // A name that gives no mode leaves the optional empty. An empty optional equals none of the
    // modes, so the loop ends without a match and parallel is returned.
    for (const auto& command : kModeCommands)
        if (mode == command.mode)
            return command.mode;
    return StereoMode::Parallel;
}

// The mode is not compared with the table here; one without a row reads back as parallel.
bool SaveStereoModeSetting(StereoMode mode) {
    CKRegistryKey app;
    CKRegistryKey viewing;
    return app.OpenApplicationKey() && viewing.Create(&app, RegistryNames::viewingKey) &&
           viewing.SetString(RegistryNames::stereoModeValue, StereoModeName(mode));
}

// Returning nothing, and not a default mode, lets a caller tell a command of another kind from a
// choice of parallel.
std::optional<StereoMode> StereoModeOfCommand(UINT id) {
    for (const auto& command : kModeCommands)
        if (command.id == id)
            return command.mode;
    return std::nullopt;
}
