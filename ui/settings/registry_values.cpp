// Point and rectangle sub-keys.
#include "ui/settings/registry_values.h"

#include "ui/settings/registry_key.h"
#include "ui/settings/registry_names.h"

using namespace RegistryNames;

// Stores integers, points and rectangles on top of CKRegistryKey. A point or rectangle is a
// sub-key with one integer per component, so its parts are read and written separately and can be
// partly present. The getters open the sub-key without creating it, while the setters create it
// when needed.
bool SetInt(const CKRegistryKey& key, const char* name, LONG value) {
    return key.SetValue(name, REG_DWORD, &value, sizeof value);
}

POINT GetPoint(const CKRegistryKey& key, const char* name, const POINT& defaultPoint) {
    CKRegistryKey sub;
    if (!sub.Open(&key, name))
        return defaultPoint;
    // Each component has its own default: with only X stored as 10 and a default of (3, 4), the
    // result is (10, 4).
    return POINT{sub.GetInt(pointX, defaultPoint.x), sub.GetInt(pointY, defaultPoint.y)};
}

bool SetPoint(const CKRegistryKey& key, const char* name, const POINT& point) {
    CKRegistryKey sub;
    // The writes stop at the first failure, so Y keeps its earlier value when X cannot be written.
    return sub.Create(&key, name) && SetInt(sub, pointX, point.x) && SetInt(sub, pointY, point.y);
}

RECT GetRect(const CKRegistryKey& key, const char* name, const RECT& defaultRect) {
    CKRegistryKey sub;
    if (!sub.Open(&key, name))
        return defaultRect;
    // Left without initial values because all four members are assigned below, each from the
    // registry or from its default.
    RECT rect;
    rect.right = sub.GetInt(rectRight, defaultRect.right);
    rect.top = sub.GetInt(rectTop, defaultRect.top);
    rect.left = sub.GetInt(rectLeft, defaultRect.left);
    rect.bottom = sub.GetInt(rectBottom, defaultRect.bottom);
    return rect;
}

bool SetRect(const CKRegistryKey& key, const char* name, const RECT& rect) {
    CKRegistryKey sub;
    // A failure partway leaves a mixture: if Top fails, Left is already new while Right and Bottom
    // are still the earlier ones.
    return sub.Create(&key, name) && SetInt(sub, rectLeft, rect.left) && SetInt(sub, rectTop, rect.top) &&
           SetInt(sub, rectRight, rect.right) && SetInt(sub, rectBottom, rect.bottom);
}
