// quirkwall-make with several jobs: the same files, byte for byte, as with one.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <map>

#include "tests/cli/program_support.h"

namespace qw::test {
namespace {

// Every file under `dir` by its name, with its bytes. A PDF's creation time, the one thing that
// differs between two runs of the same command, is blanked.
std::map<QString, QByteArray> FilesIn(const QString& dir) {
    static const QRegularExpression creation(QStringLiteral("/CreationDate \\(D:[0-9Z+-]*\\)"));
    std::map<QString, QByteArray> files;
    QDirIterator it(dir, QDir::Files);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly)) continue;
        QByteArray bytes = f.readAll();
        if (it.fileName().endsWith(".pdf"))
            bytes = QString::fromLatin1(bytes).replace(creation, "/CreationDate ()").toLatin1();
        files[it.fileName()] = bytes;
    }
    return files;
}

class Jobs : public ProgramTest {};

// More pages than the window of mazes in flight for two jobs, so that every job makes several,
// and fewer than for seven, so that the run ends while mazes are still ahead of the writing.
TEST_F(Jobs, EveryFormatIsTheSameForAnyNumberOfJobs) {
    struct Case {
        const char* name;
        QStringList arguments;
    };
    const Case cases[] = {
        {"one PDF with answers and titles",
         {"--count", "9", "--answer-key", "--title", "Week 3", "-o", "sheet.pdf"}},
        {"a PDF each", {"--count", "5", "--answer-key", "-o", "sheet%n.pdf"}},
        {"four mazes a page",
         {"--count", "11", "--answer-key", "--per-page", "4", "--name-line", "--answer-style",
          "line", "-o", "sheets.pdf"}},
        {"one PDF of many parts, a part holding puzzles and answers",
         {"--count", "45", "--answer-key", "--per-page", "2", "--title", "T", "-o", "many.pdf"}},
        {"SVG pictures", {"--count", "6", "--answer-key", "--title", "T", "-o", "m%n.svg"}},
        {"PNG pictures", {"--count", "6", "--answer-key", "--title", "T", "-o", "m%n.png"}},
        {"BMP pictures", {"--count", "6", "--answer-key", "-o", "m%n.bmp"}},
        {"one text", {"--count", "9", "--answer-key", "--title", "T", "-o", "all.txt"}},
        {"a text each", {"--count", "5", "--answer-key", "-o", "m%n.txt"}},
        {"another kind", {"--count", "5", "--kind", "sidewinder", "-o", "k%n.png"}},
        {"round mazes",
         {"--count", "5", "--shape", "circle", "--size", "9", "--answer-key", "-o", "c%n.svg"}},
        {"hexagonal mazes", {"--count", "5", "--shape", "hex", "--answer-key", "-o", "h.pdf"}},
    };
    for (const Case& c : cases) {
        std::map<QString, QByteArray> first;
        for (const char* jobs : {"1", "2", "7"}) {
            const QString dir = Path(QStringLiteral("%1-%2").arg(c.name, jobs));
            ASSERT_TRUE(QDir().mkpath(dir));
            const RunResult r = RunProgram(
                MakeProgram(),
                QStringList{"--size", "14x11", "--seed", "41", "-q", "--jobs", jobs} + c.arguments,
                dir);
            ASSERT_EQ(r.status, 0) << c.name << ", jobs " << jobs << ": " << r.err.toStdString();
            const std::map<QString, QByteArray> files = FilesIn(dir);
            ASSERT_FALSE(files.empty()) << c.name;
            if (first.empty()) {
                first = files;
                continue;
            }
            ASSERT_EQ(files.size(), first.size()) << c.name << ", jobs " << jobs;
            for (const auto& [name, bytes] : first) {
                EXPECT_FALSE(bytes.isEmpty()) << c.name << ": " << name.toStdString();
                EXPECT_TRUE(files.count(name) && files.at(name) == bytes)
                    << c.name << ", jobs " << jobs << ": " << name.toStdString() << " differs";
            }
        }
    }
}

// One PDF is drawn in parts side by side and the parts are joined: each page shows what the
// same maze's page shows in a PDF of its own, drawn by one writer, puzzles first and then the
// answers in the same order, and the joined file passes qpdf's check.
TEST_F(Jobs, EveryPageOfOnePdfRendersAsTheSameMazeDrawnAlone) {
    constexpr int kMazes = 21;
    constexpr int kDpi = 40;
    const QStringList run{
        "--size", "25x18", "--seed", "41", "-q", "--answer-key", "--count", QString::number(kMazes),
        "--jobs", "4"};
    const RunResult joined = Make(run + QStringList{"-o", "all.pdf"});
    ASSERT_EQ(joined.status, 0) << joined.err.toStdString();
    const RunResult alone = Make(run + QStringList{"-o", "m%n.pdf"});
    ASSERT_EQ(alone.status, 0) << alone.err.toStdString();

    const RunResult check = RunProgram("qpdf", {"--check", Path("all.pdf")}, dir_.path());
    EXPECT_EQ(check.status, 0) << check.out.toStdString() << check.err.toStdString();
    EXPECT_TRUE(check.out.contains("No syntax or stream encoding errors"))
        << check.out.toStdString();

    const std::vector<QImage> pages = RenderPdf(Path("all.pdf"), kDpi, true);
    ASSERT_EQ(pages.size(), 2u * kMazes);
    for (int k = 1; k <= kMazes; ++k) {
        const std::vector<QImage> own =
            RenderPdf(Path(QStringLiteral("m%1.pdf").arg(k, 2, 10, QChar('0'))), kDpi, true);
        ASSERT_EQ(own.size(), 2u) << k;
        EXPECT_TRUE(pages[static_cast<std::size_t>(k - 1)] == own[0]) << "puzzle " << k;
        EXPECT_TRUE(pages[static_cast<std::size_t>(kMazes + k - 1)] == own[1]) << "answer " << k;
    }
    // Different mazes look different at this resolution, or the comparison would show nothing.
    EXPECT_FALSE(pages[0] == pages[1]);
}

// Standard output and the measures, which are written as the run goes.
TEST_F(Jobs, StandardOutputAndMeasuresAreTheSameForAnyNumberOfJobs) {
    for (const QStringList& arguments :
         {QStringList{"--count", "12", "--answer-key"}, QStringList{"--count", "12", "--stats"},
          QStringList{"--count", "12", "--stats=json"},
          QStringList{"--count", "4", "--difficulty", "hard", "-o", "-", "--format", "pdf"}}) {
        const RunResult one =
            Make(QStringList{"--size", "10x8", "--seed", "5", "--jobs", "1"} + arguments);
        ASSERT_EQ(one.status, 0) << one.err.toStdString();
        ASSERT_FALSE(one.out.isEmpty());
        for (const char* jobs : {"2", "7"}) {
            const RunResult many =
                Make(QStringList{"--size", "10x8", "--seed", "5", "--jobs", jobs} + arguments);
            ASSERT_EQ(many.status, 0) << many.err.toStdString();
            static const QRegularExpression creation("/CreationDate \\(D:[0-9Z+-]*\\)");
            EXPECT_TRUE(QString::fromLatin1(many.out).replace(creation, "") ==
                        QString::fromLatin1(one.out).replace(creation, ""))
                << arguments.join(' ').toStdString() << ", jobs " << jobs;
        }
    }
}

}  // namespace
}  // namespace qw::test
