// The main frame's status bar: the message pane, which shows the idle text "ﾚﾃﾞｨ" and, while a
// menu item or tool bar button is under the pointer, that command's prompt (nothing for a command
// without one, until the menu closes); then one pane per
// indicator (CAP, NUM, SCRL), which shows its text while its lock key is on. The indicators are
// brought up to date by every key press and release in the application and whenever it is
// activated. The idle text follows the interface language.
#pragma once

#include "platform/core/types.h"

#include <QStatusBar>

#include <span>
#include <vector>

class QLabel;

class CKStatusBar : public QStatusBar {
    Q_OBJECT
public:
    // indicators: string ids; ID_SEPARATOR (0) stands for the message pane.
    CKStatusBar(std::span<const UINT> indicators, QWidget* parent);
    ~CKStatusBar() override;

    void UpdateIndicators();
    // Puts a pane of another part of the frame (the readouts) between the message pane and the
    // indicators, as the index-th of those panes.
    void InsertPane(int index, QWidget* pane);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Indicator {
        UINT id;
        QLabel* label;
    };
    QLabel* messagePane = nullptr;
    std::vector<Indicator> indicators;
};
