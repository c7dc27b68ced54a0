// The splitter of a document window: two panes side by side that it keeps equal whenever its size
// changes. Each pane gets half of the width that the splitter bar leaves, at least
// CKChildFrame::kMinimumPaneWidth; the bar is one pixel wider when that width is odd, so that both
// panes, which share one screen of the document, are always exactly as wide as each other.
#pragma once

#include <QSplitter>

class CKPaneSplitter : public QSplitter {
    Q_OBJECT
public:
    explicit CKPaneSplitter(int minimumPaneWidth);

    // Makes the two panes equal halves again (after they changed places, say).
    void EqualizePanes();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    const int minimumPaneWidth;
    const int barWidth;
};
