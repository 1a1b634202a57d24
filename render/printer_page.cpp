/*
 * Draws one page as PDF with a QPainter on a QPdfWriter, into a caller's device or a QSaveFile of
 * its own. Drawing goes through Begin(), which opens the document once; after a failure later
 * drawings are dropped and EndDocument() returns the stored error. Plain lines wait in pending_,
 * and whatever draws directly flushes them first, which keeps the order of the calls.
 * EndDocument() flushes the rest, ends the painter and then commits the file.
 */
#include "render/printer_page.h"

#include <QPageSize>
#include <QPen>
#include <QSaveFile>
#include <utility>

#include "engine/units.h"
#include "render/canvas_surface.h"

namespace qw {

namespace {

// Dots per inch of the document: the resolution of a printer's high-quality output.
constexpr int kPageResolution = 1200;
// The margins of a page without a paper from the print system, in points.
constexpr qreal kDefaultMarginPoints = 10.0;

QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

}  // namespace

QPageLayout PageLayoutFor(const std::optional<PaperSize>& paper) {
    if (!paper) {
        const qreal m = kDefaultMarginPoints;
        return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(m, m, m, m),
                           QPageLayout::Point);
    }
    const auto mm = PaperMillimetres;
    const QPageSize size(QSizeF(mm(paper->width), mm(paper->height)), QPageSize::Millimeter);
    // A paper known only by its media name comes with margins of 0, which puts the page's origin
    // at the corner of the sheet.
    const QMarginsF margins(mm(paper->left), mm(paper->top), mm(paper->right), mm(paper->bottom));
    return QPageLayout(size, QPageLayout::Portrait, margins, QPageLayout::Millimeter);
}

PrinterPage::PrinterPage(QIODevice& device, Lines lines, const std::optional<PaperSize>& paper)
    : writer_(&device), lines_(lines) {
    // Both are set before the painter begins, because the first page takes its layout then.
    writer_.setResolution(kPageResolution);
    writer_.setPageLayout(PageLayoutFor(paper));
}

PrinterPage::PrinterPage(std::unique_ptr<QSaveFile> file, Lines lines,
                         const std::optional<PaperSize>& paper)
    : PrinterPage(*file, lines, paper) {
    // The writer already points at this file; the move hands over ownership but leaves the object
    // where it is.
    file_ = std::move(file);
}

PrinterPage::~PrinterPage() {
    // A document that was never ended is dropped, not completed half-drawn.
    if (painter_.isActive()) painter_.end();
    // Ending the painter still writes to the file, so the cancelling comes after it.
    if (file_) file_->cancelWriting();
}

std::unique_ptr<PrinterPage> PrinterPage::ForPdfFile(const std::string& fileName, Lines lines,
                                                     const std::optional<PaperSize>& paper) {
    auto file = std::make_unique<QSaveFile>(QString::fromStdString(fileName));
    return std::unique_ptr<PrinterPage>(new PrinterPage(std::move(file), lines, paper));
}

std::string PrinterPage::FileFailure() const {
    return "The file \"" + file_->fileName().toStdString() + "\" could not be written.";
}

bool PrinterPage::Begin() {
    if (begun_) return true;
    if (failed_) return false;
    const bool opened = !file_ || file_->open(QIODevice::WriteOnly);
    if (!opened || !painter_.begin(&writer_)) {
        failed_ = true;
        error_ = file_ ? FileFailure() : "The printer could not begin the page.";
        return false;
    }
    begun_ = true;
    // With 1440 twips to the inch the scale is 1200 / 1440 = 0.83, and the pen of 5 twips becomes
    // about 4.2 dots wide.
    const qreal scale = static_cast<qreal>(writer_.resolution()) / kTwipsPerInch;
    painter_.scale(scale, scale);
    QPen pen(ToQColor(kForeground));
    pen.setWidthF(kPagePenTwips);
    painter_.setPen(pen);
    return true;
}

void PrinterPage::FlushLines() {
    if (pending_.empty()) return;
    const std::vector<LineSegment> joined =
        lines_ == Lines::Joined ? JoinCollinearLines(std::move(pending_)) : std::move(pending_);
    // A moved-from vector may hold anything, so it is emptied before it collects again.
    pending_.clear();
    DrawLines(joined);
}

void PrinterPage::DrawLines(const std::vector<LineSegment>& segments) {
    std::vector<QLine> lines;
    lines.reserve(segments.size());
    for (const LineSegment& l : segments) lines.emplace_back(l.x1, l.y1, l.x2, l.y2);
    painter_.drawLines(lines.data(), static_cast<int>(lines.size()));
}

void PrinterPage::GridWalls(const MazeGrid& grid, int x, int y, int w, int h) {
    if (lines_ == Lines::Unjoined) return DrawingSurface::GridWalls(grid, x, y, w, h);
    if (!Begin()) return;
    FlushLines();
    DrawLines(MazeWallRuns(grid, x, y, w, h));
}

void PrinterPage::Line(int x1, int y1, int x2, int y2) {
    if (!Begin()) return;
    pending_.push_back({x1, y1, x2, y2});
}

void PrinterPage::Line(int x1, int y1, int x2, int y2, Rgb colour) {
    if (colour == kForeground) return Line(x1, y1, x2, y2);
    if (!Begin()) return;
    FlushLines();
    // Begin() sets this pen, so it is read only afterwards; the copy keeps its width.
    const QPen foreground = painter_.pen();
    QPen pen = foreground;
    pen.setColor(ToQColor(colour));
    painter_.setPen(pen);
    painter_.drawLine(x1, y1, x2, y2);
    painter_.setPen(foreground);
}

void PrinterPage::Box(int x1, int y1, int x2, int y2) {
    if (!Begin()) return;
    FlushLines();
    // Corners may come in any order: (30, 40) to (10, 20) becomes 20 by 20 at (10, 20).
    painter_.fillRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), ToQColor(kForeground));
}

Result PrinterPage::EndDocument() {
    if (failed_) return Result::Failure(error_);
    // Nothing drawn: there is no document to send.
    if (!begun_) return Result::Success();
    FlushLines();
    begun_ = false;
    // Set ahead of the steps that can fail, so that each early return leaves the page failed.
    failed_ = true;
    if (!painter_.end()) {
        error_ = "The printer did not accept the page.";
        return Result::Failure(error_);
    }
    // The file takes the place of the old one only when every byte of it was written.
    if (file_ && !file_->commit()) {
        error_ = FileFailure();
        return Result::Failure(error_);
    }
    failed_ = false;
    return Result::Success();
}

// No paper is passed, so these pages are A4 with the default margins.
std::unique_ptr<DrawingSurface> PdfFilePort::OpenPage() {
    return PrinterPage::ForPdfFile(fileName_, lines_);
}

}  // namespace qw
