/*
 * Turns the argument list of a run into one ParsedCommandLine: filled MakeOptions, a text to show,
 * or a usage error whose message says what to give instead. ParseCommandLine declares the options
 * to a QCommandLineParser, answers the requests for help, version and kinds, then reads the values
 * in turn and returns at the first bad one. The shape is read first, because its table entry gives
 * the limits and defaults for the size and the kind. The rules that join several options, such as
 * format, output and count, come last, when those values are settled. The small helpers look names
 * up in tables and build the lists shown in messages and help.
 */
#include "cli/make_options.h"

#include "cli/maze_sheet.h"
#include "cli/ordered_work.h"
#include "cli/page_plan.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <array>

#include "cli/language.h"

namespace qw::cli {

namespace {

struct FormatEntry {
    Format format;
    const char* name;
};
// FormatNamed and FormatName both search this table, so a new Format needs an entry here, and the
// array's size raised with it, before it can be read or named.
constexpr std::array<FormatEntry, 5> kFormats{{
    {Format::Pdf, "pdf"},
    {Format::Svg, "svg"},
    {Format::Png, "png"},
    {Format::Bmp, "bmp"},
    {Format::Txt, "txt"},
}};

// Serves both --format and the endings of file names. Case is ignored, so maze.PDF gives Pdf; a
// name outside the table, such as jpg, gives nothing.
std::optional<Format> FormatNamed(const QString& name) {
    for (const FormatEntry& e : kFormats)
        if (name.compare(QLatin1String(e.name), Qt::CaseInsensitive) == 0) return e.format;
    return std::nullopt;
}

// Tries each of Qt's page sizes in the order of their ids and returns the first whose key or name
// matches, whatever the case. Nothing comes back for an unknown name, which the caller turns into
// a usage error.
std::optional<QPageSize::PageSizeId> PageNamed(const QString& name) {
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const auto pageId = static_cast<QPageSize::PageSizeId>(id);
        // Custom has an id in the midst of the others but no measures of its own, so it must not
        // be offered as a paper.
        if (pageId == QPageSize::Custom) continue;
        // The key is Qt's fixed short name and the name is the readable one, which may be
        // translated or longer; testing both lets a short "Letter" match as well as the full name.
        if (name.compare(QPageSize::key(pageId), Qt::CaseInsensitive) == 0 ||
            name.compare(QPageSize::name(pageId), Qt::CaseInsensitive) == 0)
            return pageId;
    }
    return std::nullopt;
}

// Words the refusal of a --size by the shape's table entry, so the limits shown are the ones the
// parser enforces. It serves both a text of the wrong form and numbers out of range.
UsageError BadSize(const QString& text, const ShapeEntry& shape) {
    // One number is asked for, so only the limits across are shown; the circle's limits down are
    // the same in the table.
    if (shape.rings)
        return {Messages::tr("bad size '%1': give the number of rings of a %2 maze, from %3 to %4")
                    .arg(text, QLatin1String(shape.name))
                    .arg(shape.smallestAcross)
                    .arg(shape.largestAcross)};
    // Both sides of a rectangle share their limits, so one pair of numbers covers columns and
    // rows.
    if (shape.shape == MazeShapeKind::Rect)
        return {Messages::tr("bad size '%1': give columns x rows, each from %2 to %3, as in 30x20")
                    .arg(text)
                    .arg(shape.smallestAcross)
                    .arg(shape.largestAcross)};
    // Hex and triangle mazes come here. The limits are given apart because they may differ: a
    // triangle maze takes 4 to 200 across but 2 to 100 down.
    return {Messages::tr("bad size '%1': give columns x rows of a %2 maze, %3 to %4 across and "
                         "%5 to %6 down")
                .arg(text, QLatin1String(shape.name))
                .arg(shape.smallestAcross)
                .arg(shape.largestAcross)
                .arg(shape.smallestDown)
                .arg(shape.largestDown)};
}

// "rect, hex, triangle or circle".
QString ShapeNames() {
    QStringList names;
    for (const ShapeEntry& e : MazeShapes()) names << QLatin1String(e.name);
    return OneOf(names);
}

// The kinds that make mazes of `shape`, for the message that refuses another.
QString KindNamesFor(MazeShapeKind shape) {
    QStringList names;
    // Asks the same question as the parser's check of --kind, so the message offers just the kinds
    // which that check lets through; for a hex maze the walkers drop out.
    for (const KindEntry& e : MazeKinds())
        if (KindMakesShape(e.kind, shape)) names << QLatin1String(e.name);
    return OneOf(names);
}

// "walkers, backtracker, ... or sidewinder".
QString KindNames() {
    QStringList names;
    for (const KindEntry& e : MazeKinds()) names << QLatin1String(e.name);
    return OneOf(names);
}

// One line for each kind in table order, the name padded to 13 characters, the length of
// "hunt-and-kill", then two blanks and the description. So "prim" is followed by 9 + 2 = 11 blanks
// and the descriptions line up; a longer name would need a wider field.
QString KindList() {
    QString text;
    for (const KindEntry& e : MazeKinds())
        text += QStringLiteral("%1  %2\n")
                    .arg(QLatin1String(e.name), -13)
                    .arg(Messages::tr(e.character));
    return text;
}

// The parser's help names the program by the application object, which does not exist yet when
// the command line is read: the usage line is the program's own.
QString HelpText(const QCommandLineParser& parser) {
    QString text = parser.helpText();
    // The parser's text opens with its own usage line, which ends here and is replaced as a whole.
    const qsizetype firstLineEnd = text.indexOf('\n');
    // The parser's own texts, so that the line is in the run's language as the parser's are.
    const QString usage = QCoreApplication::translate("QCommandLineParser", "Usage: %1")
                              .arg(QLatin1String(kProgramName) + QLatin1Char(' ') +
                                   QCoreApplication::translate("QCommandLineParser", "[options]"));
    // The rest is taken from the line feed itself on, so the new usage line needs none of its own.
    return usage + text.mid(firstLineEnd);
}

// A title with its control characters (a tab, a line feed, an escape) as blanks: it stands on
// one line, and no document reader refuses it.
QString PrintableTitle(QString title) {
    // The title is a copy, changed in place, one blank for each control character: "A\tB" becomes
    // "A B", and a carriage return with a line feed becomes two blanks.
    for (QChar& c : title)
        if (c.category() == QChar::Other_Control) c = QChar(' ');
    return title;
}

}  // namespace

// The reverse of FormatNamed. The pointer leads into the constant table, so it stays valid for the
// whole run and the caller must not free it.
const char* FormatName(Format format) {
    for (const FormatEntry& e : kFormats)
        if (e.format == format) return e.name;
    return "";
}

// ParseCommandLine uses this to decide when several mazes need several files. A new picture format
// must be added here too, or those checks would let it pass as if one file could hold many mazes.
bool IsPicture(Format format) {
    return format == Format::Svg || format == Format::Png || format == Format::Bmp;
}

// Compares the whole name exactly, so a file really called "-" can still be reached as "./-". An
// empty name gives false although it means that no file was named; callers test for that apart.
bool IsStandardOutput(const QString& outputName) {
    return outputName == QLatin1String(kStandardOutputName) ||
           outputName == QLatin1String(kStandardOutputDevice);
}

// Looks at what follows the last dot only: "maze-%n.svg" gives Svg and "maze.old.pdf" gives Pdf,
// while "maze" and "maze." give nothing.
std::optional<Format> FormatOfName(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix();
    if (suffix.isEmpty()) return std::nullopt;
    return FormatNamed(suffix);
}

// Returns the first problem found, so the order of the checks decides which message a command line
// with several mistakes gets. Messages and help are translated while this runs, so the language
// must be in use before the call.
ParsedCommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(Messages::tr(
        "Makes perfect mazes without a window: worksheets, answer keys, pictures and text."));
    const QCommandLineOption help({"h", "help"}, Messages::tr("Shows this help and ends."));
    const QCommandLineOption version({"V", "version"}, Messages::tr("Shows the version and ends."));
    // The limits and defaults are written out in this text, while the values enforced come from
    // the MazeShapes table; a change to one needs the same change to the other.
    const QCommandLineOption size(
        "size",
        Messages::tr(
            "Columns x rows, each 6 to 180 (default 30x30); a hex maze 3 to 100 hexagons across "
            "and "
            "down (default 20x16); a triangle maze 4 to 200 triangles across and 2 to 100 rows "
            "(default 30x15); a circle maze R, 2 to 40 rings round its centre (default 10)."),
        "WxH|R");
    const QCommandLineOption shape(
        "shape",
        Messages::tr(
            "rect (default), hex, triangle or circle. A rect, hex or triangle maze is entered on "
            "its "
            "left side and left on its right; a circle maze is entered through its outer ring and "
            "ends at its centre. Hex, triangle and circle mazes are carved by backtracker unless "
            "--kind names another that carves any graph (not walkers, eller or sidewinder), and "
            "have no txt form."),
        "SHAPE");
    const QCommandLineOption count("count", Messages::tr("How many mazes (default 1)."), "N");
    // The names and the default come from the kinds table, so a new kind shows up in this text by
    // itself.
    const QCommandLineOption kind("kind",
                                  Messages::tr("How the maze is carved: %1 (default %2, "
                                               "backtracker for the other shapes; see "
                                               "--list-kinds).")
                                      .arg(KindNames(), QLatin1String(KindName(kDefaultKind))),
                                  "NAME");
    const QCommandLineOption listKinds("list-kinds",
                                       Messages::tr("Lists the maze kinds and ends."));
    const QCommandLineOption difficulty(
        "difficulty",
        Messages::tr(
            "easy, medium or hard: only mazes whose solvers' steps fall in that level's band for "
            "the shape, size and kind, from successive seeds (default: any maze)."),
        "LEVEL");
    // Declared without a value name, so the parser takes it as a plain flag; the form with =json
    // is dealt with before parsing.
    const QCommandLineOption stats(
        "stats", Messages::tr("Prints the measures of each maze on standard output, a line "
                              "each, or as JSON with --stats=json; without -o, only them "
                              "(default: none)."));
    const QCommandLineOption seed(
        "seed",
        Messages::tr("Makes maze 1 from seed S, maze k from S + k - 1 (default: a "
                     "seed is drawn and shown)."),
        "S");
    const QCommandLineOption answerKey(
        "answer-key", Messages::tr("Adds each maze again with its route: after all the "
                                   "puzzles of a PDF or text, or as a second file NAME-answer "
                                   "for pictures (default: puzzles only)."));
    const QCommandLineOption format(
        "format",
        Messages::tr("pdf, svg, png, bmp or txt (default: from the "
                     "output name; txt on standard output without one)."),
        "FORMAT");
    const QCommandLineOption output(
        {"o", "output"},
        Messages::tr("Writes to FILE; %n in it becomes the maze's number, one "
                     "file per maze; - is standard output (default: standard "
                     "output)."),
        "FILE");
    const QCommandLineOption page("page",
                                  Messages::tr("Paper for PDF and printing: A4, Letter, Legal, A3, "
                                               "... (default A4)."),
                                  "SIZE");
    const QCommandLineOption title(
        "title",
        Messages::tr("Prints TEXT above each maze with its number and seed, or at "
                     "the top of a page of several (default: none)."),
        "TEXT");
    const QCommandLineOption perPage(
        "per-page",
        Messages::tr("Mazes on each PDF or printed page: 1, 2, 4, 6 or 9, each "
                     "numbered; the answer pages repeat the layout (default 1)."),
        "N");
    const QCommandLineOption nameLine(
        "name-line", Messages::tr("Puts a line for the pupil's name and the date on each "
                                  "puzzle page (default: none)."));
    const QCommandLineOption instructions(
        "instructions",
        Messages::tr("Prints TEXT under the title of each page (default: "
                     "none)."),
        "TEXT");
    const QCommandLineOption answerStyle(
        "answer-style",
        Messages::tr("How answers show the route: bars, the window's black "
                     "bars, or line, a line through the cells' centres "
                     "(default bars)."),
        "STYLE");
    const QCommandLineOption answerColour("answer-colour",
                                          Messages::tr("The colour of the answer line: a name "
                                                       "such as grey for black-and-white "
                                                       "printers, or #rrggbb (default %1).")
                                              .arg(QLatin1String(kDefaultAnswerColour)),
                                          "COLOUR");
    const QCommandLineOption print(
        "print", Messages::tr("Sends the pages to the default printer as well (default: no "
                              "printing)."));
    const QCommandLineOption quiet(
        {"q", "quiet"},
        Messages::tr("Shows no progress and no drawn seed (default: both shown on a "
                     "terminal)."));
    const QCommandLineOption jobs(
        "jobs",
        Messages::tr("Makes and draws N mazes at once; the output is the same for "
                     "any N (default: the number of processors)."),
        "N");
    const QCommandLineOption language(
        "language",
        Messages::tr("Writes the pages and messages in language CODE: %1 (default: the "
                     "language of the user's locale, from LANGUAGE, LC_ALL, LC_MESSAGES or "
                     "LANG, else English).")
            .arg(LanguageChoices()),
        "CODE");
    // An option declared above must also stand in this list, or the parser would refuse it as
    // unknown.
    parser.addOptions({help,        version,      size,  shape,   count,     kind,
                       listKinds,   difficulty,   stats, seed,    answerKey, format,
                       output,      page,         title, perPage, nameLine,  instructions,
                       answerStyle, answerColour, print, quiet,   jobs,      language});

    // --stats=json is the one option with a value of its own after an equals sign.
    QStringList given = arguments;
    // QCommandLineParser reports an error when a flag is given a value, so --stats=json is swapped
    // for the plain flag and remembered here. Other values, such as --stats=xml, stay as they are
    // and are refused by the parser.
    bool statsJson = false;
    // Starts at 1 because the first argument is the program name.
    for (qsizetype i = 1; i < given.size(); ++i)
        if (given[i] == QLatin1String("--stats=json")) {
            given[i] = QStringLiteral("--stats");
            statsJson = true;
        }
    // parse() only reports a failure, where process() would print the error and end the program
    // itself; this leaves both to the caller. A failure here comes before help, so an unknown
    // option beside --help still gives the error.
    if (!parser.parse(given)) return UsageError{parser.errorText()};
    // These requests are answered before any value is checked: "--help --count x" shows the help
    // and says nothing of the bad count. Of several, help wins over the version and the version
    // over the list of kinds.
    if (parser.isSet(help)) return ShowHelp{HelpText(parser)};
    if (parser.isSet(version))
        return ShowVersion{QStringLiteral("quirkwall-make %1").arg(QStringLiteral(QW_VERSION))};
    if (parser.isSet(listKinds)) return ShowKinds{KindList()};
    if (!parser.positionalArguments().isEmpty())
        return UsageError{Messages::tr("unexpected argument '%1'")
                              .arg(parser.positionalArguments().constFirst())};

    // Starts from the defaults of the struct. An early return for an error drops it whole, so a
    // half-filled set of options does not get out.
    MakeOptions o;
    if (parser.isSet(shape)) {
        const auto s = ShapeNamed(parser.value(shape));
        if (!s)
            return UsageError{
                Messages::tr("unknown shape '%1': give %2").arg(parser.value(shape), ShapeNames())};
        o.shape = *s;
    }
    // Refers to an entry of a static table. The size, the kind and several messages below depend
    // on it, so the shape must be settled by now.
    const ShapeEntry& form = ShapeOf(o.shape);
    // The shape's own defaults go in first and --size and --kind write over them: "--shape hex"
    // alone gives 20 across, 16 down and the backtracker.
    o.columns = form.defaultAcross;
    o.rows = form.defaultDown;
    o.kind = form.defaultKind;
    if (parser.isSet(size)) {
        const QString text = parser.value(size);
        // At most four digits a side keep toInt far from overflow, so no conversion flag is needed
        // below. "30x20" and "30X20" both pass; "30", "-3x4" and "30x20x5" do not.
        static const QRegularExpression pattern(QStringLiteral("^(\\d{1,4})[xX](\\d{1,4})$"));
        static const QRegularExpression rings(QStringLiteral("^\\d{1,4}$"));
        if (form.rings) {
            if (!rings.match(text).hasMatch()) return BadSize(text, form);
            // The one number fills both fields, as the circle's shape is built from the rows and
            // the range check below reads both.
            o.columns = o.rows = text.toInt();
        } else {
            const QRegularExpressionMatch m = pattern.match(text);
            if (!m.hasMatch()) return BadSize(text, form);
            o.columns = m.captured(1).toInt();
            o.rows = m.captured(2).toInt();
        }
        // The pattern lets through numbers such as 0 or 9999, so the range is tested here. A
        // triangle maze of 200x50 passes, and 50x101 fails because 101 is more than 100 down.
        if (o.columns < form.smallestAcross || o.columns > form.largestAcross ||
            o.rows < form.smallestDown || o.rows > form.largestDown)
            return BadSize(text, form);
    }
    if (parser.isSet(count)) {
        bool ok = false;
        // A failed conversion gives 0 and clears ok, so words and numbers too large for an int are
        // refused along with those out of range. Given twice, an option counts with its last
        // value.
        o.count = parser.value(count).toInt(&ok);
        if (!ok || o.count < 1 || o.count > kLargestCount)
            return UsageError{Messages::tr("bad count '%1': give a number from 1 to %2")
                                  .arg(parser.value(count))
                                  .arg(kLargestCount)};
    }
    if (parser.isSet(kind)) {
        // Kind names are matched exactly, case included, unlike the names of formats and papers:
        // "Prim" is refused.
        const auto k = KindNamed(parser.value(kind));
        if (!k)
            return UsageError{Messages::tr("unknown maze kind '%1': give %2")
                                  .arg(parser.value(kind), KindNames())};
        o.kind = *k;
        // Only a kind that was asked for needs this test, as the default came from the shape's own
        // entry. "--shape hex --kind walkers" ends here.
        if (!KindMakesShape(o.kind, o.shape))
            return UsageError{Messages::tr("the %1 kind cannot make a %2 maze: give %3")
                                  .arg(QLatin1String(KindName(o.kind)), QLatin1String(form.name),
                                       KindNamesFor(o.shape))};
    }
    if (parser.isSet(difficulty)) {
        const auto level = maze::DifficultyNamed(parser.value(difficulty).toStdString());
        if (!level)
            return UsageError{Messages::tr("unknown difficulty '%1': give easy, medium or hard")
                                  .arg(parser.value(difficulty))};
        o.difficulty = *level;
    }
    if (parser.isSet(stats))
        o.stats = statsJson ? MakeOptions::Stats::Json : MakeOptions::Stats::Lines;
    if (parser.isSet(seed)) {
        bool ok = false;
        const QString text = parser.value(seed);
        // Base 10 is fixed, so "0x10" is refused, not read as hexadecimal, and
        // 18446744073709551616, one past the largest value, clears ok.
        o.seed = text.toULongLong(&ok, 10);
        // Qt converts "+5" without complaint, so ok alone would let it through; the sign is looked
        // for in the text itself.
        if (!ok || text.startsWith('+') || text.startsWith('-'))
            return UsageError{
                Messages::tr("bad seed '%1': give a whole number from 0 to 18446744073709551615")
                    .arg(text)};
    }
    o.answerKey = parser.isSet(answerKey);
    o.output = parser.value(output);
    // The value is empty both without -o and with -o "", so isSet tells them apart: the first
    // means that no file was named, the second is a mistake.
    if (parser.isSet(output) && o.output.isEmpty())
        return UsageError{Messages::tr("empty output name")};
    o.title = PrintableTitle(parser.value(title));
    o.instructions = parser.value(instructions);
    o.nameLine = parser.isSet(nameLine);
    if (parser.isSet(perPage)) {
        bool ok = false;
        o.perPage = parser.value(perPage).toInt(&ok);
        // Being a number is not enough: 3 converts well but is not in kMazesPerPage. The message
        // spells the permitted numbers out, so it must change with that list.
        if (!ok ||
            std::find(kMazesPerPage.begin(), kMazesPerPage.end(), o.perPage) == kMazesPerPage.end())
            return UsageError{Messages::tr("bad number of mazes a page '%1': give 1, 2, 4, 6 or 9")
                                  .arg(parser.value(perPage))};
    }
    if (parser.isSet(answerStyle)) {
        const QString style = parser.value(answerStyle);
        if (style != QLatin1String("bars") && style != QLatin1String("line"))
            return UsageError{
                Messages::tr("unknown answer style '%1': give bars or line").arg(style)};
        // Only the two known styles get this far, so whatever is not "line" is "bars".
        o.answerLine = style == QLatin1String("line");
    }
    // Set even without --answer-colour, because a default-made QColor is invalid and the route
    // line needs a real colour.
    o.answerColour = QColor(QLatin1String(kDefaultAnswerColour));
    if (parser.isSet(answerColour)) {
        o.answerColour = QColor(parser.value(answerColour));
        if (!o.answerColour.isValid())
            return UsageError{Messages::tr("unknown colour '%1': give a name such as grey or "
                                           "#rrggbb")
                                  .arg(parser.value(answerColour))};
    }
    o.print = parser.isSet(print);
    o.quiet = parser.isSet(quiet);
    if (parser.isSet(language)) {
        o.language = parser.value(language);
        if (!IsKnownLanguage(o.language))
            return UsageError{Messages::tr("no translation into '%1': give %2")
                                  .arg(o.language, LanguageChoices())};
    }
    // Put in first so that jobs has a usable value when --jobs is not given; the option then
    // writes over it.
    o.jobs = AvailableProcessors();
    if (parser.isSet(jobs)) {
        bool ok = false;
        o.jobs = parser.value(jobs).toInt(&ok);
        if (!ok || o.jobs < 1 || o.jobs > kLargestJobs)
            return UsageError{Messages::tr("bad jobs '%1': give a number from 1 to %2")
                                  .arg(parser.value(jobs))
                                  .arg(kLargestJobs)};
    }
    if (parser.isSet(page)) {
        const auto id = PageNamed(parser.value(page));
        if (!id)
            return UsageError{Messages::tr("unknown paper size '%1': try A4, Letter, Legal or A3")
                                  .arg(parser.value(page))};
        o.page = *id;
        o.pageGiven = true;
    }

    // An explicit --format wins over the ending of the output name, so "--format svg -o maze.dat"
    // writes SVG. With neither to go by, the format stays Txt.
    if (parser.isSet(format)) {
        const auto f = FormatNamed(parser.value(format));
        if (!f)
            return UsageError{Messages::tr("unknown format '%1': give pdf, svg, png, bmp or txt")
                                  .arg(parser.value(format))};
        o.format = *f;
    } else if (!o.output.isEmpty() && !IsStandardOutput(o.output)) {
        // Standard output is kept out of this branch: "-" has no ending to read, so "-o -" alone
        // keeps the text format and does not end in an error.
        const auto f = FormatOfName(o.output);
        if (!f)
            return UsageError{
                Messages::tr("unknown format of '%1': name it .pdf, .svg, .png, .bmp or .txt, "
                             "or give --format")
                    .arg(o.output)};
        o.format = *f;
    }

    // --stats alone writes no maze, so it serves every shape.
    const bool statsOnly = o.stats != MakeOptions::Stats::None && o.output.isEmpty() && !o.print;
    // Must follow the choice of format, for Txt is also what remains when none was given: "--shape
    // hex" alone is refused, "--shape hex --stats" passes, and "--shape hex -o maze.pdf" has
    // become Pdf by now.
    if (o.format == Format::Txt && o.shape != MazeShapeKind::Rect && !statsOnly)
        return UsageError{Messages::tr("a %1 maze has no txt form: give -o FILE with .pdf, .svg, "
                                       ".png or .bmp")
                              .arg(QLatin1String(form.name))};

    const bool several = o.output.contains(QLatin1String(kMazeNumberMark));
    // Only text goes to standard output unasked. "--format pdf" alone is refused, while "--format
    // pdf -o -" names the output openly and "--format pdf --print" needs no file.
    if (o.output.isEmpty() && !o.print && o.format != Format::Txt)
        return UsageError{Messages::tr("%1 needs an output file: give -o FILE")
                              .arg(QLatin1String(FormatName(o.format)))};
    // One stream can carry one picture. A single PNG to "-" passes, but --answer-key makes a
    // second picture of the same maze and is refused even with a count of 1.
    if (IsStandardOutput(o.output) && IsPicture(o.format) && (o.count > 1 || o.answerKey))
        return UsageError{Messages::tr("several %1 pictures cannot go to standard output: give "
                                       "-o with %n")
                              .arg(QLatin1String(FormatName(o.format)))};
    // Without %n the pictures of several mazes would all go to one name. PDF and text hold many
    // mazes in a file and need no mark, and neither does a count of 1 with its answer, which gets
    // a name of its own.
    if (IsPicture(o.format) && !o.output.isEmpty() && !IsStandardOutput(o.output) && o.count > 1 &&
        !several)
        return UsageError{
            Messages::tr("%1 mazes need one file each: put %n in the output name").arg(o.count)};
    return o;
}

}  // namespace qw::cli
