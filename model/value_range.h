// CKRange: the closed interval of values that a setting accepts. Each limit of the program is one
// CKRange defined beside the value it limits, and every check of that value (the model's setters, the
// dialogs' data exchange, the batch mode's options) reads its bounds from it.
#pragma once

template <typename T> struct CKRange {
    T min;
    T max;
    // NaN lies in no range.
    constexpr bool Contains(T value) const { return min <= value && value <= max; }
};
