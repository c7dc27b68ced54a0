// Fitting the world rectangle to the bodies: the smallest rectangle centred on the bodies' lateral
// extent for the viewing axis (seen from the fixed display's reference point, when there is one) that
// holds every body with a margin of a tenth of the extent on each side, at the views' aspect ratio.
// Random systems soon leave the default rectangle; a fitted one shows them.
#pragma once

class CKSimulation;

// Sets the world rectangle through CKScreen::SetWorld. Changes nothing with fewer than two bodies,
// when all bodies stand at one lateral point, or for an unknown viewing axis. The edges are kept
// within the range of world coordinates.
void FitWorldToBodies(CKSimulation& simulation);
