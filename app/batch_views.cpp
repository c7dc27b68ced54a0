// The off-screen views of a batch run, their picture and the names of the frames.
#include "app/batch_views.h"

#include "platform/core/device_context.h"
#include "platform/core/exceptions.h"
#include "platform/core/file.h"
#include "platform/core/png_writer.h"
#include "simulation/simulation.h"

#include <cstdio>

namespace {

int ViewWidth(const CKSimulation& simulation) {
    return int(simulation.screen.viewRect.right - simulation.screen.viewRect.left);
}

int ViewHeight(const CKSimulation& simulation) {
    return int(simulation.screen.viewRect.bottom - simulation.screen.viewRect.top);
}

} // namespace

// Both windows are built with the background before either eye is drawn, since each device context
// draws into its window's image.
BatchViews::BatchViews(CKSimulation& simulation)
    : left(ViewWidth(simulation), ViewHeight(simulation), simulation.leftColors.background),
      right(ViewWidth(simulation), ViewHeight(simulation), simulation.leftColors.background) {
    CImageDC leftDc(left.Image(), &left);
    simulation.DrawAll(leftDc, Eye::Left);
    CImageDC rightDc(right.Image(), &right);
    simulation.DrawAll(rightDc, Eye::Right);
}

void WriteViewsPicture(const BatchViews& views, StereoMode mode, const std::string& path,
                       PngCompression compression) {
    // The picture is encoded in full before the file is opened, so a failure in encoding leaves
    // the path untouched. Commit comes last, once all the bytes are written.
    const auto png = EncodePng(StereoPicture(views.left.Image(), views.right.Image(), mode), compression);
    CSaveFile file;
    if (!file.Open(path))
        throw CFileException(file.ErrorText());
    file.Write(png.data(), png.size());
    file.Commit();
}

// Five digits is a minimum, not a limit: index 100000 gives frame-100000.png, so names sort in
// frame order only up to 99999. The longest 64-bit index has 20 digits and needs 31 characters
// with the terminator, which fits the buffer.
std::string FrameName(std::uint64_t index) {
    char name[40];
    std::snprintf(name, sizeof name, "frame-%05llu.png", static_cast<unsigned long long>(index));
    return name;
}
