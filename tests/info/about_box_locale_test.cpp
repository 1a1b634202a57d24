// FAB's memory rows in the locale the tests run in (also run under fr_FR.UTF-8 and de_DE.UTF-8,
// tests/info/CMakeLists.txt): every group of three digits of every figure is set off by the
// locale's separator, and where that separator is a space, the painted row shows a gap at every
// group, wider than the gaps between the digits of a group.
#include <gtest/gtest.h>

#include <locale.h>
#include <unistd.h>
#include <QLocale>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <clocale>
#include <cstdlib>

#include "info/about_box.h"
#include "tests/info/fake_reports.h"

namespace qw {
namespace {

// A run of blank pixel columns (no pixel off the background) at least this wide sets two groups
// apart; the digits of a group stand one pixel apart at most, and the narrow no-break space
// leaves two.
constexpr int kGroupGapPixels = 3;

// Whether the C library has the locale `name`; as root it is made when missing.
bool LocaleInstalled(const std::string& name, std::string& why) {
    auto has = [&] {
        const locale_t made = newlocale(LC_ALL_MASK, name.c_str(), nullptr);
        if (made) freelocale(made);
        return made != nullptr;
    };
    if (has()) return true;
    const auto dot = name.find('.');
    if (geteuid() != 0 || dot == std::string::npos) {
        why = "the locale " + name + " is not installed, and only root may make it";
        return false;
    }
    QProcess::execute(
        QStringLiteral("localedef"),
        {QStringLiteral("-i"), QString::fromStdString(name.substr(0, dot)), QStringLiteral("-f"),
         QString::fromStdString(name.substr(dot + 1)), QString::fromStdString(name)});
    if (has()) return true;
    why = "the locale " + name + " could not be made (localedef, from the locales package)";
    return false;
}

// The widths of the runs of blank columns between inked ones within the first `width` columns.
std::vector<int> BlankRuns(const QImage& image, int width) {
    const QRgb background = image.pixel(image.width() - 1, 0);
    std::vector<int> runs;
    int blank = 0;
    bool inked = false;
    for (int x = 0; x < std::min(width, image.width()); ++x) {
        bool ink = false;
        for (int y = 0; y < image.height(); ++y) ink = ink || image.pixel(x, y) != background;
        if (ink) {
            if (inked && blank > 0) runs.push_back(blank);
            inked = true;
            blank = 0;
        } else {
            ++blank;
        }
    }
    return runs;
}

TEST(AboutBoxLocaleTest, EveryGroupOfEveryFigureIsSetOffAsTheLocaleGroups) {
    if (const char* wanted = std::getenv("QW_TEST_LOCALE")) {
        std::string why;
        if (!LocaleInstalled(wanted, why)) GTEST_SKIP() << why;
        ASSERT_EQ(QLocale().name(), QString::fromLatin1(wanted).section(QLatin1Char('.'), 0, 0));
    }
    const QLocale locale;
    if (locale.numberOptions() & QLocale::OmitGroupSeparator || locale.groupSeparator().isEmpty())
        GTEST_SKIP() << "the locale " << locale.name().toStdString() << " groups no digits";

    test::FakeReports reports;
    // Figures of four and five groups in kilobytes, as the rows of a large machine show them.
    constexpr std::uint64_t kKilobytes[] = {137'438'041'824ull, 1'000'000'000ull,
                                            12'345'678'901'234ull};
    reports.memory = {42, kKilobytes[0] * 1024, kKilobytes[1] * 1024, kKilobytes[2] * 1024};
    QPointer<AboutBox> box = new AboutBox(reports, [] {});
    box->show();
    QTRY_VERIFY_WITH_TIMEOUT(box->row(13)->text().endsWith(QStringLiteral("KB Free")), 3000);

    const bool spaceSeparator = locale.groupSeparator().trimmed().isEmpty();
    const int rows[] = {13, 15, 17};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("row " + std::to_string(rows[i]));
        QLabel* label = box->row(rows[i]);
        const QString text = label->text();
        const QString number = text.section(QStringLiteral("  KB Free"), 0, 0);
        ASSERT_NE(number, text) << text.toStdString();
        // Groups of three digits after the first, one separator between every two.
        const QStringList groups = number.split(QRegularExpression(QStringLiteral("\\D+")));
        const QStringList separators =
            number.split(QRegularExpression(QStringLiteral("\\d+")), Qt::SkipEmptyParts);
        EXPECT_EQ(groups.join(QString()), QString::number(kKilobytes[i]));
        ASSERT_EQ(groups.size(), (QString::number(kKilobytes[i]).size() + 2) / 3);
        ASSERT_EQ(separators.size(), groups.size() - 1);
        for (int g = 1; g < groups.size(); ++g) EXPECT_EQ(groups[g].size(), 3) << g;
        for (const QString& s : separators) {
            EXPECT_EQ(s, separators.front());
            if (spaceSeparator)
                EXPECT_TRUE(s.trimmed().isEmpty()) << s.toStdString();
            else
                EXPECT_EQ(s, locale.groupSeparator());
        }
        if (!spaceSeparator) continue;
        // On the screen: one wide gap at every group, none inside one.
        const QImage painted = label->grab().toImage();
        const int numberWidth = QFontMetrics(label->font()).horizontalAdvance(number);
        const std::vector<int> runs = BlankRuns(painted, numberWidth);
        int wide = 0;
        for (int run : runs) wide += run >= kGroupGapPixels;
        EXPECT_EQ(wide, groups.size() - 1) << text.toStdString();
    }
    delete box.data();
}

}  // namespace
}  // namespace qw
