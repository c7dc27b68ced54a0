// The two views of a document window, off screen, as the batch mode draws them, and their picture:
// both views in one PNG file as the viewing mode shows them (the --png picture and each frame of
// --frames).
#pragma once

#include "display/stereo_picture.h"
#include "platform/core/offscreen_window.h"
#include "platform/core/png_writer.h"

#include <cstdint>
#include <string>

class CKSimulation;

struct BatchViews {
    // Views of the screen's view size, as a full repaint leaves them: the background, then one dot per
    // marker for each eye.
    explicit BatchViews(CKSimulation& simulation);
    COffscreenWindow left;
    COffscreenWindow right;
};

// Writes the picture of the two views as the viewing mode shows them in place of the file at path;
// throws CFileException.
void WriteViewsPicture(const BatchViews& views, StereoMode mode, const std::string& path,
                       PngCompression compression);

// "frame-00012.png": the name of the frame with that index in the folder of --frames.
std::string FrameName(std::uint64_t index);
