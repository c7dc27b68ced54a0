// CKDrawMode: the drawing-mode values that the drawing-mode command exchanges with its dialog (leave
// trails, draw the centre of mass, fixed display, with the count of bodies that the fixed display can
// name), and the rule that turns a stored fixed index into the body or centre of mass that the
// display keeps in place.
//
// The simulation keeps leaveTrails in the markers of its colour tables and the other two as fields.
// A stored fixed index may name no body (the list shrank since); it is always read through
// EffectiveFixedIndex, which sends every such index except FixNone to the centre of mass.
//
// The drawing subtracts the reference point from every position it draws; it takes the point once
// per drawing pass, before any dot is drawn.
#pragma once

#include "model/vector.h"

#include <cstdint>
#include <optional>

class CKBodyList;

enum FixedDisplay : std::int32_t {
    FixNone = -1,
    FixCenterOfMass = -2,
};

struct CKDrawMode {
    bool leaveTrails = false;
    bool drawCenterOfMass = false;
    std::int32_t fixedIndex = FixNone; // a body index, FixNone or FixCenterOfMass
    std::uint32_t bodyCount = 0;       // the bodies the dialog lists; read, never applied
};

// For a stored fixed index f and n bodies: f when it names a body, FixNone for -1, otherwise
// FixCenterOfMass.
std::int32_t EffectiveFixedIndex(std::int32_t f, std::uint32_t n);

// The point that the fixed display keeps in place: the position of the fixed body, the centre of
// mass of the list, or none for FixNone.
std::optional<CKVector3> ReferencePoint(std::int32_t f, const CKBodyList& list);
