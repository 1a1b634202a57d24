#include "render/printer_page.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPen>
#include <utility>

#include "engine/units.h"
#include "render/canvas_surface.h"

namespace qw {

namespace {

QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

}  // namespace

PrinterPage::PrinterPage() : printer_(QPrinter::HighResolution) {}

PrinterPage::~PrinterPage() {
    // A document that was never ended is dropped, not sent half-drawn.
    if (painter_.isActive()) {
        printer_.abort();
        painter_.end();
    }
}

std::unique_ptr<PrinterPage> PrinterPage::ForPdfFile(const std::string& fileName, Lines lines,
                                                     const std::optional<PaperSize>& paper) {
    auto page = std::make_unique<PrinterPage>();
    page->lines_ = lines;
    page->printer_.setOutputFormat(QPrinter::PdfFormat);
    page->printer_.setOutputFileName(QString::fromStdString(fileName));
    if (paper) {
        const auto mm = PaperMillimetres;
        const QPageSize size(QSizeF(mm(paper->width), mm(paper->height)), QPageSize::Millimeter);
        const QMarginsF margins(mm(paper->left), mm(paper->top), mm(paper->right),
                                mm(paper->bottom));
        page->printer_.setPageLayout(
            QPageLayout(size, QPageLayout::Portrait, margins, QPageLayout::Millimeter));
    }
    return page;
}

bool PrinterPage::Begin() {
    if (begun_) return true;
    if (failed_) return false;
    if (!painter_.begin(&printer_)) {
        failed_ = true;
        error_ =
            printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty()
                ? "The file \"" + printer_.outputFileName().toStdString() +
                      "\" could not be written."
                : "The printer could not begin the page.";
        return false;
    }
    begun_ = true;
    const qreal scale = static_cast<qreal>(printer_.resolution()) / kTwipsPerInch;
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
    painter_.fillRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), ToQColor(kForeground));
}

Result PrinterPage::EndDocument() {
    if (failed_) return Result::Failure(error_);
    // Nothing drawn: there is no document to send.
    if (!begun_) return Result::Success();
    FlushLines();
    begun_ = false;
    if (!painter_.end() || printer_.printerState() == QPrinter::Error) {
        failed_ = true;
        error_ = "The printer did not accept the page.";
        return Result::Failure(error_);
    }
    return Result::Success();
}

std::unique_ptr<DrawingSurface> PdfFilePort::OpenPage() {
    return PrinterPage::ForPdfFile(fileName_, lines_);
}

}  // namespace qw
