// Installing random bodies in a simulation as the random-objects command does: the list becomes the
// initial and current bodies, and body i's markers in both views get the i-th colour drawn for the
// colour mode. The centre-of-mass marker keeps whatever colour it has.
#pragma once

class CKBodyList;
class CKSimulation;

void InstallRandomBodies(CKSimulation& simulation, const CKBodyList& list, int colorMode);
