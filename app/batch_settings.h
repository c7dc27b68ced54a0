// The batch mode's options applied to a simulation through the operations of the window's commands
// and dialogs: the random bodies as the random objects command installs them, the objects dialog's
// list values, the screen, drawing-mode, colour and timer dialogs' values.
#pragma once

#include <string>

struct BatchOptions;
class CKSimulation;

// Applies every setting the options give, in that order; returns the reason of a usage error that
// only the document can show (a fixed body beyond its count), empty when none. Nothing is applied
// after an error.
std::string ApplyBatchSettings(CKSimulation& simulation, const BatchOptions& options);
