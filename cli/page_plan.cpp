#include "cli/page_plan.h"

#include <algorithm>

#include "cli/maze_sheet.h"
#include "engine/units.h"

namespace qw::cli {

namespace {

// The bands of the lines at the top of a page, in twips: 12-point type for the title and the
// name line, 10-point for the instructions, each in a band of twice its size.
constexpr double kTitleBandTwips = 480;
constexpr double kInstructionsBandTwips = 400;
constexpr double kNameLineBandTwips = 480;
// A maze's number above it: 10-point type.
constexpr double kNumberBandTwips = 400;
// The room between two places: the marks of the way in and out of the mazes on either side
// stand in it.
constexpr double kPlaceGapTwips = 2 * kMarkRoomTwips;

struct Arrangement {
    int across;
    int down;
};

std::vector<Arrangement> ArrangementsOf(int perPage) {
    switch (perPage) {
        case 2:
            return {{1, 2}, {2, 1}};
        case 4:
            return {{2, 2}};
        case 6:
            return {{2, 3}, {3, 2}};
        case 9:
            return {{3, 3}};
        default:
            return {{1, 1}};
    }
}

}  // namespace

double NumberBandTwips() { return kNumberBandTwips; }

PagePlan PlanPage(const QPageSize& page, double mazeWidth, double mazeHeight,
                  const PageParts& parts) {
    const bool several = parts.perPage > 1;
    PagePlan best;
    double bestScale = -1;
    for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        const QPageLayout layout(
            page, orientation,
            QMarginsF(kPageMarginMm, kPageMarginMm, kPageMarginMm, kPageMarginMm),
            QPageLayout::Millimeter);
        const QRectF area = PrintableTwips(layout);
        PagePlan plan;
        plan.layout = layout;
        double top = 0;
        const auto band = [&](bool wanted, double height) {
            if (!wanted) return QRectF();
            const QRectF r(0, top, area.width(), height);
            top += height;
            return r;
        };
        plan.title = band(parts.title, kTitleBandTwips);
        plan.instructions = band(parts.instructions, kInstructionsBandTwips);
        plan.nameLine = band(parts.nameLine, kNameLineBandTwips);
        plan.seedLine =
            QRectF(0, area.height(), area.width(), kPageMarginMm * kTwipsPerMillimetre / 2);
        const QRectF room(0, top, area.width(), area.height() - top);
        for (const Arrangement a : ArrangementsOf(parts.perPage)) {
            const double width = (room.width() - (a.across - 1) * kPlaceGapTwips) / a.across;
            const double height = (room.height() - (a.down - 1) * kPlaceGapTwips) / a.down;
            const double number = several ? kNumberBandTwips : 0;
            const double scale = std::min(width / mazeWidth, (height - number) / mazeHeight);
            if (scale <= bestScale * (1 + 1e-9)) continue;
            bestScale = scale;
            plan.places.clear();
            for (int r = 0; r < a.down; ++r)
                for (int c = 0; c < a.across; ++c)
                    plan.places.emplace_back(room.left() + c * (width + kPlaceGapTwips),
                                             room.top() + r * (height + kPlaceGapTwips), width,
                                             height);
            best = plan;
        }
    }
    return best;
}

}  // namespace qw::cli
