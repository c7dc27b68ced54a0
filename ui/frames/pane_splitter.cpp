// Equal panes in the document window's splitter.
#include "ui/frames/pane_splitter.h"

#include <algorithm>

CKPaneSplitter::CKPaneSplitter(int minimumWidth)
    : QSplitter(Qt::Horizontal), minimumPaneWidth(minimumWidth), barWidth(handleWidth()) {
    setChildrenCollapsible(false);
}

void CKPaneSplitter::EqualizePanes() {
    if (count() < 2)
        return;
    // One available pixel more than an even count goes to the bar: at width 805 with a 4 pixel
    // bar, 801 are available, so the bar becomes 5 and each pane gets 400.
    const int available = std::max(0, width() - barWidth);
    setHandleWidth(barWidth + (available & 1));
    const int left = std::max(minimumPaneWidth, available / 2);
    setSizes({left, std::max(0, width() - handleWidth() - left)});
}

void CKPaneSplitter::resizeEvent(QResizeEvent* event) {
    QSplitter::resizeEvent(event);
    EqualizePanes();
}
