// The pictures of the tool bar buttons (16 x 15 pixels), one per command that has a button.
#pragma once

#include "res/pictures.h"

namespace res {

extern const Picture kNewButton;           // a blank page with a folded corner
extern const Picture kOpenButton;          // an opened folder
extern const Picture kSaveButton;          // a floppy disk
extern const Picture kStartButton;         // a play triangle
extern const Picture kPauseButton;         // two bars
extern const Picture kResetButton;         // a circular arrow
extern const Picture kObjectsButton;       // three bodies
extern const Picture kRandomObjectsButton; // a die with coloured pips
extern const Picture kScreenButton;        // a monitor showing two bodies
extern const Picture kTimerButton;         // a clock
extern const Picture kColorsButton;        // an artist's palette
extern const Picture kDrawModeButton;      // a body leaving a trail of dots
extern const Picture kAboutButton;         // a question mark

} // namespace res
