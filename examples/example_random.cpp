// The examples' random points, from the program's own generator.
#include "examples/example_random.h"

#include "model/random.h"

namespace {

// A uniform number in (-1, 1) from one word of the generator.
double Uniform(CKRandom& random) {
    return (double(random.NextWord()) + 0.5) * (2.0 / 4294967296.0) - 1.0;
}

bool FarFromAll(const CKVector3& p, const std::vector<CKVector3>& points, double spacing) {
    for (const CKVector3& q : points)
        if ((p - q).LengthSquared() < spacing * spacing)
            return false;
    return true;
}

} // namespace

std::vector<CKVector3> SpreadInSphere(std::uint32_t seed, int count, double radius, double spacing) {
    CKRandom random(seed);
    std::vector<CKVector3> points;
    while (int(points.size()) < count) {
        const double x = Uniform(random);
        const double y = Uniform(random);
        const double z = Uniform(random);
        const CKVector3 p = CKVector3(x, y, z) * radius;
        if (x * x + y * y + z * z < 1.0 && FarFromAll(p, points, spacing))
            points.push_back(p);
    }
    return points;
}
