// Gives the system values that the program reads (platform/core/system.h) the desktop's: the size of
// the primary screen, and the window, button text, button face and button shadow colours of the
// application's palette. Run once at start-up, before the first document is constructed, since new
// documents take their default colours and screen size from these values.
#pragma once

void SetSystemValuesFromDesktop();
