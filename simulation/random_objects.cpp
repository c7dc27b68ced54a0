// Random bodies and their colours put in place as the random-objects command does.
#include "simulation/random_objects.h"

#include "model/color_mode.h"
#include "simulation/simulation.h"

void InstallRandomBodies(CKSimulation& simulation, const CKBodyList& list, int colorMode) {
    simulation.SetBodies(list);
    for (UINT i = 0; i < simulation.current.count; ++i) {
        const COLORREF color = ColorForMode(colorMode);
        simulation.leftColors.markers[i].color = color;
        simulation.rightColors.markers[i].color = color;
    }
}
