// Installing random bodies in a simulation as the random-objects command does: the list becomes the
// initial and current bodies, and body i's markers in both views get the i-th colour drawn for the
// colour mode. The centre-of-mass marker keeps whatever colour it has.
#pragma once

#include "model/body_list.h"

class CKSimulation;

// What the random objects dialog gives its command: a fresh list of random bodies and the colour mode
// of their markers (model/color_mode.h).
struct CKRandomObjectsSettings {
    CKBodyList bodies;
    int colorMode;
};

void InstallRandomBodies(CKSimulation& simulation, const CKBodyList& list, int colorMode);
