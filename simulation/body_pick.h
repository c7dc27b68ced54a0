// Picking a body with the pointer: the body whose dot, where it was last drawn in a view, stands
// nearest a pixel position, and what a user wants to know about it.
#pragma once

#include "display/screen.h"
#include "model/vector.h"

#include <cstddef>
#include <optional>

class CKSimulation;

// How far from a dot's centre, in pixels, a click still picks its body.
constexpr double kPickRadius = 6.0;

// The index of the body whose dot, as last drawn in the eye's view, has its centre nearest the real
// pixel position, if one lies within kPickRadius; the first of equally near ones. The centre of
// mass's marker is no body.
std::optional<std::size_t> DrawnBodyNear(const CKSimulation& simulation, Eye eye, const CKVector2& pixel);

struct CKBodyFacts {
    std::size_t number; // from 1
    double mass;
    CKVector3 position;
    CKVector3 velocity;
    double speed;
    double distanceFromCentre; // from the centre of mass of all bodies
};

// The facts of the current body at the index, which must be below the body count.
CKBodyFacts BodyFacts(const CKSimulation& simulation, std::size_t index);
