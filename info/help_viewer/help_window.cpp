/*
 * Shows one local HTML help file in a text browser and keeps navigation inside it. Open records
 * the file's address in file_, which the Contents action returns to and Follow checks link targets
 * against. Back and Forward rely on the browser's own history.
 */
#include "info/help_viewer/help_window.h"

#include <QAction>
#include <QFileInfo>
#include <QToolBar>

namespace qw {

namespace {
constexpr int kWidth = 640;
constexpr int kHeight = 560;
}  // namespace

HelpWindow::HelpWindow() {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Quirkwall Help"));
    resize(kWidth, kHeight);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    // Links are followed here, and only within the help file.
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);
    setCentralWidget(browser_);
    // With the browser's own link opening switched off, a click just emits this signal, and Follow
    // decides what happens.
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::Follow);

    QToolBar* bar = addToolBar(QStringLiteral("Navigation"));
    bar->setObjectName(QStringLiteral("HelpNavigation"));
    bar->setMovable(false);
    QAction* contents = bar->addAction(QStringLiteral("&Contents"));
    contents->setObjectName(QStringLiteral("HelpContents"));
    connect(contents, &QAction::triggered, this, [this] {
        // file_ stays empty until Open has succeeded, and until then Contents does nothing.
        if (!file_.isEmpty()) browser_->setSource(file_, QTextDocument::HtmlResource);
    });
    QAction* back = bar->addAction(QStringLiteral("&Back"));
    back->setObjectName(QStringLiteral("HelpBack"));
    // There is no history yet; the browser's signal enables the button once there is a page to go
    // back to.
    back->setEnabled(false);
    connect(back, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    QAction* forward = bar->addAction(QStringLiteral("&Forward"));
    forward->setObjectName(QStringLiteral("HelpForward"));
    forward->setEnabled(false);
    connect(forward, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
}

bool HelpWindow::Open(const QString& path) {
    const QFileInfo info(path);
    // Checked before anything changes, so a failed call leaves the current page and file_ as they
    // were. A directory is refused too.
    if (!info.isFile() || !info.isReadable()) return false;
    // The absolute path makes the address independent of the working directory and comparable with
    // resolved links in Follow.
    file_ = QUrl::fromLocalFile(info.absoluteFilePath());
    // The file is HTML whatever its name ends in.
    browser_->setSource(file_, QTextDocument::HtmlResource);
    return true;
}

void HelpWindow::Follow(const QUrl& link) {
    // A bare fragment such as "#topic" resolves to the current page's address plus that fragment,
    // which equals file_ again once the fragment is removed.
    const QUrl target = browser_->source().resolved(link);
    // A topic of the help file; any other address is not opened.
    if (target.adjusted(QUrl::RemoveFragment) != file_) return;
    browser_->setSource(target, QTextDocument::HtmlResource);
}

}  // namespace qw
