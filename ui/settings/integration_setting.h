// The window program's setting for the number of threads that integrate a run:
// "Integration"\"Threads" under the application key, an integer the user sets by hand.
#pragma once

// The setting's thread count, or 0 (every core) when it is missing, not an integer, or outside 1 to
// 256.
unsigned IntegrationThreadsSetting();
