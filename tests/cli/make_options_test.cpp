/*
 * Checks how the command line of quirkwall-make becomes options, a help or version text, or a
 * usage error. The tests hand over only the arguments after the program name, and the parser
 * answers with one variant, whose alternative is tested before its contents are read. Tests of
 * accepted values go through a helper that unwraps the options and reports an unexpected usage
 * error. Tests of refusals, help and version look at the variant itself. Accepted and refused
 * values on both sides of a limit together pin the ranges.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <string>
#include <variant>

#include "cli/make_options.h"
#include "cli/ordered_work.h"

namespace qw::cli {
namespace {

// The list is taken by value, so putting the program name in front leaves the caller's list as it
// was. Without that name the first real argument would stand in its place.
ParsedCommandLine Parse(QStringList arguments) {
    arguments.prepend("quirkwall-make");
    return ParseCommandLine(arguments);
}

// A usage error is recorded as a non-fatal failure with its message, and default options are
// returned so that the caller's remaining checks still run.
MakeOptions Options(const QStringList& arguments) {
    const ParsedCommandLine parsed = Parse(arguments);
    if (const auto* usage = std::get_if<UsageError>(&parsed))
        ADD_FAILURE() << usage->message.toStdString();
    return std::holds_alternative<MakeOptions>(parsed) ? std::get<MakeOptions>(parsed)
                                                       : MakeOptions{};
}

TEST(MakeOptions, DefaultsAreOneTextMazeOnStandardOutput) {
    const MakeOptions o = Options({});
    EXPECT_EQ(o.columns, kDefaultSide);
    EXPECT_EQ(o.rows, kDefaultSide);
    EXPECT_EQ(o.count, 1);
    EXPECT_FALSE(o.seed.has_value());
    EXPECT_EQ(o.format, Format::Txt);
    EXPECT_TRUE(o.output.isEmpty());
    EXPECT_EQ(o.page, QPageSize::A4);
    EXPECT_FALSE(o.answerKey || o.print || o.quiet);
    // The default depends on the machine, so it is compared with the processor count rather than a
    // fixed number.
    EXPECT_EQ(o.jobs, AvailableProcessors());
    EXPECT_GE(o.jobs, 1);
}

TEST(MakeOptions, EveryOptionIsTaken) {
    const MakeOptions o =
        Options({"--size", "180x6", "--count", "20", "--seed", "18446744073709551615",
                 "--answer-key", "-o", "sheet%n.svg", "--page", "letter", "--title", "Week 3",
                 "--print", "--quiet", "--jobs", "7"});
    EXPECT_EQ(o.columns, 180);
    EXPECT_EQ(o.rows, 6);
    EXPECT_EQ(o.count, 20);
    ASSERT_TRUE(o.seed.has_value());
    // This is 2^64 - 1, the largest seed 64 unsigned bits hold; one more is refused in
    // UsageErrorsNameWhatIsWrong.
    EXPECT_EQ(*o.seed, 18446744073709551615ULL);
    EXPECT_TRUE(o.answerKey && o.print && o.quiet);
    // No --format is given above, so this follows from the ending of sheet%n.svg.
    EXPECT_EQ(o.format, Format::Svg);
    EXPECT_EQ(o.output, "sheet%n.svg");
    EXPECT_EQ(o.page, QPageSize::Letter);
    EXPECT_EQ(o.title, "Week 3");
    EXPECT_EQ(o.jobs, 7);
}

TEST(MakeOptions, FormatComesFromTheNameUnlessGiven) {
    struct Case {
        QStringList arguments;
        Format format;
    };
    // The ending counts in either case, and a dot in a directory name is not taken for it. An
    // explicit --format settles names with an unknown ending, and output that has no file name.
    const Case cases[] = {
        {{"-o", "a.pdf"}, Format::Pdf},
        {{"-o", "a.PNG"}, Format::Png},
        {{"-o", "a.bmp"}, Format::Bmp},
        {{"-o", "dir.v2/a.txt"}, Format::Txt},
        {{"-o", "a.out", "--format", "svg"}, Format::Svg},
        {{"-o", "-", "--format", "pdf"}, Format::Pdf},
        {{"--print", "--format", "pdf"}, Format::Pdf},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Options(c.arguments).format, c.format) << c.arguments.join(' ').toStdString();
}

TEST(MakeOptions, HelpAndVersionAnswerAlone) {
    // 3x3 is too small to be accepted, yet help still wins over the usage error.
    const ParsedCommandLine help = Parse({"--size", "3x3", "--help"});
    ASSERT_TRUE(std::holds_alternative<ShowHelp>(help));
    for (const char* option : {"--size", "--count", "--seed", "--answer-key", "--format", "-o",
                               "--page", "--title", "--print", "--quiet", "--version"})
        EXPECT_TRUE(std::get<ShowHelp>(help).text.contains(option)) << option;
    const ParsedCommandLine version = Parse({"--version"});
    ASSERT_TRUE(std::holds_alternative<ShowVersion>(version));
    EXPECT_TRUE(std::get<ShowVersion>(version).text.startsWith("quirkwall-make "));
}

TEST(MakeOptions, HelpStatesTheSidesThatAreTaken) {
    const ParsedCommandLine help = Parse({"--help"});
    ASSERT_TRUE(std::holds_alternative<ShowHelp>(help));
    const QRegularExpressionMatch stated =
        QRegularExpression("each (\\d+) to (\\d+)").match(std::get<ShowHelp>(help).text);
    ASSERT_TRUE(stated.hasMatch()) << std::get<ShowHelp>(help).text.toStdString();
    const int smallest = stated.captured(1).toInt();
    const int largest = stated.captured(2).toInt();
    // Goes through Parse because Options would report a refused size as a test failure.
    const auto taken = [](int columns, int rows) {
        return std::holds_alternative<MakeOptions>(
            Parse({"--size", QStringLiteral("%1x%2").arg(columns).arg(rows)}));
    };
    EXPECT_TRUE(taken(smallest, largest));
    EXPECT_TRUE(taken(largest, smallest));
    // With 6 to 180 stated, 5x180 and 6x181 must be refused, while 6x180 and 180x6 pass above.
    EXPECT_FALSE(taken(smallest - 1, largest));
    EXPECT_FALSE(taken(smallest, largest + 1));
}

TEST(MakeOptions, UsageErrorsNameWhatIsWrong) {
    struct Case {
        QStringList arguments;
        const char* named;  // a part of the message
    };
    // Values such as -3 must reach their option's own check instead of being read as options. The
    // last cases before --jobs are valid one by one but clash in combination.
    const Case cases[] = {
        {{"--size", "5x10"}, "5x10"},
        {{"--size", "10x181"}, "10x181"},
        {{"--size", "10"}, "'10'"},
        {{"--size", "axb"}, "axb"},
        {{"--size", "-6x6"}, "-6x6"},
        {{"--count", "0"}, "count '0'"},
        {{"--count", "-3"}, "count '-3'"},
        {{"--count", "many"}, "many"},
        {{"--count", "10001"}, "10001"},
        {{"--seed", "x1"}, "seed 'x1'"},
        {{"--seed", "-1"}, "seed '-1'"},
        {{"--seed", "18446744073709551616"}, "18446744073709551616"},
        {{"--format", "jpg"}, "format 'jpg'"},
        {{"-o", "maze.jpg"}, "maze.jpg"},
        {{"-o", "maze"}, "'maze'"},
        {{"--page", "A99"}, "A99"},
        {{"--format", "pdf"}, "-o FILE"},
        {{"-o", "a.png", "--count", "2"}, "%n"},
        {{"-o", "-", "--format", "png", "--answer-key"}, "standard output"},
        {{"--jobs", "0"}, "jobs '0'"},
        {{"--jobs", "1025"}, "1025"},
        {{"--jobs", "two"}, "two"},
        {{"--bogus"}, "bogus"},
        {{"--size"}, "size"},
        {{"stray"}, "stray"},
    };
    for (const Case& c : cases) {
        const ParsedCommandLine parsed = Parse(c.arguments);
        const std::string shown = c.arguments.join(' ').toStdString();
        // Stops at the first case that is accepted, since std::get below would throw on another
        // alternative.
        ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << shown;
        const QString message = std::get<UsageError>(parsed).message;
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.named)))
            << shown << ": " << message.toStdString();
        EXPECT_FALSE(message.contains('\n')) << shown;
    }
}

TEST(MakeOptions, SidesAtTheLimitsAreTaken) {
    EXPECT_EQ(Options({"--size", "6x180"}).columns, 6);
    // A capital X separates the sides as well as a small one.
    EXPECT_EQ(Options({"--size", "180X6"}).rows, 6);
    EXPECT_EQ(Options({"--count", "10000"}).count, 10000);
    EXPECT_EQ(*Options({"--seed", "0"}).seed, 0u);
}

}  // namespace
}  // namespace qw::cli
