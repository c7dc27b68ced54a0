// CKRealRect: a persisted rectangle of doubles. Its fields are declared left, top, right, bottom but
// both stored forms keep the order left, top, bottom, right.
// WriteIntRect / ReadIntRect give the platform's integer RECT a text form of its own.
#pragma once

#include "model/value.h"

class CKRealRect final : public CKValue {
public:
    CKRealRect() = default;
    CKRealRect(double l, double t, double r, double b) : left(l), top(t), right(r), bottom(b) {}
    explicit CKRealRect(const RECT& r)
        : left(double(r.left)), top(double(r.top)), right(double(r.right)), bottom(double(r.bottom)) {}

    void ReadText(CKTextReader& reader) override;
    void Load(CArchive& archive) override;
    void WriteText(CKTextWriter& writer) const override;
    void Store(CArchive& archive) const override;

    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

// Children "Left", "Top", "Right", "Bottom", each written unsigned (the 32-bit pattern).
void WriteIntRect(CKTextWriter& writer, const RECT& rect);
// Four signed integers into left, top, right, bottom.
void ReadIntRect(CKTextReader& reader, RECT& rect);
