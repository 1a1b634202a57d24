// What quirkwall-make writes about its mazes and around them: titles as the user typed them, the
// seed and size in every format, the same bytes for the same command, the paper's orientation
// and square cells, the pictures' resolution, and the terminal the progress bar shares.
#include <gtest/gtest.h>

#include <QDateTime>

#include "cli/maze_sheet.h"
#include "tests/cli/program_support.h"
#include "tests/support/maze_fixtures.h"

namespace qw::test {
namespace {

// What a reader of `program` prints for `arguments`, or nothing when it fails.
QString ReadWith(const QString& program, const QStringList& arguments) {
    // Trimming drops the line end that such tools print after their answer, so callers can compare
    // with plain strings. A failure gives an empty string, which then shows up as a failed
    // comparison in the test.
    const RunResult r = RunProgram(program, arguments);
    return r.status == 0 ? QString::fromUtf8(r.out).trimmed() : QString();
}

// An SVG rendered by rsvg-convert at twice its size, where thin walls are whole pixels.
QImage RenderSvgLarge(const QString& svg, const QString& png) {
    // The white background matters: without it, areas the drawing leaves unpainted would stay
    // transparent instead of reading as paper. A null picture stands for a failed run.
    const RunResult r = RunProgram("rsvg-convert", {"-b", "white", "-z", "2", "-o", png, svg});
    return r.status == 0 ? QImage(png) : QImage();
}

// The text pdftotext finds in a PDF, in the layout of its pages.
QString PdfText(const QString& pdf) { return ReadWith("pdftotext", {"-layout", pdf, "-"}); }

// The text of the first element named `name` of an XML file, as xmllint reads it.
QString XmlText(const QString& file, const QString& name) {
    // Matching on local-name() finds the element whatever its namespace; a plain //title would
    // miss it in an SVG, whose elements belong to the SVG namespace. string() takes the first
    // match in document order.
    return ReadWith("xmllint",
                    {"--xpath", QStringLiteral("string(//*[local-name()='%1'])").arg(name), file});
}

QString Dash() { return QStringLiteral(" \u2014 "); }

class Titles : public ProgramTest {};

TEST_F(Titles, SvgWithMarkupAndControlCharactersIsReadByEveryReader) {
    const QString title = QStringLiteral("Maths & English <Year 3> \"A\"\tB\x1b C");
    // The tab and the escape character each become one blank. The blank that already followed the
    // escape stays, hence two blanks between B and C. Markup characters come back as typed once
    // the XML is parsed.
    const QString shown = QStringLiteral("Maths & English <Year 3> \"A\" B  C");
    const RunResult r = Make({"--size", "12x9", "--seed", "7", "--title", title, "-o", "m.svg"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const RunResult lint = RunProgram("xmllint", {"--noout", Path("m.svg")});
    EXPECT_EQ(lint.status, 0) << lint.err.toStdString();
    EXPECT_EQ(XmlText(Path("m.svg"), "title"), shown + Dash() + "Maze 1" + Dash() + "seed 7");
    const QImage picture = RenderSvg(Path("m.svg"));
    ASSERT_FALSE(picture.isNull()) << "rsvg-convert refused the file";
    const WallReading walls = ReadWalls(picture, 12, 9);
    // The walls must still be readable with such a title in the file, so a title that upset the
    // drawing would show here as a fault.
    EXPECT_EQ(walls.fault, "");
}

TEST_F(Titles, PercentSignsAreTheUsersText) {
    // These are the place markers of QString::arg and of Qt's plural forms. If the title were put
    // into a pattern that is filled in again afterwards, they would be replaced by other values or
    // swallow them.
    const QString title = QStringLiteral("Week %1 of %2 %n");
    const QString heading = title + Dash() + "Maze 1" + Dash() + "seed 123";
    const RunResult pdf =
        Make({"--size", "10x10", "--seed", "123", "--title", title, "-o", "m.pdf"});
    ASSERT_EQ(pdf.status, 0) << pdf.err.toStdString();
    EXPECT_TRUE(PdfText(Path("m.pdf")).contains(heading)) << PdfText(Path("m.pdf")).toStdString();
    // With no output file the maze goes to standard output as text. Its first line is the caption,
    // which also names the size, unlike the heading looked for in the PDF.
    const RunResult text = Make({"--size", "10x10", "--seed", "123", "--title", title});
    ASSERT_EQ(text.status, 0);
    EXPECT_EQ(QString::fromUtf8(text.out).section('\n', 0, 0),
              title + Dash() + "Maze 1" + Dash() + "10x10" + Dash() + "seed 123");
}

TEST_F(Titles, ALongTitleIsShortenedAndTheNumberAndSeedShowWhole) {
    const QString title =
        QStringLiteral("Worksheet for the whole of class 4B, autumn term, week 12");
    for (const char* page : {"A4", "A5"}) {
        // The seed is 2^64 - 1, the largest a 64-bit number holds, so its 20 digits leave the
        // title the least room. A5 is the narrower of the two papers.
        const RunResult r = Make({"--size", "30x30", "--seed", "18446744073709551615", "--title",
                                  title, "--page", page, "-o", "long.pdf"});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        // The layout mode pads the text with blanks and line ends; simplified() turns each run
        // into one blank so that the heading can be searched for as a phrase.
        const QString text = PdfText(Path("long.pdf")).simplified();
        // The ellipsis has to stand directly before the first dash, which shows that the title was
        // cut and the number and seed were not.
        EXPECT_TRUE(text.contains(QStringLiteral("\u2026") + Dash() + "Maze 1" + Dash() +
                                  "seed 18446744073709551615"))
            << page << ": " << text.toStdString();
        EXPECT_TRUE(text.startsWith("Works")) << page << ": " << text.toStdString();
    }
}

TEST_F(Titles, APictureHeadingKeepsTheNumberAndSeed) {
    const QString title =
        QStringLiteral("Worksheet for the whole of class 4B, autumn term, week 12");
    const RunResult r =
        Make({"--size", "30x30", "--seed", "4242", "--title", title, "-o", "m.png"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // The heading band alone, enlarged for the reader of text.
    const QImage picture(Path("m.png"));
    ASSERT_FALSE(picture.isNull());
    const WallReading walls = ReadWalls(picture, 30, 30);
    ASSERT_EQ(walls.fault, "");
    // The band stops 4 pixels above the maze's frame, so that no wall is taken for lettering. With
    // the frame at row 40, it is 36 rows high and becomes 144 after the enlargement.
    const QImage band =
        picture.copy(0, 0, picture.width(), static_cast<int>(walls.frame.top) - 4)
            .scaled(picture.width() * 4, (static_cast<int>(walls.frame.top) - 4) * 4,
                    Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    ASSERT_TRUE(band.save(Path("band.png")));
    // The reader of text may run words together: judged without the blanks.
    const QString read =
        ReadWith("tesseract", {Path("band.png"), "-", "--psm", "7"}).remove(QLatin1Char(' '));
    EXPECT_TRUE(read.contains("Maze1")) << read.toStdString();
    EXPECT_TRUE(read.contains("seed4242")) << read.toStdString();
    EXPECT_TRUE(read.startsWith("Worksheet")) << read.toStdString();
}

class SelfDescription : public ProgramTest {};

// The value pdfinfo gives for `field` of a PDF, with its dates in UTC.
QString PdfField(const QString& pdf, const QString& field) {
    const QString info = ReadWith("pdfinfo", {"-isodates", pdf});
    // The colon belongs to the match, so a longer field name that merely begins the same way is
    // not taken. Skipping the name and its colon leaves the padding, which trimmed() removes.
    for (const QString& line : info.split('\n'))
        if (line.startsWith(field + ':')) return line.mid(field.size() + 1).trimmed();
    return {};
}

TEST_F(SelfDescription, APdfMadeWithoutASeedSaysWhichAndIsMadeAgainFromIt) {
    const RunResult first = Make({"--size", "14x11", "--count", "3", "-q", "-o", "drawn.pdf"});
    ASSERT_EQ(first.status, 0) << first.err.toStdString();
    EXPECT_TRUE(first.err.isEmpty());
    const QString subject = PdfField(Path("drawn.pdf"), "Subject");
    const QRegularExpressionMatch m =
        QRegularExpression("^Mazes 1 to 3 of 14x11 cells from seeds ([0-9]+) to ([0-9]+)$")
            .match(subject);
    ASSERT_TRUE(m.hasMatch()) << subject.toStdString();
    // The seed is not known beforehand, so the rest of the test works from the one the document
    // states. It may need the full 64 bits.
    const std::uint64_t seed = m.captured(1).toULongLong();
    // Successive mazes take successive seeds: three mazes from seed 100 would use 100, 101 and
    // 102.
    EXPECT_EQ(m.captured(2).toULongLong(), seed + 2);
    EXPECT_EQ(PdfField(Path("drawn.pdf"), "Keywords"),
              QStringLiteral("mazes, 14x11, seeds %1-%2").arg(seed).arg(seed + 2));
    EXPECT_EQ(PdfField(Path("drawn.pdf"), "Title"), "Mazes");
    // The third page is the maze of the last seed.
    const std::vector<QImage> pages = RenderPdf(Path("drawn.pdf"), 100);
    ASSERT_EQ(pages.size(), 3u);
    const WallReading walls = ReadWalls(pages[2], 14, 11);
    ASSERT_EQ(walls.fault, "");
    EXPECT_TRUE(*walls.walls == WallsOf(SeededMaze(14, 11, seed + 2)));
}

TEST_F(SelfDescription, EveryFormatRecordsTheSeedAndSize) {
    ASSERT_EQ(Make({"--size", "13x8", "--seed", "41", "-o", "m.pdf", "--title", "T"}).status, 0);
    // One maze is described in the singular with one seed; the test above covers the wording for
    // several, with ranges.
    EXPECT_EQ(PdfField(Path("m.pdf"), "Subject"), "A maze of 13x8 cells from seed 41");
    EXPECT_EQ(PdfField(Path("m.pdf"), "Keywords"), "maze, 13x8, seed 41");
    EXPECT_EQ(PdfField(Path("m.pdf"), "Title"), "T");

    ASSERT_EQ(Make({"--size", "13x8", "--seed", "41", "-o", "m.png"}).status, 0);
    const QImage png(Path("m.png"));
    EXPECT_EQ(png.text("Seed"), "41");
    EXPECT_EQ(png.text("Size"), "13x8");

    ASSERT_EQ(Make({"--size", "13x8", "--seed", "41", "-o", "m.svg"}).status, 0);
    EXPECT_EQ(XmlText(Path("m.svg"), "desc"), "Made by quirkwall-make from seed 41, 13x8 cells");

    const RunResult text = Make({"--size", "13x8", "--seed", "41", "--count", "2", "--answer-key"});
    ASSERT_EQ(text.status, 0);
    const QStringList lines = QString::fromUtf8(text.out).split('\n');
    const int block = 1 + 2 * 8 + 1;
    ASSERT_GE(lines.size(), 4 * (block + 1) - 1);
    const QString captions[] = {"Maze 1", "Maze 2", "Maze 1, answer", "Maze 2, answer"};
    // The answers come after both mazes and repeat their seeds in the same order.
    const int seeds[] = {41, 42, 41, 42};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lines[i * (block + 1)],
                  captions[i] + Dash() + "13x8" + Dash() + "seed " + QString::number(seeds[i]));
}

TEST_F(SelfDescription, TheSameCommandMakesTheSameBytes) {
    for (const char* name : {"m%n.pdf", "m%n.svg", "m%n.png", "m%n.bmp", "m%n.txt"}) {
        QByteArray made[2];
        for (QByteArray& bytes : made) {
            const RunResult r = Make({"--size", "20x14", "--seed", "77", "--count", "2",
                                      "--answer-key", "--title", "Set", "-o", name});
            ASSERT_EQ(r.status, 0) << name << ": " << r.err.toStdString();
            for (const QString& file : Files()) bytes += Bytes(file);
            // The folder is emptied after each run. Otherwise files left from one run would be
            // counted in the next, and a run that wrote nothing could go unnoticed.
            for (const QString& file : Files()) QFile::remove(Path(file));
        }
        EXPECT_FALSE(made[0].isEmpty()) << name;
        EXPECT_EQ(made[0], made[1]) << name;
    }
    ASSERT_EQ(Make({"--size", "20x14", "--seed", "77", "-o", "m.pdf"}).status, 0);
    // With a seed and no date given, the document's date is one that nothing changes.
    EXPECT_EQ(PdfField(Path("m.pdf"), "CreationDate"), "1970-01-01T00:00:00Z");
}

TEST_F(SelfDescription, SourceDateEpochIsTheDocumentsDate) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The variable counts seconds since 1970 in UTC, and 1700000000 is 2023-11-14 22:13:20. It is
    // set in a copy of the environment passed to these runs, so the test's own environment stays
    // as it was.
    env.insert("SOURCE_DATE_EPOCH", "1700000000");
    // The date has to hold both with a given seed, where it replaces the fixed 1970 date, and
    // without one, where it replaces the current time.
    for (const QStringList& seed : {QStringList{"--seed", "5"}, QStringList{"-q"}}) {
        const RunResult r = Make(seed + QStringList{"--size", "10x10", "-o", "dated.pdf"}, env);
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(PdfField(Path("dated.pdf"), "CreationDate"), "2023-11-14T22:13:20Z");
        // The document is whole: nothing but the dictionary changed length.
        const RunResult check = RunProgram("pdfinfo", {Path("dated.pdf")});
        EXPECT_EQ(check.status, 0);
        // pdfinfo can repair a damaged cross-reference table and still exit with 0, but it
        // complains on its error stream, so that must be empty as well.
        EXPECT_TRUE(check.err.isEmpty()) << check.err.toStdString();
    }
    // Without a seed or a date, the date is the time it was made.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    ASSERT_EQ(Make({"-q", "--size", "10x10", "-o", "now.pdf"}).status, 0);
    const QDateTime made =
        QDateTime::fromString(PdfField(Path("now.pdf"), "CreationDate"), Qt::ISODate);
    EXPECT_GE(made, before);
    EXPECT_LE(made, QDateTime::currentDateTimeUtc().addSecs(1));
}

class Sheets : public ProgramTest {};

TEST_F(Sheets, ThePaperTurnsAcrossForMoreColumnsThanRowsAndCellsAreSquare) {
    struct Case {
        int columns;
        int rows;
        bool across;
    };
    for (const Case& c :
         {Case{60, 40, true}, Case{30, 20, true}, Case{180, 6, true}, Case{40, 60, false},
          Case{20, 30, false}, Case{6, 180, false}, Case{30, 30, false}}) {
        const QString size = QStringLiteral("%1x%2").arg(c.columns).arg(c.rows);
        const std::string what = size.toStdString();
        const RunResult r = Make({"--size", size, "--seed", "6", "-o", "m.pdf"});
        ASSERT_EQ(r.status, 0) << what << ": " << r.err.toStdString();
        // pdfinfo writes the size as width, "x", height and a unit, so after the split the width
        // is item 0 and the height item 2.
        const QStringList points = PdfField(Path("m.pdf"), "Page size").split(' ');
        ASSERT_GE(points.size(), 3) << what;
        EXPECT_EQ(points[0].toDouble() > points[2].toDouble(), c.across) << what;
        // Rendered large enough for six-cell mazes to be read: square cells, the same walls.
        const std::vector<QImage> pages =
            RenderPdf(Path("m.pdf"), c.columns == 180 || c.rows == 180 ? 300 : 100);
        ASSERT_EQ(pages.size(), 1u) << what;
        const WallReading walls = ReadWalls(pages.front(), c.columns, c.rows);
        // The reading has to be free of faults before its walls are dereferenced on the next line,
        // hence an assertion that ends the test.
        ASSERT_EQ(walls.fault, "") << what;
        EXPECT_TRUE(*walls.walls == WallsOf(SeededMaze(c.columns, c.rows, 6))) << what;
        EXPECT_NEAR(walls.frame.CellWidth() / walls.frame.CellHeight(), 1.0, 0.02) << what;
    }
}

TEST_F(Sheets, PicturesAndVectorFilesHaveSquareCellsToo) {
    for (const char* name : {"m.svg", "m.png", "m.bmp"}) {
        const RunResult r = Make({"--size", "60x40", "--seed", "6", "--answer-key", "-o", name});
        ASSERT_EQ(r.status, 0) << name << ": " << r.err.toStdString();
        const ProgramState s = SeededMaze(60, 40, 6);
        // With an answer key the answer goes to a file of its own, m-answer.svg beside m.svg. Its
        // walls must read the same although the route is drawn among them.
        for (const QString& file : {QString(name), QString(name).replace("m.", "m-answer.")}) {
            const QImage picture = file.endsWith(".svg")
                                       ? RenderSvgLarge(Path(file), Path("rendered.png"))
                                       : QImage(Path(file));
            const WallReading walls = ReadWalls(picture, 60, 40);
            ASSERT_EQ(walls.fault, "") << file.toStdString();
            EXPECT_TRUE(*walls.walls == WallsOf(s)) << file.toStdString();
            EXPECT_NEAR(walls.frame.CellWidth() / walls.frame.CellHeight(), 1.0, 0.05)
                << file.toStdString();
        }
    }
}

TEST_F(Sheets, PicturesStateTheResolutionTheyAreDrawnFor) {
    // A cell of the largest maze is 28 twips, under two screen pixels: the picture is drawn at
    // five times the screen's resolution, which gives each cell eight pixels or more.
    struct Case {
        const char* size;
        int dpi;
    };
    // At 1440 twips to the inch, a cell of 28 twips is 28 * 96 / 1440 = 1.9 pixels at 96 dpi and
    // 9.3 at 480.
    for (const Case& c : {Case{"30x30", 96}, Case{"180x180", 5 * 96}}) {
        for (const char* name : {"m.png", "m.bmp"}) {
            const RunResult r = Make({"--size", c.size, "--seed", "2", "-o", name});
            ASSERT_EQ(r.status, 0) << r.err.toStdString();
            const QString magick =
                ReadWith("identify", {"-units", "PixelsPerInch", "-format", "%x %y", Path(name)});
            const QStringList dpi = magick.split(' ');
            // If identify fails, the text is empty and splits into a single item, so the test
            // stops here instead of reading past the list.
            ASSERT_EQ(dpi.size(), 2) << magick.toStdString();
            // PNG and BMP store whole pixels per metre, so 96 dpi is kept as 3780 and reads back
            // as 96.01. The tolerance takes in that rounding.
            EXPECT_NEAR(dpi[0].toDouble(), c.dpi, 0.5) << c.size << " " << name;
            EXPECT_NEAR(dpi[1].toDouble(), c.dpi, 0.5) << c.size << " " << name;
        }
    }
}

}  // namespace
}  // namespace qw::test
