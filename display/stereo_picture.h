// The ways of showing a document's stereo pair, and the pictures they make from the two eyes' views.
// The window program and the batch mode both compose their pictures here, so that what a window
// shows and what the batch mode writes are the same pixels.
//
// Parallel shows the left eye's view on the left and the right eye's on the right; cross swaps them
// (right eye's view on the left), for crossed-eye viewing. Anaglyph shows one picture the size of one
// view for red–cyan glasses, red over the left eye: each pixel's red is the luminance of the left
// view's pixel, its green and blue the luminance of the right view's pixel.
//
// The formats of 3-D screens and of colour anaglyphs draw both views at the picture's size too and
// compose one picture from them (composed_picture.h): half side by side and half over under squeeze
// each view to half the width or height, left eye on the left or on top; dubois is a red–cyan
// anaglyph that keeps the colours. Parallel at the eyes' width is parallel viewing with the views
// sized from the screen's physical size, so it is a window's mode only.
#pragma once

#include "platform/core/device_context.h"
#include "platform/core/types.h"

#include <optional>
#include <string_view>

enum class StereoMode { Parallel, Cross, Anaglyph, HalfSideBySide, HalfOverUnder, Dubois, ParallelEyes };

// The mode's name in the settings and on the command line: "parallel", "cross", "anaglyph",
// "half-side-by-side", "half-over-under", "dubois", "parallel-eyes".
const char* StereoModeName(StereoMode mode);
// The mode of that name (exactly as StereoModeName spells it); nothing for any other text.
std::optional<StereoMode> StereoModeNamed(std::string_view name);

// Writes the anaglyph of `area` (clipped to `out`) into `out`. Pixels outside a view count as black,
// so views of a different size from `out` (while a window is being resized) never read out of range.
void ComposeAnaglyph(const CPixelImage& left, const CPixelImage& right, const RECT& area, CPixelImage& out);

// The whole picture of the mode from two views of one size W x H (the left view's size counts): the
// two views side by side (2W x H) for parallel, cross and parallel at the eyes' width, one W x H
// picture for the composed modes.
CPixelImage StereoPicture(const CPixelImage& left, const CPixelImage& right, StereoMode mode);
