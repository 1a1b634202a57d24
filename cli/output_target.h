// Where quirkwall-make writes one output: standard output, a FIFO or a character device written
// in place as a stream, or a new or regular file replaced through QSaveFile once every byte of it
// is written. Every write is checked to its last byte.
#pragma once

#include <QIODevice>
#include <QSaveFile>
#include <QString>
#include <memory>
#include <optional>
#include <variant>

namespace qw::cli {

// Passes every byte on to a file descriptor, retrying short writes, and keeps the first failure
// in the system's words (strerror). After a failure it takes what it is given without writing
// it, so that the encoder in front of it (libpng, the PDF and SVG writers) ends quietly instead
// of printing its own message; the caller asks failure() when it is done, or between pages to
// stop early.
class CheckedOutput final : public QIODevice {
  public:
    explicit CheckedOutput(int fd);

    bool isSequential() const override { return true; }
    const std::optional<QString>& failure() const { return failure_; }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

  private:
    int fd_;
    std::optional<QString> failure_;
};

class OutputTarget {
  public:
    // Opens the output `name`; the names of standard output (IsStandardOutput) are the
    // descriptor `standardOutput`. A FIFO or a character device is opened in place (a FIFO waits
    // for its reader); a new name or a regular file is written to a temporary file beside it;
    // anything else (a directory, a socket, a block device) is refused. A failure is the message to
    // show, naming the output.
    static std::variant<std::unique_ptr<OutputTarget>, QString> Open(const QString& name,
                                                                     int standardOutput);
    ~OutputTarget();

    QIODevice& device() { return *output_; }
    const std::optional<QString>& failure() const { return output_->failure(); }
    // Once everything is written: puts a file in place of the old one, or says why nothing was
    // put there (a failed write, a failed commit). A stream is only checked.
    std::optional<QString> Finish();
    // The message for a failure of this output: "cannot write 'NAME': WHY".
    QString Message(const QString& why) const;

  private:
    OutputTarget(QString shownName, int fd, std::unique_ptr<QSaveFile> file, bool ownsFd);

    QString shownName_;
    int fd_;
    bool ownsFd_;
    std::unique_ptr<QSaveFile> file_;
    std::unique_ptr<CheckedOutput> output_;
};

}  // namespace qw::cli
