#include "cli/pdf_information.h"

#include <QTimeZone>

namespace qw::cli {

namespace {

// The start of the document information as QPdfWriter writes it, and its end.
constexpr char kDictionaryStart[] = "1 0 obj\n<<\n";
constexpr char kDictionaryEnd[] = "\n>>\nendobj\n";
constexpr char kTitleKey[] = "/Title ";
constexpr char kDateKey[] = "\n/CreationDate ";
// Room for the date in the dictionary beyond what the subject and keywords take.
constexpr int kSpareBytes = 64;
// A document whose dictionary has not ended by then passes unchanged.
constexpr qsizetype kLongestHead = 1 << 20;

QByteArray PdfDate(const QDateTime& when) {
    return "(D:" + when.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z)";
}

}  // namespace

QByteArray PdfTextString(const QString& text) {
    if (text.isEmpty()) return "()";
    QByteArray bytes("(\xfe\xff");
    for (const QChar c : text) {
        for (const char part :
             {static_cast<char>(c.unicode() >> 8), static_cast<char>(c.unicode() & 0xff)}) {
            if (part == '(' || part == ')' || part == '\\') bytes += '\\';
            bytes += part;
        }
    }
    bytes += ')';
    return bytes;
}

PdfInformationStamp::PdfInformationStamp(QIODevice& next, PdfInformation information)
    : next_(next), information_(std::move(information)) {
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

QString PdfInformationStamp::PlaceholderTitle() const {
    const qsizetype extra = QByteArrayLiteral("\n/Subject ").size() +
                            PdfTextString(information_.subject).size() +
                            QByteArrayLiteral("\n/Keywords ").size() +
                            PdfTextString(information_.keywords).size() + kSpareBytes;
    // Each character of a title takes two bytes, a blank never more.
    return information_.title + QString((extra + 1) / 2, QChar(' '));
}

void PdfInformationStamp::Pass(const QByteArray& bytes) { next_.write(bytes); }

bool PdfInformationStamp::Stamped() {
    const qsizetype start = head_.indexOf(kDictionaryStart);
    if (start < 0) return false;
    const qsizetype body = start + qsizetype(sizeof kDictionaryStart - 1);
    const qsizetype end = head_.indexOf(kDictionaryEnd, body);
    if (end < 0) return false;

    const QByteArray qtTitle = kTitleKey + PdfTextString(PlaceholderTitle());
    const qsizetype date = head_.indexOf(kDateKey, body + qtTitle.size());
    if (head_.mid(body, qtTitle.size()) != qtTitle || date < 0 || date > end) {
        passing_ = true;  // not the document this was made for: left as it is
        return true;
    }
    // Creator and producer as the writer gave them.
    const QByteArray makers = head_.mid(body + qtTitle.size(), date - body - qtTitle.size());
    QByteArray dictionary = kTitleKey + PdfTextString(information_.title);
    dictionary += "\n/Subject " + PdfTextString(information_.subject);
    dictionary += "\n/Keywords " + PdfTextString(information_.keywords);
    dictionary += makers;
    dictionary += kDateKey + PdfDate(information_.created);
    const qsizetype room = end - body;
    if (dictionary.size() <= room) {
        dictionary += QByteArray(room - dictionary.size(), ' ');
        head_.replace(body, room, dictionary);
    }
    passing_ = true;
    return true;
}

qint64 PdfInformationStamp::writeData(const char* data, qint64 size) {
    if (passing_) {
        next_.write(data, size);
        return size;
    }
    head_.append(data, size);
    if (Stamped() || head_.size() > kLongestHead) Finish();
    return size;
}

void PdfInformationStamp::Finish() {
    passing_ = true;
    if (head_.isEmpty()) return;
    Pass(head_);
    head_.clear();
}

QDateTime DocumentDate(bool seedGiven) {
    bool number = false;
    const qint64 epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&number);
    if (number && epoch >= 0) return QDateTime::fromSecsSinceEpoch(epoch, QTimeZone::utc());
    if (seedGiven) return QDateTime::fromSecsSinceEpoch(0, QTimeZone::utc());
    return QDateTime::currentDateTimeUtc();
}

}  // namespace qw::cli
