// The printer page as a drawing surface, and the printer port the print operations get their
// page from.
#pragma once

#include <QLine>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "render/drawing_surface.h"
#include "render/line_joining.h"
#include "render/print_system.h"

class QIODevice;
class QSaveFile;

namespace qw {

// Wall lines on paper: 1/288 inch, thin but clearly visible at any printer resolution.
inline constexpr qreal kPagePenTwips = 5.0;

// The page's layout: the paper the print system named, its margins outside the printable area,
// portrait; without a paper, A4 with margins of 10 points.
QPageLayout PageLayoutFor(const std::optional<PaperSize>& paper);

// One PDF document of one page: the first drawing begins the document, EndDocument() completes
// it. Twips are scaled by the document's resolution; the origin is the top-left corner of the
// printable area. Foreground lines are collected and reach the painter joined
// (JoinCollinearLines) just before the next box, coloured line or the end of the document, and
// the walls of a grid go as their runs (MazeWallRuns), so the page holds a few long lines where
// the walls were many short ones.
class PrinterPage : public DrawingSurface {
  public:
    // Whether foreground lines are joined before they reach the painter. Unjoined, every line
    // drawn stays a line of the document: the way to compare against.
    enum class Lines { Joined, Unjoined };
    // A page written to a PDF file, which is replaced only once the document is complete.
    static std::unique_ptr<PrinterPage> ForPdfFile(const std::string& fileName,
                                                   Lines lines = Lines::Joined,
                                                   const std::optional<PaperSize>& paper = {});
    // A page written to `device`, which is open for writing and stays open; its writes are
    // checked by the owner once the document has ended.
    PrinterPage(QIODevice& device, Lines lines, const std::optional<PaperSize>& paper);
    ~PrinterPage() override;

    void Line(int x1, int y1, int x2, int y2) override;
    void Line(int x1, int y1, int x2, int y2, Rgb colour) override;
    // Joined, the runs of MazeWallRuns; unjoined, every cell's walls.
    void GridWalls(const MazeGrid& grid, int x, int y, int w, int h) override;
    void Box(int x1, int y1, int x2, int y2) override;
    void Clear() override {}
    Result EndDocument() override;

  private:
    PrinterPage(std::unique_ptr<QSaveFile> file, Lines lines,
                const std::optional<PaperSize>& paper);
    // Begins the document on the first drawing; false once beginning has failed.
    bool Begin();
    void FlushLines();
    void DrawLines(const std::vector<LineSegment>& lines);
    // The text of a file of ForPdfFile that could not be written.
    std::string FileFailure() const;

    std::unique_ptr<QSaveFile> file_;  // the file of ForPdfFile, else null
    QPdfWriter writer_;
    QPainter painter_;
    bool begun_ = false;
    bool failed_ = false;
    Lines lines_ = Lines::Joined;
    std::string error_;
    // Foreground lines waiting to be joined and drawn in one batch.
    std::vector<LineSegment> pending_;
};

// Where the print operations get their page from. The program passes DefaultPrinterPort
// (render/system_printer.h).
class PrinterPort {
  public:
    virtual ~PrinterPort() = default;
    // Checks, without printing anything, that there is a printer to print on; a failure says
    // why not.
    virtual Result Available() = 0;
    // A fresh page for one document.
    virtual std::unique_ptr<DrawingSurface> OpenPage() = 0;
    // The program is ending: a print under way stops waiting at once and sends nothing more,
    // and the print operations report nothing from now on.
    virtual void Abandon() { abandoned_ = true; }
    bool abandoned() const { return abandoned_; }

  private:
    bool abandoned_ = false;
};

// Every page goes to one PDF file (benchmarks, tests, and machines without a printer).
class PdfFilePort : public PrinterPort {
  public:
    explicit PdfFilePort(std::string fileName,
                         PrinterPage::Lines lines = PrinterPage::Lines::Joined)
        : fileName_(std::move(fileName)), lines_(lines) {}
    Result Available() override { return Result::Success(); }
    std::unique_ptr<DrawingSurface> OpenPage() override;

  private:
    std::string fileName_;
    PrinterPage::Lines lines_;
};

}  // namespace qw
