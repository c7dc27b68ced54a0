// The main of the Qt test programs: an offscreen QApplication (unless the environment picks another
// platform), a registry file and runtime and settings folders of the run's own so that no test can
// reach the user's settings or another Kovi, and GoogleTest.
#pragma once

int RunQtTests(int argc, char** argv);
