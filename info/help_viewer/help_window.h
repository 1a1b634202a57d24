// The window of the help viewer: the help file rendered as rich text, its links followed within
// the file, with buttons for the contents page and for going back and forward.
#pragma once

#include <QMainWindow>
#include <QTextBrowser>
#include <QUrl>

namespace qw {

class HelpWindow : public QMainWindow {
    Q_OBJECT
  public:
    HelpWindow();

    // Shows the help file at `path`; false when it cannot be read.
    bool Open(const QString& path);
    QTextBrowser& browser() const { return *browser_; }

  private:
    void Follow(const QUrl& link);

    QTextBrowser* browser_ = nullptr;
    QUrl file_;
};

}  // namespace qw
