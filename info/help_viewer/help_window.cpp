/*
 * Shows one local help file and keeps the reader inside it. Open checks that the file can be read,
 * keeps its address in file_ and sets it as the browser's source; the browser then asks
 * loadResource for the page and for the pictures and style sheets it names, and Read applies the
 * limits to each. Clicked links go through Follow, which compares them with file_. Contents goes
 * back to file_, while Back and Forward use the browser's own history.
 */
#include "info/help_viewer/help_window.h"

#include <QAction>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <QToolBar>
#include <string>

#include "info/help_viewer/markup_limits.h"
#include "settings/whole_file.h"

namespace qw {

namespace {
constexpr int kWidth = 640;
constexpr int kHeight = 560;
constexpr int kNoteMargin = 4;

// The page shown in place of one that is not: `why` as plain text.
QString MessagePage(const QString& why) {
    // The whole sentence is escaped after the reason is filled in, so a "<" in the reason shows as
    // a character and cannot become markup.
    return QStringLiteral("<html><body><p>") +
           QStringLiteral("This help page is not shown: %1.").arg(why).toHtmlEscaped() +
           QStringLiteral("</p></body></html>");
}

// The picture shown in place of one that is not: a framed note saying so.
QImage RefusedPicture(const QFont& font) {
    const QString note = QStringLiteral("(picture not shown)");
    const QFontMetrics metrics(font);
    // The margin is added on both sides: a note 120 pixels wide and 16 high gives a picture of 128
    // by 24.
    const QSize size(metrics.horizontalAdvance(note) + 2 * kNoteMargin,
                     metrics.height() + 2 * kNoteMargin);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(Qt::darkGray);
    // An outline drawn with a one-pixel pen covers one pixel more than the rectangle's width and
    // height, so without the -1 the right and bottom edges would fall outside the picture.
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    painter.drawText(picture.rect(), Qt::AlignCenter, note);
    return picture;
}

}  // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {}

QVariant HelpBrowser::loadResource(int type, const QUrl& url) {
    const QUrl resolved = url.isRelative() ? source().resolved(url) : url;
    // The fragment is dropped so that two topics of one page share an entry. The type stays in the
    // key because the same file gives different values as a page, a style sheet or a picture.
    const auto key = qMakePair(type, resolved.adjusted(QUrl::RemoveFragment));
    const auto known = read_.constFind(key);
    if (known != read_.cend()) return *known;
    const QVariant value = Read(type, key.second);
    // Entries stay for the life of the browser, so a file changed on disk meanwhile is not read
    // again.
    read_.insert(key, value);
    return value;
}

QVariant HelpBrowser::Read(int type, const QUrl& url) {
    // Only files of this computer; anything from the network stays inert.
    if (!url.isLocalFile()) {
        if (type == QTextDocument::HtmlResource)
            return MessagePage(QStringLiteral("it is not on this computer"));
        if (type == QTextDocument::StyleSheetResource) return QString();
        return RefusedPicture(font());
    }
    // A type that is neither a page nor a style sheet falls under the picture limit, and is
    // treated as a picture in the rest of the function.
    const std::size_t limit = type == QTextDocument::HtmlResource         ? kLargestHelpFile
                              : type == QTextDocument::StyleSheetResource ? kLargestHelpStyleSheet
                                                                          : kLargestHelpPicture;
    std::string bytes;
    const Result read = ReadSmallRegularFile(url.toLocalFile(), limit, bytes);
    if (type == QTextDocument::HtmlResource) {
        if (!read) return MessagePage(QString::fromStdString(read.text()));
        const QString html = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
        if (const std::optional<QString> beyond = MarkupBeyondLimits(html))
            return MessagePage(*beyond);
        return html;
    }
    // A value in place of what is refused: given nothing, the document would open the file
    // itself.
    if (!read) {
        return type == QTextDocument::StyleSheetResource ? QVariant(QString())
                                                         : QVariant(RefusedPicture(font()));
    }
    // This constructor copies the bytes, which it must, as the local string ends with the
    // function. A picture is returned still encoded, and the document decodes it.
    const QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (type == QTextDocument::StyleSheetResource) return QString::fromUtf8(data);
    return data;
}

HelpWindow::HelpWindow() {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Quirkwall Help"));
    resize(kWidth, kHeight);

    browser_ = new HelpBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    // Links are followed here, and only within the help file.
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);
    setCentralWidget(browser_);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::Follow);

    QToolBar* bar = addToolBar(QStringLiteral("Navigation"));
    bar->setObjectName(QStringLiteral("HelpNavigation"));
    bar->setMovable(false);
    QAction* contents = bar->addAction(QStringLiteral("&Contents"));
    contents->setObjectName(QStringLiteral("HelpContents"));
    connect(contents, &QAction::triggered, this, [this] {
        // Until Open has succeeded file_ is empty and the button does nothing.
        if (!file_.isEmpty()) browser_->setSource(file_, QTextDocument::HtmlResource);
    });
    QAction* back = bar->addAction(QStringLiteral("&Back"));
    back->setObjectName(QStringLiteral("HelpBack"));
    // Starts disabled because the browser signals availability only once its history changes; the
    // connection below takes over from there.
    back->setEnabled(false);
    connect(back, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    QAction* forward = bar->addAction(QStringLiteral("&Forward"));
    forward->setObjectName(QStringLiteral("HelpForward"));
    forward->setEnabled(false);
    connect(forward, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
}

// The bytes read here serve only as a test; the browser reads the file again through loadResource.
// A page beyond the markup limits therefore still returns true and shows its message. On failure
// file_ and the page on show stay as they were.
bool HelpWindow::Open(const QString& path) {
    std::string bytes;
    if (!ReadSmallRegularFile(path, kLargestHelpFile, bytes)) return false;
    // The path is made absolute so that links resolved against the page can compare equal to file_
    // in Follow.
    file_ = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    // The file is HTML whatever its name ends in.
    browser_->setSource(file_, QTextDocument::HtmlResource);
    return true;
}

void HelpWindow::Follow(const QUrl& link) {
    const QUrl target = browser_->source().resolved(link);
    // A topic of the help file; any other address is not opened.
    if (target.adjusted(QUrl::RemoveFragment) != file_) return;
    browser_->setSource(target, QTextDocument::HtmlResource);
}

}  // namespace qw
