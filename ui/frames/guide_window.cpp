// The guide window.
#include "ui/frames/guide_window.h"

#include "res/resource_ids.h"
#include "ui/settings/resource_text.h"

#include <QEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

CKGuideWindow::CKGuideWindow(const QString& guideFile, QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(StringText(res::IDS_GUIDE_TITLE));
    browser = new QTextBrowser(this);
    browser->setOpenExternalLinks(true);
    browser->setSource(QUrl::fromLocalFile(guideFile), QTextDocument::MarkdownResource);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    resize(900, 700);
}

void CKGuideWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(StringText(res::IDS_GUIDE_TITLE));
}
