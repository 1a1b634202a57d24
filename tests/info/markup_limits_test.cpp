// How the help viewer counts a page's nesting: as Qt's parser nests it, so that what Qt would lay
// out deep is caught and what it keeps flat (paragraphs, items and cells without end tags) is not.
#include <gtest/gtest.h>

#include "info/help_viewer/markup_limits.h"

namespace qw {
namespace {

QString Times(const char* piece, int n) { return QString::fromLatin1(piece).repeated(n); }

TEST(MarkupLimitsTest, NestingIsCountedAsTheParserNests) {
    struct Case {
        const char* what;
        QString html;
        const char* refused;  // a word of the reason, or null when the page is shown
    };
    const Case cases[] = {
        {"paragraphs, items and cells left open",
         "<ul>" + Times("<li><p>x", 900) + "</ul>" + "<table>" + Times("<tr><td>a<td>b", 400),
         nullptr},
        {"nesting closed again each time", Times("<div><span><b>x</b></span></div>", 1000),
         nullptr},
        {"nesting at the limit", Times("<div>", kDeepestHelpNesting), nullptr},
        {"nesting past the limit", Times("<div>", kDeepestHelpNesting + 1), "nested"},
        {"end tags inside comments do not count",
         Times("<div><!-- </div> -->", kDeepestHelpNesting + 1), "nested"},
        {"a '>' inside a quoted attribute", Times("<div title=\"a>b\">", kDeepestHelpNesting + 1),
         "nested"},
        {"an end tag of another element closes what it encloses",
         "<b>" + Times("<div><span>", 30) + "</b>" + Times("<i>", 40), nullptr},
        {"tables at the limit", Times("<table><tr><td>", kDeepestHelpTables), nullptr},
        {"tables past the limit", Times("<table><tr><td>", kDeepestHelpTables + 1), "tables"},
        {"items past the limit", "<ol>" + Times("<li>x", kLongestHelpList + 1), "items"},
        {"items outside any list", Times("<li>x", kLongestHelpList + 1), "items"},
        {"many short lists", Times(("<ul>" + Times("<li>x", 50) + "</ul>").toLatin1(), 100),
         nullptr},
        {"pictures past the limit", Times("<img src=a>", kMostHelpPictures + 1), "pictures"},
        {"pictures at the limit", Times("<img src=a><br><hr>", kMostHelpPictures), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<QString> beyond = MarkupBeyondLimits(c.html);
        if (!c.refused) {
            EXPECT_FALSE(beyond.has_value()) << beyond.value_or(QString()).toStdString();
            continue;
        }
        ASSERT_TRUE(beyond.has_value());
        EXPECT_TRUE(beyond->contains(QLatin1String(c.refused))) << beyond->toStdString();
    }
}

}  // namespace
}  // namespace qw
