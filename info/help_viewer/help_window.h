// The window of the help viewer: the help file rendered as rich text, its links followed within
// the file, with buttons for the contents page and for going back and forward.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QTextBrowser>
#include <QUrl>
#include <QVariant>
#include <cstddef>

namespace qw {

// The largest help page read: the help file that ships is 12 KiB. Qt lays out a page of this
// size in well under a second whatever it holds, within the markup limits of
// info/help_viewer/markup_limits.h.
inline constexpr std::size_t kLargestHelpFile = 64 * 1024;
// The largest picture or style sheet a help page shows.
inline constexpr std::size_t kLargestHelpPicture = 1024 * 1024;
inline constexpr std::size_t kLargestHelpStyleSheet = 64 * 1024;

// A text browser that reads only what a help page may show: pages, pictures and style sheets
// from regular files of bounded size, a page only when its markup keeps within the limits, and
// nothing from the network. A page it will not show is replaced by a message saying why.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
  public:
    explicit HelpBrowser(QWidget* parent = nullptr);

    // What loading `url` as a page gives: the page's markup, or the message in its place.
    QVariant loadResource(int type, const QUrl& url) override;

  private:
    QVariant Read(int type, const QUrl& url);
    // Each address is read once, refusals too: a page may name the same picture many times.
    QHash<QPair<int, QUrl>, QVariant> read_;
};

class HelpWindow : public QMainWindow {
    Q_OBJECT
  public:
    HelpWindow();

    // Shows the help file at `path`; false when it cannot be read: not a regular file, or larger
    // than kLargestHelpFile.
    bool Open(const QString& path);
    QTextBrowser& browser() const { return *browser_; }

  private:
    void Follow(const QUrl& link);

    HelpBrowser* browser_ = nullptr;
    QUrl file_;
};

}  // namespace qw
