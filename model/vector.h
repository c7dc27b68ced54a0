// CKVector2 and CKVector3: persisted 2- and 3-vectors of doubles with the arithmetic the model uses.
// kVectorLimit and IsInRange guard every change of a body's position or velocity.
#pragma once

#include "model/real.h"
#include "model/value_range.h"

constexpr double kVectorLimit = 999999.99999;
// The range of each component of a position or velocity.
constexpr CKRange<double> kComponentRange{-kVectorLimit, kVectorLimit};

class CKVector2 final : public CKValue {
public:
    CKVector2() = default;
    CKVector2(double x_, double y_) : x(x_), y(y_) {}

    void ReadText(CKTextReader& reader) override;
    void Load(CArchive& archive) override;
    void WriteText(CKTextWriter& writer) const override;
    void Store(CArchive& archive) const override;

    friend CKVector2 operator+(const CKVector2& a, const CKVector2& b) { return {a.x + b.x, a.y + b.y}; }
    friend CKVector2 operator-(const CKVector2& a, const CKVector2& b) { return {a.x - b.x, a.y - b.y}; }
    // Componentwise product.
    friend CKVector2 operator*(const CKVector2& a, const CKVector2& b) { return {a.x * b.x, a.y * b.y}; }

    double x = 0.0;
    double y = 0.0;
};

class CKVector3 final : public CKValue {
public:
    CKVector3() = default;
    CKVector3(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}

    void ReadText(CKTextReader& reader) override;
    void Load(CArchive& archive) override;
    void WriteText(CKTextWriter& writer) const override;
    void Store(CArchive& archive) const override;

    void Set(double x_, double y_, double z_) {
        x = x_;
        y = y_;
        z = z_;
    }

    CKVector3& operator-=(const CKVector3& b) {
        x -= b.x;
        y -= b.y;
        z -= b.z;
        return *this;
    }
    CKVector3& operator+=(const CKVector3& b) {
        x += b.x;
        y += b.y;
        z += b.z;
        return *this;
    }
    CKVector3& operator*=(double s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    CKVector3& operator*=(const CKReal& r) { return *this *= r.value; }
    // Guarded division: by 0 or NaN, each component becomes +1e100 (if >= 0 or NaN) or -1e100.
    CKVector3& operator/=(const CKReal& r);

    friend CKVector3 operator-(CKVector3 a, const CKVector3& b) { return a -= b; }
    friend CKVector3 operator+(CKVector3 a, const CKVector3& b) { return a += b; }
    friend CKVector3 operator*(CKVector3 a, double s) { return a *= s; }
    friend CKVector3 operator*(CKVector3 a, const CKReal& r) { return a *= r; }
    friend CKVector3 operator/(CKVector3 a, const CKReal& r) { return a /= r; }

    double LengthSquared() const { return x * x + y * y + z * z; }
    double Length() const;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// true when every component lies in [-kVectorLimit, kVectorLimit]; NaN and infinities fail.
inline bool IsInRange(const CKVector3& v) {
    return kComponentRange.Contains(v.x) && kComponentRange.Contains(v.y) && kComponentRange.Contains(v.z);
}
