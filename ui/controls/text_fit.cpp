// Narrowing or cutting a text to a width.
#include "ui/controls/text_fit.h"

// Chooses between drawing a text whole, narrowed or cut: in 100 pixels, a 140-pixel text is scaled
// to about 0.71, a 150-pixel one is cut.
TextFit FitText(const QFontMetrics& metrics, const QString& text, int flags, int available) {
    const int needed = metrics.size(flags, text).width();
    if (needed <= available)
        return {1.0, text};
    if (needed * kMinTextCompression <= available)
        return {double(available) / needed, text};
    return {1.0, metrics.elidedText(text, Qt::ElideRight, available, flags)};
}
