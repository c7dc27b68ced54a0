// The user's guide in a window of the program: the guide's Markdown rendered with its pictures, which
// its links name relative to it. Links to other places open in the desktop's browser.
#pragma once

#include <QWidget>

class QTextBrowser;

class CKGuideWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own over parent (closed with it), titled from the string table in the
    // interface language, which the title follows.
    CKGuideWindow(const QString& guideFile, QWidget* parent);

    QTextBrowser* Browser() const { return browser; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QTextBrowser* browser = nullptr;
};
