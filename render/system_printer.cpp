#include "render/system_printer.h"

#include <QDir>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>

#include "render/printing.h"

namespace qw {

namespace {

// The temporary file of one page, which keeps the first failure of a write and counts every
// byte it was given: the PDF writer does not look at what its writes return.
class SpoolFile : public QTemporaryFile {
  public:
    // Every byte given is in the file, flushed; else `why` says what went wrong.
    bool Complete(QString& why) {
        if (!flush() && failure_.isEmpty()) failure_ = errorString();
        if (failure_.isEmpty() && size() != given_)
            failure_ =
                QStringLiteral("it holds %1 of the document's %2 bytes").arg(size()).arg(given_);
        why = failure_;
        return failure_.isEmpty();
    }

  protected:
    qint64 writeData(const char* data, qint64 length) override {
        // A short write leaves Qt without words for it; the system's are in errno.
        errno = 0;
        const qint64 written = QTemporaryFile::writeData(data, length);
        const int error = errno;
        given_ += length;
        if (written != length && failure_.isEmpty())
            failure_ = error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : errorString();
        return written;
    }

  private:
    qint64 given_ = 0;
    QString failure_;
};

}  // namespace

// Draws into a PDF document in a temporary file; EndDocument() completes it, checks that every
// byte of it was written, takes it into memory and removes the file, then sends the document
// as one job and reports the job's fate.
class DefaultPrinterPort::JobPage : public DrawingSurface {
  public:
    explicit JobPage(DefaultPrinterPort& port) : port_(port) {
        spool_.setFileTemplate(QDir(QDir::tempPath()).filePath(kSpoolFileTemplate));
        if (spool_.open())
            pdf_ = std::make_unique<PrinterPage>(spool_, PrinterPage::Lines::Joined, port.paper_);
    }

    void Line(int x1, int y1, int x2, int y2) override {
        if (pdf_) pdf_->Line(x1, y1, x2, y2);
    }
    void Line(int x1, int y1, int x2, int y2, Rgb colour) override {
        if (pdf_) pdf_->Line(x1, y1, x2, y2, colour);
    }
    // The walls go to the page whole, so that it draws them as their runs.
    void GridWalls(const MazeGrid& grid, int x, int y, int w, int h) override {
        if (pdf_) pdf_->GridWalls(grid, x, y, w, h);
    }
    void Box(int x1, int y1, int x2, int y2) override {
        if (pdf_) pdf_->Box(x1, y1, x2, y2);
    }
    void Clear() override {}

    Result EndDocument() override {
        std::string pdf;
        const Result spooled = port_.abandoned() ? Result::Failure({}) : Spooled(pdf);
        // The file goes before the job is sent: nothing of it is left while the print system
        // is waited for, nor while the user is told.
        pdf_.reset();
        spool_.remove();
        if (!spooled) return spooled;
        return port_.Send(pdf);
    }

  private:
    // The complete document, read back from the temporary file.
    Result Spooled(std::string& pdf) {
        if (!pdf_) return SpoolFailure(spool_.errorString());
        const Result drawn = pdf_->EndDocument();
        pdf_.reset();
        QString why;
        if (!spool_.Complete(why)) return SpoolFailure(why);
        if (!drawn) return Result::Failure("The page could not be prepared for the printer.");
        const qint64 size = spool_.size();
        if (!spool_.seek(0)) return SpoolFailure(spool_.errorString());
        const QByteArray bytes = spool_.read(size);
        if (bytes.size() != size) return SpoolFailure(spool_.errorString());
        pdf.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        return Result::Success();
    }

    static Result SpoolFailure(const QString& why) {
        return Result::Failure("The page could not be written to the temporary folder \"" +
                               QDir::toNativeSeparators(QDir::tempPath()).toStdString() +
                               "\": " + why.toStdString() + ".");
    }

    DefaultPrinterPort& port_;
    SpoolFile spool_;
    std::unique_ptr<PrinterPage> pdf_;
};

DefaultPrinterPort::DefaultPrinterPort(PrintSystemAccess access) : access_(std::move(access)) {}

std::string DefaultPrinterPort::LimitText() const {
    const auto seconds = std::chrono::round<std::chrono::seconds>(access_.waitLimit).count();
    return std::to_string(seconds) + " seconds";
}

std::string DefaultPrinterPort::NoAnswerText() const {
    return "The print system did not answer within " + LimitText() + ".";
}

void DefaultPrinterPort::Abandon() {
    PrinterPort::Abandon();
    work_.Abandon();
}

Result DefaultPrinterPort::Available() {
    // The previous answer is dropped first, so that after a failed lookup OpenPage() returns null
    // instead of a page for the old printer.
    printer_.clear();
    paper_.reset();
    const PrintSystemAccess access = access_;
    const std::optional<PrinterLookup> lookup = work_.Run<PrinterLookup>(
        [access](const std::atomic<bool>& cancel) { return FindDefaultPrinter(access, cancel); },
        access_.waitLimit);
    if (!lookup) return Result::Failure(NoAnswerText());
    switch (lookup->outcome) {
        case PrinterLookup::Outcome::Found:
            printer_ = lookup->printer;
            paper_ = lookup->paper;
            return Result::Success();
        case PrinterLookup::Outcome::NoPrinter:
            return Result::Failure(kNoPrinterAtAll);
        case PrinterLookup::Outcome::NoDefault:
            return Result::Failure(kNoDefaultPrinter);
        case PrinterLookup::Outcome::Failed:
            return Result::Failure(lookup->reason);
        case PrinterLookup::Outcome::NotAnswered:
            break;
    }
    return Result::Failure(NoAnswerText());
}

Result DefaultPrinterPort::Send(const std::string& pdf) {
    const PrintSystemAccess access = access_;
    const std::string printer = printer_;
    const auto progress = std::make_shared<JobProgress>();
    const std::optional<JobSubmission> job = work_.Run<JobSubmission>(
        [access, printer, pdf, progress](const std::atomic<bool>& cancel) {
            return SubmitPdfJob(access, printer, kPrintJobTitle, pdf, cancel, *progress);
        },
        access.waitLimit);
    if (job) {
        switch (job->outcome) {
            case JobSubmission::Outcome::Accepted:
                return Result::Success();
            case JobSubmission::Outcome::Refused:
                return Result::Failure("The print system refused the job: " + job->reason);
            case JobSubmission::Outcome::Lost:
                return Result::Failure("The job was lost on its way to the print system: " +
                                       job->reason);
            case JobSubmission::Outcome::NotAnswered:
                break;
        }
    }
    // The scheduler holds the whole document but did not answer: the job may still print.
    // It is cancelled before the user is told that nothing was printed; unless the scheduler
    // confirms that, the user is told that the page may be printed.
    if (progress->documentSent && progress->jobId > 0 && !abandoned()) {
        const int jobId = progress->jobId;
        const std::optional<bool> cancelled = work_.Run<bool>(
            [access, printer, jobId](const std::atomic<bool>& cancel) {
                return CancelPrintJob(access, printer, jobId, cancel);
            },
            access.waitLimit);
        if (!cancelled || !*cancelled)
            return Result::Failure(std::string(kPageMayBePrinted) +
                                   "The print system took the page but did not answer within " +
                                   LimitText() + ", and the job could not be cancelled.");
    }
    return Result::Failure(NoAnswerText());
}

std::unique_ptr<DrawingSurface> DefaultPrinterPort::OpenPage() {
    if (printer_.empty() || abandoned()) return nullptr;
    return std::make_unique<JobPage>(*this);
}

}  // namespace qw
