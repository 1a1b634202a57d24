#include "cli/make_command.h"

#include <sys/mman.h>

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include "cli/language.h"
#include "cli/make_options.h"
#include "cli/maze_sheet.h"
#include "cli/memory_room.h"
#include "cli/ordered_work.h"
#include "cli/output_target.h"
#include "cli/page_plan.h"
#include "cli/page_words.h"
#include "cli/pdf_information.h"
#include "cli/pdf_join.h"
#include "cli/progress_bar.h"
#include "engine/units.h"
#include "maze/difficulty.h"
#include "maze/measures.h"
#include "render/placement.h"
#include "render/print_system.h"
#include "render/system_printer.h"

namespace qw::cli {

namespace {

constexpr const char* kProgram = kProgramName;
// Blank border around the maze of an SVG picture, in twips: room for the marks of the way in
// and out.
constexpr double kSvgMarginTwips = 720;

// One page of output: maze `number` (1-based), alone or with its route.
struct PageRef {
    int number = 1;
    bool answer = false;
};

// One file, or standard output for "-", and the pages it holds in order.
struct OutputFile {
    QString name;
    std::vector<PageRef> pages;
};

void Say(std::FILE* err, const QString& message) {
    std::fprintf(err, "%s: %s\n", kProgram, message.toLocal8Bit().constData());
}

QString Numbered(const QString& pattern, int number, int count) {
    // The width is the digit count of the largest number, so the names sort in maze order: with a
    // count of 12, maze 3 becomes "03" and maze 12 stays "12".
    const int width = static_cast<int>(QString::number(count).size());
    return QString(pattern).replace(QLatin1String(kMazeNumberMark),
                                    QStringLiteral("%1").arg(number, width, 10, QChar('0')));
}

// "maze3.png" -> "maze3-answer.png"; a name without an ending gets "-answer" at its end.
QString AnswerName(const QString& name) {
    // Only the last ending counts: "a.tar.gz" becomes "a.tar-answer.gz". A dot in a folder's name
    // is not taken for an ending.
    const QString suffix = QFileInfo(name).suffix();
    if (suffix.isEmpty()) return name + QStringLiteral("-answer");
    return name.left(name.size() - suffix.size() - 1) + QStringLiteral("-answer.") + suffix;
}

// All puzzles come first, then all answers: two mazes with an answer key give 1, 2, 1 answer, 2
// answer.
std::vector<PageRef> AllPages(const MakeOptions& o) {
    std::vector<PageRef> pages;
    for (int k = 1; k <= o.count; ++k) pages.push_back({k, false});
    if (o.answerKey)
        for (int k = 1; k <= o.count; ++k) pages.push_back({k, true});
    return pages;
}

// Splits the run into files. Without a number mark, a document format puts all pages into one
// file; with the mark, each maze gets a file of its own. A picture holds a single page, so its
// answer goes into a second file named by AnswerName.
std::vector<OutputFile> PlanFiles(const MakeOptions& o) {
    std::vector<OutputFile> files;
    const QString name =
        o.output.isEmpty() && !o.print ? QString::fromLatin1(kStandardOutputName) : o.output;
    // No name is left only when the run prints and no output was asked for; the empty list then
    // means that nothing but the print job is made.
    if (name.isEmpty()) return files;
    const bool perMaze = name.contains(QLatin1String(kMazeNumberMark));
    if (!perMaze && (!IsPicture(o.format) || (o.count == 1 && !o.answerKey))) {
        if (IsPicture(o.format)) {
            files.push_back({name, {{1, false}}});
        } else {
            files.push_back({name, AllPages(o)});
        }
        return files;
    }
    for (int k = 1; k <= o.count; ++k) {
        const QString file = perMaze ? Numbered(name, k, o.count) : name;
        if (IsPicture(o.format)) {
            files.push_back({file, {{k, false}}});
            if (o.answerKey) files.push_back({AnswerName(file), {{k, true}}});
        } else {
            // Within a maze's own document the answer follows its puzzle directly, unlike the
            // order of AllPages.
            OutputFile f{file, {{k, false}}};
            if (o.answerKey) f.pages.push_back({k, true});
            files.push_back(f);
        }
    }
    return files;
}

// How many mazes are in flight at once for `jobs` jobs: enough that no job waits for the one
// whose page is written, few enough that memory stays the same for any count.
std::size_t WindowFor(int jobs) { return 2 * static_cast<std::size_t>(std::max(1, jobs)); }

class MazeMaker {
  public:
    static constexpr long kKeptCells = 4'000'000;

    MazeMaker(const MakeOptions& o, std::uint64_t firstSeed)
        : o_(o),
          request_{o.columns, o.rows, o.kind, o.shape},
          firstSeed_(firstSeed),
          keep_(std::max(1L, kKeptCells / (static_cast<long>(o.columns) * o.rows))),
          withRoutes_(o.answerKey || o.stats != MakeOptions::Stats::None) {}

    std::uint64_t SeedOf(int number) const {
        if (!chosen_.empty()) return chosen_[static_cast<std::size_t>(number - 1)];
        return firstSeed_ + static_cast<std::uint64_t>(number - 1);
    }

    // With a level of difficulty, takes for each maze in turn the first seed from where the one
    // before left off whose maze is of that level; false when none was found within
    // kMostCandidates seeds.
    static constexpr int kMostCandidates = 100000;
    bool ChooseSeeds() {
        if (!o_.difficulty) return true;
        const maze::LevelBands bands = maze::CalibrateBands(
            [this](std::uint64_t seed) { return MakeMaze(request_, seed, false).graph; });
        std::uint64_t seed = firstSeed_;
        for (int k = 1; k <= o_.count; ++k) {
            for (int tries = 0;; ++tries, ++seed) {
                if (tries == kMostCandidates) return false;
                auto m = std::make_shared<SheetMaze>(MakeMaze(request_, seed, true));
                if (!maze::InLevel(bands, *o_.difficulty, maze::Measure(m->graph, m->route)))
                    continue;
                chosen_.push_back(seed++);
                Keep(k, std::move(m));
                break;
            }
        }
        return true;
    }

    // The maze of `page`, its route searched for an answer page. Safe to call from any thread
    // once the seeds are chosen.
    std::shared_ptr<SheetMaze> Get(const PageRef& page) {
        {
            std::lock_guard lock(keptMutex_);
            if (auto it = kept_.find(page.number); it != kept_.end()) return it->second;
        }
        auto m = std::make_shared<SheetMaze>(
            MakeMaze(request_, SeedOf(page.number), withRoutes_ || page.answer));
        Keep(page.number, m);
        return m;
    }

    HeadingParts HeadingOf(const PageRef& page) const {
        return HeadingPartsOf(o_.title, page.number, SeedOf(page.number), page.answer);
    }
    QString CaptionOf(const PageRef& page) const {
        return TextCaption(o_.title, page.number, o_.columns, o_.rows, SeedOf(page.number),
                           page.answer);
    }

  private:
    void Keep(int number, std::shared_ptr<SheetMaze> m) {
        std::lock_guard lock(keptMutex_);
        if (static_cast<long>(kept_.size()) >= keep_) kept_.erase(kept_.begin());
        kept_.emplace(number, std::move(m));
    }

    const MakeOptions& o_;
    MazeRequest request_;
    std::uint64_t firstSeed_;
    std::vector<std::uint64_t> chosen_;
    long keep_;
    bool withRoutes_;
    std::mutex keptMutex_;
    std::map<int, std::shared_ptr<SheetMaze>> kept_;
};

// The measures of maze `number` as one line, or as one JSON object.
QString StatsLine(int number, std::uint64_t seed, const maze::MazeMeasures& m) {
    return Messages::tr(
               "maze %1 seed %2: route %3 of %4 cells (%5%), %6 dead ends, %7 junctions on the "
               "route, %8 side branches %9 cells deep on average, %10 turns; a random walk takes "
               "%11 steps on average, a wall-follower %12")
        .arg(number)
        .arg(seed)
        .arg(m.routeLength)
        .arg(m.cells)
        .arg(100 * m.routeShare, 0, 'f', 1)
        .arg(m.deadEnds)
        .arg(m.junctions)
        .arg(m.branches)
        .arg(m.meanBranchDepth, 0, 'f', 2)
        .arg(m.turns)
        .arg(m.wanderSteps, 0, 'f', 0)
        .arg(m.wallFollowerSteps);
}

QJsonObject StatsObject(int number, std::uint64_t seed, const MakeOptions& o,
                        const maze::MazeMeasures& m) {
    return {{"maze", number},
            {"seed", QString::number(seed)},
            {"kind", QLatin1String(KindName(o.kind))},
            {"shape", QLatin1String(ShapeOf(o.shape).name)},
            {"columns", o.columns},
            {"rows", o.rows},
            {"cells", m.cells},
            {"routeLength", m.routeLength},
            {"routeShare", m.routeShare},
            {"deadEnds", m.deadEnds},
            {"junctions", m.junctions},
            {"branches", m.branches},
            {"meanBranchDepth", m.meanBranchDepth},
            {"turns", m.turns},
            {"randomWalkSteps", m.wanderSteps},
            {"wallFollowerSteps", m.wallFollowerSteps}};
}

// Writes the measures of every maze of the run to `out`, measured on `jobs` threads; false when
// the writing failed.
bool WriteStats(const MakeOptions& o, MazeMaker& maker, std::FILE* out) {
    QByteArray text;
    QJsonArray all;
    using Measured = std::variant<QByteArray, QJsonObject>;
    OrderedWork<Measured> measured(
        static_cast<std::size_t>(o.count), o.jobs, WindowFor(o.jobs),
        [&](std::size_t index) -> Measured {
            const int k = static_cast<int>(index) + 1;
            const std::shared_ptr<SheetMaze> m = maker.Get({k, true});
            const maze::MazeMeasures measures = maze::Measure(m->graph, m->route);
            if (o.stats == MakeOptions::Stats::Json)
                return StatsObject(k, maker.SeedOf(k), o, measures);
            return StatsLine(k, maker.SeedOf(k), measures).toUtf8() + '\n';
        });
    for (int k = 1; k <= o.count; ++k) {
        Measured m = measured.Next();
        if (auto* line = std::get_if<QByteArray>(&m))
            text += *line;
        else
            all.append(std::get<QJsonObject>(m));
    }
    if (o.stats == MakeOptions::Stats::Json) text = QJsonDocument(all).toJson();
    return std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), out) ==
               static_cast<std::size_t>(text.size()) &&
           std::fflush(out) == 0;
}

// The title of the run's document and of its print job.
QString DocumentTitle(const MakeOptions& o) {
    return o.title.isEmpty() ? PageWord(words::kMazes) : o.title;
}

// Address space kept back from the start of the run for the end of a document when memory runs
// out while it is painted: ending the painter still needs memory (it writes the document's
// tail), and when that fails in the painter's destructor, the failure cannot be caught. Never
// touched, so it costs no memory until it is needed.
class MemoryReserve {
  public:
    static constexpr std::size_t kBytes = 32u << 20;
    // As much of kBytes as there is room for, in halves down to an eighth.
    MemoryReserve() {
        for (std::size_t bytes = kBytes; bytes >= kBytes / 8; bytes /= 2) {
            void* block = ::mmap(nullptr, bytes, PROT_NONE,
                                 MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
            if (block == MAP_FAILED) continue;
            block_ = block;
            bytes_ = bytes;
            return;
        }
    }
    ~MemoryReserve() { Release(); }
    MemoryReserve(const MemoryReserve&) = delete;
    MemoryReserve& operator=(const MemoryReserve&) = delete;
    // Safe to call from any thread, and more than once.
    void Release() {
        void* block = block_.exchange(MAP_FAILED);
        if (block != MAP_FAILED) ::munmap(block, bytes_);
    }

  private:
    std::atomic<void*> block_ = MAP_FAILED;
    std::size_t bytes_ = 0;
};

// Paints on `device` with `paint(device, painter)` and ends the painter. When memory runs out
// while painting, the painter is ended with the reserve given back before the failure goes on;
// when even that fails, the painter and the device are left as they are, never destroyed, as
// their destructors would end the painter again where the failure cannot be caught.
template <typename Device, typename Paint>
bool PaintOn(std::unique_ptr<Device> device, MemoryReserve& reserve, Paint paint) {
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(device.get())) return false;
    try {
        paint(*device, *painter);
        return painter->end();
    } catch (const std::bad_alloc&) {
        reserve.Release();
        try {
            if (painter->isActive()) painter->end();
        } catch (const std::bad_alloc&) {
            static_cast<void>(painter.release());
            static_cast<void>(device.release());
        }
        throw;
    }
}

// The title stands at the top of the page when the page holds more than one maze's heading.
bool TitleOnTop(const MakeOptions& o) {
    return !o.title.isEmpty() && (o.perPage > 1 || o.nameLine || !o.instructions.isEmpty());
}

// Where the parts of the run's pages go on `page`.
PagePlan PlanFor(const MakeOptions& o, const QPageSize& page) {
    const QSizeF maze = PageMazeSize({o.columns, o.rows, o.kind, o.shape});
    return PlanPage(page, maze.width(), maze.height(),
                    {o.perPage, TitleOnTop(o), !o.instructions.isEmpty(), o.nameLine});
}

// The pages of a document, each with the mazes it holds in order: puzzles and answers on pages
// of their own, `perPage` to a page.
std::vector<std::vector<PageRef>> Sheets(const std::vector<PageRef>& pages, int perPage) {
    std::vector<std::vector<PageRef>> sheets;
    for (const PageRef& page : pages) {
        if (sheets.empty() || static_cast<int>(sheets.back().size()) == perPage ||
            sheets.back().back().answer != page.answer)
            sheets.emplace_back();
        sheets.back().push_back(page);
    }
    return sheets;
}

// The seeds of a page's mazes, for its corner: "seed 40", "seeds 40-45", "seeds 40, 47, 52".
QString SeedsText(const std::vector<PageRef>& sheet, const MazeMaker& maker) {
    std::vector<std::uint64_t> seeds;
    for (const PageRef& page : sheet) seeds.push_back(maker.SeedOf(page.number));
    if (seeds.size() == 1)
        return QStringLiteral("%1 %2").arg(PageWord(words::kSeed)).arg(seeds.front());
    bool successive = true;
    for (std::size_t i = 1; i < seeds.size(); ++i) successive &= seeds[i] == seeds[i - 1] + 1;
    QStringList list;
    if (successive)
        list << QStringLiteral("%1\u2013%2").arg(seeds.front()).arg(seeds.back());
    else
        for (std::uint64_t seed : seeds) list << QString::number(seed);
    return QStringLiteral("%1 %2").arg(PageWord(words::kSeeds), list.join(", "));
}

// Type sizes of the page's own lines, in twips.
constexpr double kTitleTypeTwips = 240;
constexpr double kInstructionsTypeTwips = 200;
constexpr double kNameLineTypeTwips = 240;
constexpr double kSeedTypeTwips = 140;

// The lines of a page around its mazes: the title, the instructions, the line for the pupil's
// name and the date (puzzle pages only; an answer page keeps its room, so that its mazes stand
// where the puzzles' stood), and the seeds in the bottom right corner.
void PaintPageParts(QPainter& painter, const PagePlan& plan, const MakeOptions& o, bool answer,
                    const QString& seeds) {
    if (!plan.title.isEmpty())
        PaintTextLine(painter, plan.title, o.title, kTitleTypeTwips, Qt::AlignHCenter);
    if (!plan.instructions.isEmpty())
        PaintTextLine(painter, plan.instructions, o.instructions, kInstructionsTypeTwips,
                      Qt::AlignHCenter);
    if (!plan.nameLine.isEmpty() && !answer)
        PaintTextLine(painter, plan.nameLine,
                      QStringLiteral("%1: ______________________________     %2: ______________")
                          .arg(PageWord(words::kName), PageWord(words::kDate)),
                      kNameLineTypeTwips, Qt::AlignLeft);
    PaintTextLine(painter, plan.seedLine, seeds, kSeedTypeTwips, Qt::AlignRight);
}

// One item of the run in the order it is written, drawn by the worker that makes its maze: a
// page (the pictures and text of a file), or a PDF document, of one maze or a part of the pages
// of a larger one.
struct PlannedPage {
    PageRef page;
    std::vector<PageRef> document;
    // For a part of a larger document: what the whole document says of itself, and its paper
    // where it is not the run's.
    std::shared_ptr<const PdfInformation> information;
    const QPageLayout* layout = nullptr;
};

// An item as a worker drew it: its bytes (`drawn` false when the encoder refused them).
struct PreparedPage {
    QByteArray bytes;
    bool drawn = true;
};

// True when each maze of the run has a PDF document of its own.
bool PdfEach(const MakeOptions& o) {
    return o.format == Format::Pdf && o.output.contains(QLatin1String(kMazeNumberMark));
}

// The pages of a PDF document of many mazes are drawn in parts of this many sheets, each part a
// document of its own, which the jobs draw side by side and which are then joined in order. The
// same for any number of jobs, so that the file is too. Each part's writer embeds a subset of
// the fonts of its own, numbering the glyphs in the order it first draws them, and sets up its
// pen afresh on its first page: so the text of a later part's pages names other glyph numbers,
// and its first page restates the pen, where one writer of every page would go on from the page
// before. The pages look the same.
constexpr std::size_t kSheetsPerPart = 8;

// The pages of each part of a document of `pages`, `perPage` mazes to a sheet.
std::vector<std::vector<PageRef>> DocumentParts(const std::vector<PageRef>& pages, int perPage);

// The pages of the run, made on `jobs` threads a bounded window ahead of the page written, and
// handed out in the order of the plan.
class PageStream {
  public:
    PageStream(std::vector<PlannedPage> plan, const MakeOptions& o, const QPageLayout& layout,
               MazeMaker& maker, MemoryReserve& reserve);

    PreparedPage Next() { return work_.Next(); }

  private:
    const std::vector<PlannedPage> plan_;
    OrderedWork<PreparedPage> work_;
};

// Where pages are written, and what follows their writing.
struct Writing {
    QIODevice& device;
    ProgressBar& progress;
    // The output and the progress bar share a terminal: the bar is cleared before each line.
    bool sharesTerminal = false;
    MemoryReserve& reserve;
    // The pages made ahead by the workers; none for a document a worker draws itself.
    PageStream* pages = nullptr;
    // Set for an output whose writes are checked: the work stops once one has failed.
    const CheckedOutput* checked = nullptr;

    bool Failed() const { return checked != nullptr && checked->failure().has_value(); }
};

// Paints `pages` on a paged device whose painter is active, twips scaled by `scale`.
void PaintPages(QPagedPaintDevice& device, QPainter& painter, double scale,
                const std::vector<PageRef>& pages, const MakeOptions& o, MazeMaker& maker,
                Writing& writing) {
    const PagePlan plan = PlanFor(o, device.pageLayout().pageSize());
    const bool numbered = o.perPage > 1 || TitleOnTop(o);
    const AnswerLook look{o.answerLine ? AnswerStyle::Line : AnswerStyle::Bars, o.answerColour};
    const std::vector<std::vector<PageRef>> sheets = Sheets(pages, o.perPage);
    for (std::size_t k = 0; k < sheets.size() && !writing.Failed(); ++k) {
        if (k > 0) device.newPage();
        painter.save();
        painter.scale(scale, scale);
        const std::vector<PageRef>& sheet = sheets[k];
        for (std::size_t i = 0; i < sheet.size() && !writing.Failed(); ++i) {
            const PageRef& page = sheet[i];
            const std::shared_ptr<SheetMaze> maze = maker.Get(page);
            const HeadingParts heading =
                numbered ? HeadingParts{{}, NumberHeading(page.number, page.answer)}
                         : maker.HeadingOf(page);
            PaintSheet(painter, plan.places[i], *maze, page.answer, heading, look);
            writing.progress.Advance();
        }
        PaintPageParts(painter, plan, o, sheet.front().answer, SeedsText(sheet, maker));
        painter.restore();
    }
}

// What a PDF of `pages` says of itself: the size and the seeds of its mazes, and its date.
PdfInformation DocumentInformation(const MakeOptions& o, const std::vector<PageRef>& pages,
                                   const MazeMaker& maker) {
    int first = pages.front().number, last = first;
    for (const PageRef& page : pages) {
        first = std::min(first, page.number);
        last = std::max(last, page.number);
    }
    const QString size = SizeName(o.columns, o.rows);
    const QString firstSeed = QString::number(maker.SeedOf(first));
    const QString lastSeed = QString::number(maker.SeedOf(last));
    PdfInformation information;
    information.title = DocumentTitle(o);
    if (first == last) {
        // A file of one maze says the same whichever maze of a run it holds.
        information.subject =
            QStringLiteral("A maze of ") + size + QStringLiteral(" cells from seed ") + firstSeed;
        information.keywords =
            QStringLiteral("maze, ") + size + QStringLiteral(", seed ") + firstSeed;
    } else {
        information.subject = QStringLiteral("Mazes ") + QString::number(first) +
                              QStringLiteral(" to ") + QString::number(last) +
                              QStringLiteral(" of ") + size + QStringLiteral(" cells from seeds ") +
                              firstSeed + QStringLiteral(" to ") + lastSeed;
        information.keywords = QStringLiteral("mazes, ") + size + QStringLiteral(", seeds ") +
                               firstSeed + QLatin1Char('-') + lastSeed;
    }
    information.created = DocumentDate(o.seed.has_value());
    return information;
}

// What an SVG picture says of itself.
QString SvgDescription(const MakeOptions& o, std::uint64_t seed) {
    return QStringLiteral("Made by ") + QString::fromLatin1(kProgram) +
           QStringLiteral(" from seed ") + QString::number(seed) + QStringLiteral(", ") +
           SizeName(o.columns, o.rows) + QStringLiteral(" cells");
}

// Writes `pages` as one PDF document on the paper of `layout`, saying `information` of itself.
bool WritePdf(Writing& writing, const std::vector<PageRef>& pages, const MakeOptions& o,
              const QPageLayout& layout, const PdfInformation& information, MazeMaker& maker) {
    PdfInformationStamp stamp(writing.device, information);
    auto writer = std::make_unique<QPdfWriter>(&stamp);
    writer->setResolution(kTwipsPerInch);
    writer->setPageLayout(layout);
    writer->setCreator(QString::fromLatin1(kProgram));
    writer->setTitle(stamp.PlaceholderTitle());
    const bool ended =
        PaintOn(std::move(writer), writing.reserve, [&](QPdfWriter& pdf, QPainter& painter) {
            PaintPages(pdf, painter, 1.0, pages, o, maker, writing);
        });
    stamp.Finish();
    return ended;
}

// The SVG picture of `page` of `m`.
bool DrawSvg(QIODevice& device, const PageRef& page, SheetMaze& m, const HeadingParts& heading,
             const QString& description, std::uint64_t seed, const AnswerLook& look,
             MemoryReserve& reserve) {
    const QRectF extent = PageMazeExtent(m);
    const double band = heading.empty() ? 0 : HeadingHeight();
    const QSize size(static_cast<int>(std::ceil(extent.width() + 2 * kSvgMarginTwips)),
                     static_cast<int>(std::ceil(extent.height() + band + 2 * kSvgMarginTwips)));
    auto svg = std::make_unique<QSvgGenerator>();
    svg->setOutputDevice(&device);
    svg->setResolution(kTwipsPerInch);
    svg->setSize(size);
    svg->setViewBox(QRect(QPoint(0, 0), size));
    // The generator writes the title into the document as it is given.
    svg->setTitle(heading.empty() ? PageWord(words::kMaze) : heading.text().toHtmlEscaped());
    svg->setDescription(description);
    return PaintOn(std::move(svg), reserve, [&](QSvgGenerator&, QPainter& painter) {
        painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
        PaintSheet(painter,
                   QRectF(kSvgMarginTwips, kSvgMarginTwips, size.width() - 2 * kSvgMarginTwips,
                          size.height() - 2 * kSvgMarginTwips),
                   m, page.answer, heading, look);
        // The seed small in the corner of the bottom margin.
        PaintTextLine(painter,
                      QRectF(kSvgMarginTwips, size.height() - kSvgMarginTwips,
                             size.width() - 2 * kSvgMarginTwips, kSvgMarginTwips),
                      QStringLiteral("%1 %2").arg(PageWord(words::kSeed)).arg(seed), kSeedTypeTwips,
                      Qt::AlignRight);
    });
}

// Draws the item `planned` into bytes, as its file holds them: a PDF document, or a page in the
// run's format.
void DrawPage(PreparedPage& prepared, const PlannedPage& planned, const MakeOptions& o,
              const QPageLayout& layout, MazeMaker& maker, MemoryReserve& reserve) {
    const PageRef& page = planned.page;
    if (planned.document.empty() && o.format == Format::Txt) {
        // Text is made without a painter or a buffer, and without the room they need.
        const std::shared_ptr<SheetMaze> maze = maker.Get(page);
        prepared.bytes += maker.CaptionOf(page).toUtf8() + '\n';
        prepared.bytes += MazeText(*maze, page.answer).toUtf8();
        return;
    }
    // Even the buffer's making does not survive an allocation that fails.
    EnsurePaintingRoom();
    QBuffer buffer(&prepared.bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!planned.document.empty()) {
        ProgressBar silent(nullptr, false, 0);
        Writing writing{buffer, silent, false, reserve};
        prepared.drawn =
            WritePdf(writing, planned.document, o, planned.layout ? *planned.layout : layout,
                     planned.information ? *planned.information
                                         : DocumentInformation(o, planned.document, maker),
                     maker);
        return;
    }
    const Format format = o.format;
    const AnswerLook look{o.answerLine ? AnswerStyle::Line : AnswerStyle::Bars, o.answerColour};
    const std::shared_ptr<SheetMaze> maze = maker.Get(page);
    SheetMaze& m = *maze;
    const HeadingParts heading = maker.HeadingOf(page);
    const std::uint64_t seed = maker.SeedOf(page.number);
    switch (format) {
        case Format::Pdf:
            return;  // documents are drawn above
        case Format::Svg:
            if (m.shape != MazeShapeKind::Rect) {
                prepared.bytes = ShapeSheetSvg(
                    m, page.answer, heading.text(), kSvgMarginTwips,
                    heading.empty() ? PageWord(words::kMaze) : heading.text(),
                    SvgDescription(o, seed), look,
                    QStringLiteral("%1 %2").arg(PageWord(words::kSeed)).arg(seed), kSeedTypeTwips);
                return;
            }
            prepared.drawn =
                DrawSvg(buffer, page, m, heading, SvgDescription(o, seed), seed, look, reserve);
            return;
        case Format::Png:
        case Format::Bmp: {
            QImage picture = MazePicture(m, page.answer, heading, look);
            // QImage answers a failed allocation with a null image.
            if (picture.isNull()) throw std::bad_alloc();
            picture.setText(QStringLiteral("Seed"), QString::number(seed));
            picture.setText(QStringLiteral("Size"), SizeName(o.columns, o.rows));
            QImageWriter writer(&buffer, format == Format::Png ? "png" : "bmp");
            prepared.drawn = writer.write(picture);
            return;
        }
        case Format::Txt:
            return;  // made above
    }
}

PageStream::PageStream(std::vector<PlannedPage> plan, const MakeOptions& o,
                       const QPageLayout& layout, MazeMaker& maker, MemoryReserve& reserve)
    : plan_(std::move(plan)),
      work_(plan_.size(), o.jobs, WindowFor(o.jobs),
            [this, &o, &layout, &maker, &reserve](std::size_t i) {
                const PlannedPage& planned = plan_[i];
                PreparedPage prepared;
                DrawPage(prepared, planned, o, layout, maker, reserve);
                return prepared;
            }) {}

std::vector<std::vector<PageRef>> DocumentParts(const std::vector<PageRef>& pages, int perPage) {
    std::vector<std::vector<PageRef>> parts;
    const std::vector<std::vector<PageRef>> sheets = Sheets(pages, perPage);
    for (std::size_t k = 0; k < sheets.size(); ++k) {
        if (k % kSheetsPerPart == 0) parts.emplace_back();
        parts.back().insert(parts.back().end(), sheets[k].begin(), sheets[k].end());
    }
    return parts;
}

// The parts of a PDF document of `pages`, for the workers to draw on the paper of `layout`.
void PlanDocumentParts(std::vector<PlannedPage>& plan, const std::vector<PageRef>& pages,
                       const MakeOptions& o, const QPageLayout* layout, const MazeMaker& maker) {
    const auto information =
        std::make_shared<const PdfInformation>(DocumentInformation(o, pages, maker));
    for (std::vector<PageRef>& part : DocumentParts(pages, o.perPage)) {
        const PageRef first = part.front();
        plan.push_back({first, std::move(part), information, layout});
    }
}

// Writes the PDF document of `pages` from the parts the workers drew; false when one of them
// could not be drawn. A document of one part is written as its writer made it.
bool JoinParts(Writing& writing, const std::vector<PageRef>& pages, const MakeOptions& o) {
    const std::vector<std::vector<PageRef>> parts = DocumentParts(pages, o.perPage);
    PdfJoin join(writing.device);
    for (const std::vector<PageRef>& part : parts) {
        if (writing.Failed()) return true;
        const PreparedPage drawn = writing.pages->Next();
        if (!drawn.drawn) return false;
        if (parts.size() == 1)
            writing.device.write(drawn.bytes);
        else if (!join.Add(drawn.bytes))
            return false;
        for (std::size_t k = 0; k < part.size(); ++k) writing.progress.Advance();
    }
    return parts.size() == 1 || join.Finish();
}

// Writes the pages of `file` in `format`; false when the encoder refused them.
bool WriteFile(Writing& writing, const OutputFile& file, const MakeOptions& o) {
    if (o.format == Format::Pdf && !PdfEach(o)) return JoinParts(writing, file.pages, o);
    // Each page, or the document of a maze, is written as soon as it is drawn: memory stays the
    // same for any count.
    const bool document = o.format == Format::Pdf;
    const std::size_t items = document ? 1 : file.pages.size();
    for (std::size_t i = 0; i < items && !writing.Failed(); ++i) {
        const PreparedPage page = writing.pages->Next();
        if (!page.drawn) return false;
        if (writing.sharesTerminal) writing.progress.Clear();
        if (o.format == Format::Txt && i > 0) writing.device.write("\n");
        writing.device.write(page.bytes);
        for (std::size_t k = 0; k < (document ? file.pages.size() : 1); ++k)
            writing.progress.Advance();
    }
    return true;
}

// Writes one file completely or not at all (a stream as far as it takes it); on failure returns
// why.
std::optional<QString> Emit(const OutputFile& file, const MakeOptions& o, ProgressBar& progress,
                            const CommandStreams& streams, MemoryReserve& reserve,
                            PageStream& pages) {
    std::fflush(streams.out);
    auto opened = OutputTarget::Open(file.name, fileno(streams.out));
    if (const auto* why = std::get_if<QString>(&opened)) return *why;
    OutputTarget& target = *std::get<std::unique_ptr<OutputTarget>>(opened);
    const bool sharesTerminal = streams.outIsTerminal && IsStandardOutput(file.name);
    Writing writing{target.device(), progress, sharesTerminal,
                    reserve,         &pages,   static_cast<const CheckedOutput*>(&target.device())};
    if (!WriteFile(writing, file, o) && !target.failure())
        return target.Message(Messages::tr("the pages could not be drawn"));
    return target.Finish();
}

// The default printer and its paper, as the print system names them.
struct PrintTarget {
    std::string printer;
    std::optional<PaperSize> paper;
};

// Asks the print system for its default printer; a failure says why there is none.
std::variant<PrintTarget, QString> FindPrinter() {
    const std::atomic<bool> cancel{false};
    const PrinterLookup found = FindDefaultPrinter(PrintSystemAccess{}, cancel);
    switch (found.outcome) {
        case PrinterLookup::Outcome::Found:
            return PrintTarget{found.printer, found.paper};
        case PrinterLookup::Outcome::NoPrinter:
            return Messages::tr("No printer is set up on this computer.");
        case PrinterLookup::Outcome::NoDefault:
            return Messages::tr(
                "Printers are set up on this computer, but none of them is chosen as the default "
                "printer.");
        case PrinterLookup::Outcome::Failed:
            return QString::fromStdString(found.reason);
        case PrinterLookup::Outcome::NotAnswered:
            break;
    }
    return Messages::tr("The print system did not answer.");
}

// The paper of the printed pages: the one asked for, else the printer's own.
QPageLayout PrintLayout(const MakeOptions& o, const PrintTarget& target) {
    if (o.pageGiven || !target.paper) return PlanFor(o, QPageSize(o.page)).layout;
    const PaperSize& p = *target.paper;
    return PlanFor(o, QPageSize(QSizeF(PaperMillimetres(p.width), PaperMillimetres(p.height)),
                                QPageSize::Millimeter))
        .layout;
}

// The same pages as the PDF of the run, sent to the default printer as one job.
std::optional<QString> Print(const MakeOptions& o, const PrintTarget& target, ProgressBar& progress,
                             MemoryReserve& reserve, PageStream& pages) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    const QString printer = QString::fromStdString(target.printer);
    Writing writing{pdf, progress, false, reserve, &pages};
    if (!JoinParts(writing, AllPages(o), o))
        return Messages::tr("cannot print on '%1': the pages could not be drawn").arg(printer);
    const std::atomic<bool> cancel{false};
    JobProgress sent;
    const QByteArray& bytes = pdf.data();
    const JobSubmission job = SubmitPdfJob(
        PrintSystemAccess{}, target.printer, DocumentTitle(o).toStdString(),
        std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())), cancel, sent);
    switch (job.outcome) {
        case JobSubmission::Outcome::Accepted:
            return std::nullopt;
        case JobSubmission::Outcome::Refused:
            return Messages::tr("cannot print on '%1': %2")
                .arg(printer, QString::fromStdString(job.reason));
        case JobSubmission::Outcome::Lost:
            return Messages::tr(
                       "cannot print on '%1': the connection to the print system was "
                       "lost")
                .arg(printer);
        case JobSubmission::Outcome::NotAnswered:
            break;
    }
    return Messages::tr("cannot print on '%1': the print system did not answer").arg(printer);
}

std::uint64_t DrawSeed() {
    std::random_device device;
    // Each call gives 32 bits: one fills the upper half and the other the lower, so 1 and 2 give
    // 0x0000000100000002.
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace

std::optional<int> Answer(const ParsedCommandLine& parsed, const CommandStreams& streams) {
    if (const auto* help = std::get_if<ShowHelp>(&parsed)) {
        std::fputs(help->text.toLocal8Bit().constData(), streams.out);
        return kExitSuccess;
    }
    if (const auto* version = std::get_if<ShowVersion>(&parsed)) {
        std::fprintf(streams.out, "%s\n", version->text.toLocal8Bit().constData());
        return kExitSuccess;
    }
    if (const auto* kinds = std::get_if<ShowKinds>(&parsed)) {
        std::fputs(kinds->text.toLocal8Bit().constData(), streams.out);
        return kExitSuccess;
    }
    if (const auto* usage = std::get_if<UsageError>(&parsed)) {
        Say(streams.err, usage->message + Messages::tr(" (see --help)"));
        return kExitUsage;
    }
    return std::nullopt;
}

QString OutOfMemoryMessage() {
    return Messages::tr("not enough memory to make the mazes: %1")
        .arg(QString::fromLocal8Bit(std::strerror(ENOMEM)));
}

namespace {

int Make(const MakeOptions& o, const CommandStreams& streams) {
    // Asked before anything is made: a run that cannot print writes nothing.
    PrintTarget target;
    if (o.print) {
        auto found = FindPrinter();
        if (const auto* why = std::get_if<QString>(&found)) {
            Say(streams.err, Messages::tr("cannot print: %1").arg(*why));
            return kExitFailure;
        }
        target = std::get<PrintTarget>(found);
    }

    const std::uint64_t seed = o.seed ? *o.seed : DrawSeed();
    if (!o.seed && !o.quiet)
        Say(streams.err, Messages::tr("seed %1 (the same mazes again: --seed %1)").arg(seed));

    // The measures alone, without an output name: the mazes do not go to standard output too.
    const bool statsOnly = o.stats != MakeOptions::Stats::None && o.output.isEmpty() && !o.print;
    const std::vector<OutputFile> files = statsOnly ? std::vector<OutputFile>{} : PlanFiles(o);
    int units = 0;
    for (const OutputFile& f : files) units += static_cast<int>(f.pages.size());
    if (o.print) units += static_cast<int>(AllPages(o).size());
    ProgressBar progress(streams.err, streams.errIsTerminal && !o.quiet, units);

    MemoryReserve reserve;
    MazeMaker maker(o, seed);
    if (!maker.ChooseSeeds()) {
        Say(streams.err, Messages::tr("no %1 maze found in %2 seeds from %3")
                             .arg(QLatin1String(maze::DifficultyName(*o.difficulty)))
                             .arg(MazeMaker::kMostCandidates)
                             .arg(seed));
        return kExitFailure;
    }
    const QPageLayout layout = PlanFor(o, QPageSize(o.page)).layout;
    const QPageLayout printLayout = o.print ? PrintLayout(o, target) : layout;
    std::vector<PlannedPage> plan;
    for (const OutputFile& f : files) {
        if (PdfEach(o))
            plan.push_back({f.pages.front(), f.pages, nullptr, nullptr});
        else if (o.format == Format::Pdf)
            PlanDocumentParts(plan, f.pages, o, nullptr, maker);
        else
            for (const PageRef& page : f.pages) plan.push_back({page, {}, nullptr, nullptr});
    }
    if (o.print) PlanDocumentParts(plan, AllPages(o), o, &printLayout, maker);
    if (o.format != Format::Txt || o.print) PrepareFonts();
    PageStream pages(std::move(plan), o, layout, maker, reserve);
    for (const OutputFile& f : files) {
        if (const auto why = Emit(f, o, progress, streams, reserve, pages)) {
            progress.Finish();
            Say(streams.err, *why);
            return kExitFailure;
        }
    }
    if (o.print) {
        if (const auto why = Print(o, target, progress, reserve, pages)) {
            progress.Finish();
            Say(streams.err, *why);
            return kExitFailure;
        }
    }
    progress.Finish();
    if (o.stats != MakeOptions::Stats::None && !WriteStats(o, maker, streams.out)) {
        Say(streams.err, Messages::tr("cannot write to standard output"));
        return kExitFailure;
    }
    return kExitSuccess;
}

}  // namespace

int RunMake(const MakeOptions& o, const CommandStreams& streams) {
    try {
        MakeOptions fitted = o;
        fitted.jobs = JobsWithinMemoryLimit(o.jobs);
        return Make(fitted, streams);
    } catch (const std::bad_alloc&) {
        Say(streams.err, OutOfMemoryMessage());
        return kExitFailure;
    }
}

}  // namespace qw::cli
