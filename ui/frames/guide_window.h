// The user's guide in a window of the program: the guide's Markdown rendered with its pictures, which
// its links name relative to it. Each heading is named as the guide's links to its sections name it
// (GitHub's way: "Viewing the stereo pair" is #viewing-the-stereo-pair), so those links scroll there;
// other links open in the desktop's programs.
#pragma once

#include <QWidget>

class QTextBrowser;
class QUrl;

class CKGuideWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own over parent (closed with it), titled from the string table in the
    // interface language, which the title follows.
    CKGuideWindow(const QString& guideFile, QWidget* parent);

    QTextBrowser* Browser() const { return browser; }
    // What clicking the link does.
    void Follow(const QUrl& link);

protected:
    void changeEvent(QEvent* event) override;

private:
    QTextBrowser* browser = nullptr;
};
