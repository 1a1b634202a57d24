// The document information of a quirkwall-make PDF. QPdfWriter writes a title, its creator and
// producer, and the time of day; a maze sheet also says what it holds (the mazes' size and
// seeds) and carries a date that the same command makes again.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QString>

namespace qw::cli {

struct PdfInformation {
    QString title;
    QString subject;
    QString keywords;
    QDateTime created;  // shown in UTC
};

// A PDF text string as QPdfWriter writes one: UTF-16 with its byte order mark, between
// parentheses, with parentheses and backslashes escaped.
QByteArray PdfTextString(const QString& text);

// Passes the PDF that QPdfWriter writes on to `next`, with its document information dictionary
// (its first object, which QPdfWriter writes at the start) written from `information` and padded
// with blanks to the length QPdfWriter gave it, so that every offset after it still holds. The
// writer is given PlaceholderTitle() as its title, which makes that dictionary long enough. A
// document that does not begin as expected passes unchanged.
class PdfInformationStamp final : public QIODevice {
  public:
    PdfInformationStamp(QIODevice& next, PdfInformation information);

    QString PlaceholderTitle() const;
    // Passes on what is still held back; call once the writer has ended.
    void Finish();

    bool isSequential() const override { return true; }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

  private:
    // Rewrites the dictionary in `head_` once it is complete; true when the head can go on.
    bool Stamped();
    void Pass(const QByteArray& bytes);

    QIODevice& next_;
    PdfInformation information_;
    QByteArray head_;
    bool passing_ = false;
};

// The date a document is made with: SOURCE_DATE_EPOCH when it is set to a number of seconds;
// else, for a run whose seed was given, the start of 1970, which nothing changes; else now.
QDateTime DocumentDate(bool seedGiven);

}  // namespace qw::cli
