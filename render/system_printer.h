// The system's default printer, no dialog: the page is drawn into a PDF document on the
// printer's own paper and handed to the print system as one job, whose acceptance the
// scheduler answers. Every exchange with the print system runs off the interface thread,
// which keeps handling the window events meanwhile, and ends at the time limit.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "render/background_work.h"
#include "render/print_system.h"
#include "render/printer_page.h"

namespace qw {

// The title the jobs carry in the print queue.
inline constexpr const char* kPrintJobTitle = "Quirkwall maze";

inline constexpr const char* kNoPrinterAtAll = "No printer is set up on this computer.";
inline constexpr const char* kNoDefaultPrinter =
    "Printers are set up on this computer, but none of them is chosen as the default printer.";

// The name of the temporary file a page is written to before it is sent, in the temporary
// folder; the X's are made unique.
inline constexpr const char* kSpoolFileTemplate = "quirkwall-XXXXXX.pdf";

class DefaultPrinterPort : public PrinterPort {
  public:
    explicit DefaultPrinterPort(PrintSystemAccess access = {});

    // Asks the print system for its default printer and that printer's paper.
    Result Available() override;
    // A page for the printer the last Available() found.
    std::unique_ptr<DrawingSurface> OpenPage() override;
    void Abandon() override;

  private:
    class JobPage;

    // "20 seconds": the wait limit in words.
    std::string LimitText() const;
    std::string NoAnswerText() const;
    // Sends a complete PDF document as one job and tells its fate.
    Result Send(const std::string& pdf);

    PrintSystemAccess access_;
    BackgroundWork work_;
    std::string printer_;
    std::optional<PaperSize> paper_;
};

}  // namespace qw
