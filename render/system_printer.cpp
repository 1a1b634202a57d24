/*
 * Prints by way of a temporary PDF file. Available() looks up the default printer and its paper
 * and stores both in the port; OpenPage() relies on them and gives out a JobPage, which passes
 * each drawing on to a PrinterPage; EndDocument() completes the PDF, reads it back and submits its
 * bytes as one job. The page keeps a reference to the port and reads the printer from it only at
 * the end, so the port must outlive its pages.
 */
#include "render/system_printer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

namespace qw {

// Draws into a PDF document in a temporary file; EndDocument() completes it and sends it as one
// job, and reports the job's fate.
class DefaultPrinterPort::JobPage : public DrawingSurface {
  public:
    JobPage(DefaultPrinterPort& port) : port_(port) {
        spool_.setFileTemplate(QDir(QDir::tempPath()).filePath("quirkwall-XXXXXX.pdf"));
        if (spool_.open()) {
            // Opening has created the file and fixed its name; it is closed again because the PDF
            // is written through that name. If opening fails, pdf_ stays null, drawings are
            // ignored and EndDocument() reports the failure.
            spool_.close();
            pdf_ = PrinterPage::ForPdfFile(spool_.fileName().toStdString(),
                                           PrinterPage::Lines::Joined, port.paper_);
        }
    }

    void Line(int x1, int y1, int x2, int y2) override {
        if (pdf_) pdf_->Line(x1, y1, x2, y2);
    }
    void Line(int x1, int y1, int x2, int y2, Rgb colour) override {
        if (pdf_) pdf_->Line(x1, y1, x2, y2, colour);
    }
    void Box(int x1, int y1, int x2, int y2) override {
        if (pdf_) pdf_->Box(x1, y1, x2, y2);
    }
    void Clear() override {}

    Result EndDocument() override {
        constexpr const char* kNotPrepared = "The page could not be prepared for the printer.";
        if (!pdf_ || !pdf_->EndDocument()) return Fail(kNotPrepared);
        QFile spooled(spool_.fileName());
        if (!spooled.open(QIODevice::ReadOnly)) return Fail(kNotPrepared);
        const QByteArray bytes = spooled.readAll();
        spooled.close();

        const PrintSystemAccess access = port_.access_;
        const std::string printer = port_.printer_;
        const std::string pdf(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        // The work captures copies, so while it runs off the interface thread it reads no member
        // of this page or of the port.
        const std::optional<JobSubmission> job = port_.work_.Run<JobSubmission>(
            [access, printer, pdf](const std::atomic<bool>& cancel) {
                return SubmitPdfJob(access, printer, kPrintJobTitle, pdf, cancel);
            },
            access.waitLimit);
        // No result from Run counts as no answer, with the same message as the NotAnswered outcome
        // below.
        if (!job) return Fail(port_.NoAnswerText());
        switch (job->outcome) {
            case JobSubmission::Outcome::Accepted:
                return Result::Success();
            case JobSubmission::Outcome::Refused:
                return Fail("The print system refused the job: " + job->reason);
            case JobSubmission::Outcome::Lost:
                return Fail("The job was lost on its way to the print system: " + job->reason);
            case JobSubmission::Outcome::NotAnswered:
                break;
        }
        return Fail(port_.NoAnswerText());
    }

  private:
    static Result Fail(std::string why) { return Result::Failure(std::move(why)); }

    DefaultPrinterPort& port_;
    // Declared before pdf_ and so destroyed after it: the PDF page lets go of the file before the
    // temporary file is removed.
    QTemporaryFile spool_;
    std::unique_ptr<PrinterPage> pdf_;
};

DefaultPrinterPort::DefaultPrinterPort(PrintSystemAccess access) : access_(std::move(access)) {}

std::string DefaultPrinterPort::NoAnswerText() const {
    // Rounded rather than cut off, so a limit of 1600 milliseconds is reported as 2 seconds, not
    // 1.
    const auto seconds = std::chrono::round<std::chrono::seconds>(access_.waitLimit).count();
    return "The print system did not answer within " + std::to_string(seconds) + " seconds.";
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

std::unique_ptr<DrawingSurface> DefaultPrinterPort::OpenPage() {
    // An empty name means that no lookup has succeeded since the last one began; callers have to
    // be ready for null.
    if (printer_.empty()) return nullptr;
    return std::make_unique<JobPage>(*this);
}

}  // namespace qw
