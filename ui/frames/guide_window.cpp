// The guide window.
#include "ui/frames/guide_window.h"

#include "res/resource_ids.h"
#include "ui/settings/resource_text.h"

#include <QDesktopServices>
#include <QEvent>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include <map>

namespace {

// The name GitHub gives a heading: lower case, without punctuation other than '-' and '_', and
// with '-' for each space.
QString HeadingName(const QString& heading) {
    QString name;
    for (const QChar c : heading.toLower()) {
        if (c.isLetterOrNumber() || c == '-' || c == '_')
            name += c;
        else if (c == ' ')
            name += '-';
    }
    return name;
}

// A heading of the same name as an earlier one gets "-1", "-2", ... as on GitHub.
void NameHeadings(QTextDocument& document) {
    std::map<QString, int> seen;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0)
            continue;
        QString name = HeadingName(block.text());
        if (const int earlier = seen[name]++)
            name += '-' + QString::number(earlier);
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setAnchor(true);
        format.setAnchorNames({name});
        cursor.mergeCharFormat(format);
    }
}

} // namespace

CKGuideWindow::CKGuideWindow(const QString& guideFile, QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(StringText(res::IDS_GUIDE_TITLE));
    browser = new QTextBrowser(this);
    browser->setOpenLinks(false);
    connect(browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { Follow(link); });
    browser->setSource(QUrl::fromLocalFile(guideFile), QTextDocument::MarkdownResource);
    NameHeadings(*browser->document());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    resize(900, 700);
}

void CKGuideWindow::Follow(const QUrl& link) {
    if (link.isRelative() && link.path().isEmpty() && link.hasFragment())
        browser->scrollToAnchor(link.fragment());
    else
        QDesktopServices::openUrl(browser->source().resolved(link));
}

void CKGuideWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(StringText(res::IDS_GUIDE_TITLE));
}
