// Random vectors, masses and bodies drawn from the program's generator (TheRandom()), and, in
// random_bodies.cpp, the CKBodyList constructor that fills a list with random bodies.
//
// The scales are the standard deviations of the normal draws: each component of a position or
// velocity is one deviate times its scale, the mass the absolute value of one deviate times its
// scale. A drawn position or velocity with a component out of range is rejected as a whole and
// stays (0, 0, 0). A negative scale draws the same spread as its absolute value, since a deviate's
// sign is as likely one way as the other.
#pragma once

#include "model/body.h"

// The scales that the random objects dialog accepts: a mass scale as a mass, the position and velocity
// scales as a component.
constexpr CKRange<double> kMassScaleRange = kMassRange;
constexpr CKRange<double> kPositionScaleRange = kComponentRange;
constexpr CKRange<double> kVelocityScaleRange = kComponentRange;

// Three deviates, the first for z, then y, then x, times scale.
CKVector3 RandomVector(double scale);
// |deviate · scale|
CKReal RandomMass(double scale);
// Mass, then position, then velocity, drawn in that order; density 1.
CKBody RandomBody(double massScale, double positionScale, double velocityScale);
