// Points drawn at random for the example clusters, from the program's own generator with a fixed
// seed, so that the documents come out the same on every machine (only arithmetic, no library
// functions that could round differently).
#pragma once

#include "model/vector.h"

#include <cstdint>
#include <vector>

// `count` points uniform in the ball of `radius` about the origin, none nearer than `spacing` to
// another (0: no such rule). Draws uniformly in the cube around the ball and draws again when a point
// falls outside it or too near an earlier one.
std::vector<CKVector3> SpreadInSphere(std::uint32_t seed, int count, double radius, double spacing);
