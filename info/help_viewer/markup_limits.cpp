/*
 * Scans a page once from left to right without building a tree, and gives the first limit it finds
 * exceeded as a phrase for the viewer's message. A stack holds the elements open at the current
 * position: a start tag first pops what it implicitly ends and is then pushed, and an end tag pops
 * back to its match. The table count follows that stack up and down, list items are counted on the
 * list that holds them, and pictures are counted over the whole page.
 */
#include "info/help_viewer/markup_limits.h"

#include <QSet>
#include <QStringView>
#include <vector>

namespace qw {

namespace {

// Elements without content: never open.
const QSet<QString>& EmptyElements() {
    // Names are matched in lower case, as the scanner lowers them first. "!doctype" is listed
    // because the scanner accepts "!" in a name and would otherwise leave it open to the end of
    // the page.
    static const QSet<QString> names = {
        QStringLiteral("br"),    QStringLiteral("hr"),    QStringLiteral("img"),
        QStringLiteral("meta"),  QStringLiteral("link"),  QStringLiteral("input"),
        QStringLiteral("col"),   QStringLiteral("area"),  QStringLiteral("base"),
        QStringLiteral("param"), QStringLiteral("wbr"),   QStringLiteral("source"),
        QStringLiteral("embed"), QStringLiteral("track"), QStringLiteral("!doctype")};
    return names;
}

// An element of this kind opened right inside another of its kind ends that one instead.
bool EndsItsOwnKind(const QString& name) {
    return name == QLatin1String("p") || name == QLatin1String("li") ||
           name == QLatin1String("dt") || name == QLatin1String("dd") ||
           name == QLatin1String("td") || name == QLatin1String("th") ||
           name == QLatin1String("tr") || name == QLatin1String("option");
}

// Elements that end an open paragraph.
bool IsBlock(const QString& name) {
    static const QSet<QString> names = {
        QStringLiteral("p"),   QStringLiteral("div"),       QStringLiteral("ul"),
        QStringLiteral("ol"),  QStringLiteral("dl"),        QStringLiteral("li"),
        QStringLiteral("dt"),  QStringLiteral("dd"),        QStringLiteral("table"),
        QStringLiteral("tr"),  QStringLiteral("td"),        QStringLiteral("th"),
        QStringLiteral("h1"),  QStringLiteral("h2"),        QStringLiteral("h3"),
        QStringLiteral("h4"),  QStringLiteral("h5"),        QStringLiteral("h6"),
        QStringLiteral("pre"), QStringLiteral("blockquote")};
    return names.contains(name);
}

bool IsCell(const QString& name) {
    return name == QLatin1String("td") || name == QLatin1String("th");
}

bool IsList(const QString& name) {
    return name == QLatin1String("ul") || name == QLatin1String("ol") ||
           name == QLatin1String("dl");
}

// Keeping the count on the stack entry gives an inner list its own count, which goes away when
// that list closes.
struct Open {
    QString name;
    int items = 0;  // of a list: the items opened in it
};

}  // namespace

std::optional<QString> MarkupBeyondLimits(const QString& html) {
    std::vector<Open> open;
    int tables = 0;
    int looseItems = 0;
    int pictures = 0;
    const qsizetype size = html.size();
    qsizetype at = 0;
    // Each round leaves the position beyond the "<" it found, at the tag's ">" or at the end of
    // the text, so the loop always advances and ends.
    while ((at = html.indexOf(QLatin1Char('<'), at)) >= 0) {
        if (QStringView(html).mid(at, 4) == QLatin1String("<!--")) {
            const qsizetype end = html.indexOf(QLatin1String("-->"), at + 4);
            if (end < 0) break;
            at = end + 3;
            continue;
        }
        qsizetype p = at + 1;
        const bool closing = p < size && html[p] == QLatin1Char('/');
        if (closing) ++p;
        const qsizetype nameStart = p;
        while (p < size && (html[p].isLetterOrNumber() || html[p] == QLatin1Char('!'))) ++p;
        const QString name = html.mid(nameStart, p - nameStart).toLower();
        qsizetype end = p;
        QChar quote;
        // A ">" inside a quoted value does not end the tag: <img alt="a>b"> runs to its last
        // character. Only the quote character that opened a value closes it, so an apostrophe
        // between double quotes changes nothing.
        while (end < size && (!quote.isNull() || html[end] != QLatin1Char('>'))) {
            if (quote.isNull() && (html[end] == QLatin1Char('"') || html[end] == QLatin1Char('\'')))
                quote = html[end];
            else if (html[end] == quote)
                quote = QChar();
            ++end;
        }
        const bool selfClosed = end > at && end < size && html[end - 1] == QLatin1Char('/');
        at = end;
        if (name.isEmpty() || (!name.front().isLetter() && name.front() != QLatin1Char('!')))
            continue;
        if (closing) {
            // Back to the nearest open element of this name; an end tag with none is ignored.
            for (auto it = open.rbegin(); it != open.rend(); ++it) {
                if (it->name != name) continue;
                // Turns the reverse iterator into an index from the bottom. With table, tr, td, b
                // open, </tr> is found at distance 2 from rend, so keep is 1 and only the table
                // remains.
                const auto keep = std::distance(it, open.rend()) - 1;
                // Everything above the match closes with it, so tables among those entries must
                // leave the count before the stack is cut.
                for (auto i = static_cast<std::size_t>(keep); i < open.size(); ++i)
                    tables -= open[i].name == QLatin1String("table");
                open.resize(static_cast<std::size_t>(keep));
                break;
            }
            continue;
        }
        // Counted before the elements without content are skipped, since img is one of them. The
        // 200th picture passes and the next one is refused.
        if (name == QLatin1String("img") && ++pictures > kMostHelpPictures)
            return QStringLiteral("it holds more than %1 pictures").arg(kMostHelpPictures);
        if (selfClosed || EmptyElements().contains(name)) continue;
        // Only the innermost element is examined. The single pops here and below never remove a
        // table, so the table count needs no change.
        if (IsBlock(name) && !open.empty() && open.back().name == QLatin1String("p"))
            open.pop_back();
        // Relies on the paragraph step having run: with ul, li, p open, a new li first drops the p
        // and then the old li, leaving the ul to receive it.
        if (EndsItsOwnKind(name) && !open.empty()) {
            if (open.back().name == name || (IsCell(name) && IsCell(open.back().name)))
                open.pop_back();
            else if (name == QLatin1String("tr") && IsCell(open.back().name)) {
                // With table, tr, td open, a new tr ends the cell and then its row, and is pushed
                // directly under the table.
                open.pop_back();
                if (!open.empty() && open.back().name == name) open.pop_back();
            }
        }
        if (name == QLatin1String("li") || name == QLatin1String("dt") ||
            name == QLatin1String("dd")) {
            // An item outside any list makes a list of its own; those are counted together.
            int* items = &looseItems;
            for (auto it = open.rbegin(); it != open.rend(); ++it) {
                if (!IsList(it->name)) continue;
                items = &it->items;
                break;
            }
            if (++*items > kLongestHelpList)
                return QStringLiteral("a list on it holds more than %1 items")
                    .arg(kLongestHelpList);
        }
        // Closed tables have already been subtracted, so tables side by side do not add up; it is
        // the ninth one open at once that is refused.
        if (name == QLatin1String("table") && ++tables > kDeepestHelpTables)
            return QStringLiteral("its tables are nested more than %1 deep")
                .arg(kDeepestHelpTables);
        open.push_back({name});
        // Checked after the push, so 64 open elements pass and the 65th is refused.
        if (static_cast<int>(open.size()) > kDeepestHelpNesting)
            return QStringLiteral("its markup is nested more than %1 deep")
                .arg(kDeepestHelpNesting);
    }
    return std::nullopt;
}

}  // namespace qw
