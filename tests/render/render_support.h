// Helpers shared by the drawing-layer tests: the alerts recorder and a printer port that hands
// out recording pages.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/maze_grid.h"
#include "platform/alerts.h"
#include "render/printer_page.h"
#include "tests/support/alerts_recorder.h"
#include "tests/support/effects_recorder.h"
#include "tests/support/maze_fixtures.h"
#include "tests/support/recording_surface.h"

namespace qw::test {

// Hands out recording pages and keeps them, so a test can read what each print drew.
class RecordingPrinterPort : public PrinterPort {
  public:
    std::optional<std::string> unavailable;  // set to simulate a missing printer
    bool endDocumentResult = true;
    std::string error = "The printer did not accept the page.";
    // Every page handed out, as it stood when the operation let go of it.
    std::vector<RecordingSurface> pages;
    int probes = 0;

    Result Available() override {
        ++probes;
        return unavailable ? Result::Failure(*unavailable) : Result::Success();
    }
    std::unique_ptr<DrawingSurface> OpenPage() override {
        auto page = std::make_unique<SharedPage>(*this);
        page->endDocumentResult = endDocumentResult;
        page->error = error;
        return page;
    }

  private:
    // The page the operation owns records into a surface the port keeps.
    class SharedPage : public RecordingSurface {
      public:
        explicit SharedPage(RecordingPrinterPort& port) : port_(port) {}
        ~SharedPage() override { port_.pages.push_back(*this); }

      private:
        RecordingPrinterPort& port_;
    };
};

}  // namespace qw::test
