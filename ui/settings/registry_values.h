// Points and rectangles in the registry: each is a sub-key named like the value, holding the integers
// "X" and "Y", or "Left", "Top", "Right" and "Bottom". The functions open and close the sub-key
// themselves; key is already open.
#pragma once

#include "platform/core/types.h"

class CKRegistryKey;

// The default, component by component, for what is missing; the default when there is no sub-key.
POINT GetPoint(const CKRegistryKey& key, const char* name, const POINT& defaultPoint);
// Creates the sub-key and writes X, then Y; true when both are written.
bool SetPoint(const CKRegistryKey& key, const char* name, const POINT& point);
RECT GetRect(const CKRegistryKey& key, const char* name, const RECT& defaultRect);
// Creates the sub-key and writes Left, Top, Right, Bottom, stopping at the first failure.
bool SetRect(const CKRegistryKey& key, const char* name, const RECT& rect);

// An integer written as REG_DWORD of 4 bytes.
bool SetInt(const CKRegistryKey& key, const char* name, LONG value);
