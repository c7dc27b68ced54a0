// The dialogs laid out wider in English.
#include "res/dialog_sizes.h"

#include "res/resource_ids.h"

namespace res {
namespace {

// The drawing mode's check boxes reach further right inside their frame.
constexpr ControlPlace kDrawModeEnglish[] = {
    {2, 11, 110}, // Draw centre of mass
    {3, 11, 80},  // Fixed display
};

// The random colour modes reach further right inside their group box.
constexpr ControlPlace kRandomObjectsEnglish[] = {
    {14, 16, 80}, // Random bright
    {15, 16, 80}, // Random dark
};

constexpr DialogSize kSizes[] = {
    {"en", IDD_DRAW_MODE, 152, kDrawModeEnglish},
    {"en", IDD_RANDOM_OBJECTS, 140, kRandomObjectsEnglish},
};

} // namespace

const DialogSize* FindDialogSize(std::string_view language, UINT dialog) {
    for (const DialogSize& size : kSizes)
        if (size.language == language && size.dialog == dialog)
            return &size;
    return nullptr;
}

} // namespace res
