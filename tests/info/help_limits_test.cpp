// The help viewer against help files that would keep it from showing a window: files of any
// size and kind, pictures and style sheets that are FIFOs, devices or huge sparse files, markup
// nested far too deep, lists far too long. Each file is opened in a process of its own, which
// must show the window (or refuse the file) before a deadline, with a message in place of what
// it will not read.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace qw {
namespace {

// Far above what any of these files takes once the limits hold (at most 0.4 s here, unloaded),
// far below what they took without them (tens of seconds, or never).
constexpr int kShownWithinMilliseconds = 10000;
constexpr qint64 kSparseBytes = 2'000'000'000;

class HelpLimitsTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString Path(const QString& name) const { return dir_.filePath(name); }

    void Write(const QString& name, const QByteArray& bytes) {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    void Sparse(const QString& name) {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(kSparseBytes));
    }
    void Fifo(const QString& name) {
        ASSERT_EQ(mkfifo(QFile::encodeName(Path(name)).constData(), 0600), 0);
    }
    void LinkToZero(const QString& name) {
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), Path(name)));
    }

    // What the viewer showed for `name`: "unreadable", or "shown" and the page's text. Empty
    // when it did not end before the deadline (it is then killed).
    QString Shown(const QString& name) {
        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        probe.setProcessEnvironment(environment);
        probe.setWorkingDirectory(dir_.path());
        probe.start(QStringLiteral(QW_HELP_VIEW_PROBE), {Path(name)});
        if (!probe.waitForFinished(kShownWithinMilliseconds)) {
            probe.kill();
            probe.waitForFinished();
            // A FIFO the viewer is stuck on is let go.
            return {};
        }
        if (probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) return {};
        return QString::fromUtf8(probe.readAllStandardOutput());
    }

    QTemporaryDir dir_;
};

QByteArray Repeated(const char* open, const char* close, int times) {
    QByteArray html = "<html><body><p>Deep page</p>";
    for (int i = 0; i < times; ++i) html += open;
    html += "x";
    for (int i = 0; i < times; ++i) html += close;
    return html + "</body></html>";
}

TEST_F(HelpLimitsTest, AHelpFileThatIsNotASmallRegularFileIsRefusedAtOnce) {
    Sparse("sparse.hlp");
    Fifo("fifo.hlp");
    LinkToZero("zero.hlp");
    ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.hlp"));
    for (const char* name : {"sparse.hlp", "fifo.hlp", "zero.hlp", "folder.hlp"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Shown(QString::fromLatin1(name)), "unreadable\n");
    }
}

TEST_F(HelpLimitsTest, PicturesAndStyleSheetsThatAreNotSmallRegularFilesAreLeftOut) {
    Fifo("fifo.png");
    LinkToZero("zero.png");
    Sparse("sparse.png");
    Fifo("fifo.css");
    LinkToZero("zero.css");
    Write("page.hlp",
          "<html><head><link rel=stylesheet href=\"zero.css\"><link rel=stylesheet "
          "href=\"fifo.css\"></head><body><p>Pictures below</p><img src=\"fifo.png\"><img "
          "src=\"zero.png\"><img src=\"sparse.png\"><img src=\"file:///dev/zero\">"
          "<img src=\"http://127.0.0.1:9/remote.png\"><script>document.write('ran')</script>"
          "<p>End of page</p></body></html>");
    const QString shown = Shown("page.hlp");
    EXPECT_TRUE(shown.startsWith("shown\n")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("Pictures below"));
    EXPECT_TRUE(shown.contains("End of page"));
}

TEST_F(HelpLimitsTest, MarkupBeyondTheLimitsShowsAMessageInPlaceOfThePage) {
    struct Page {
        const char* name;
        QByteArray html;
        const char* message;
    };
    QByteArray longList = "<ul>";
    for (int i = 0; i < 5000; ++i) longList += "<li>x";
    const Page pages[] = {
        {"tables.hlp", Repeated("<table><tr><td>", "</td></tr></table>", 20000), nullptr},
        {"some tables.hlp", Repeated("<table><tr><td>", "</td></tr></table>", 25), "tables"},
        {"lists.hlp", Repeated("<ul><li>", "</li></ul>", 100000), nullptr},
        {"some lists.hlp", Repeated("<ul><li>", "</li></ul>", 2000), "nested"},
        {"spans.hlp", Repeated("<span>", "</span>", 5000), "nested"},
        {"unclosed.hlp", Repeated("<div><b>", "", 5000), "nested"},
        {"long list.hlp", longList, "items"},
        {"pictures.hlp", QByteArray("<p>Pictures</p>") + QByteArray("<img src=a>").repeated(201),
         "pictures"},
    };
    for (const Page& page : pages) {
        SCOPED_TRACE(page.name);
        Write(page.name, page.html);
        const QString shown = Shown(page.name);
        // Too large to read at all, or read and not shown: either way a window and a message.
        if (page.message == nullptr) {
            EXPECT_EQ(shown, "unreadable\n");
            continue;
        }
        EXPECT_TRUE(shown.startsWith("shown\nThis help page is not shown:")) << shown.toStdString();
        EXPECT_TRUE(shown.contains(page.message)) << shown.toStdString();
    }
}

TEST_F(HelpLimitsTest, PagesWithinTheLimitsAreShownWhateverTheyHold) {
    // The heaviest pages that keep within the limits: every byte a table cell or a paragraph;
    // pictures, nesting and lists just inside their limits.
    auto filled = [](const char* start, const char* unit) {
        QByteArray html = start;
        while (html.size() + static_cast<qsizetype>(qstrlen(unit)) <= 64 * 1024) html += unit;
        return html;
    };
    QByteArray pictures = "<p>Pictures</p>";
    // As many pictures as a page may hold, missing ones and refused ones.
    for (int i = 0; i < 100; ++i) pictures += "<img src=a><img src=\"/dev/zero\">";
    QByteArray lists = "<p>Lists</p>";
    for (int l = 0; l < 12; ++l) {
        lists += "<ul>";
        for (int i = 0; i < 1000; ++i) lists += "<li>x";
        lists += "</ul>";
    }
    const std::pair<const char*, QByteArray> pages[] = {
        {"cells.hlp", filled("<p>Cells</p><table><tr>", "<td>x")},
        {"rows.hlp", filled("<p>Rows</p><table>", "<tr><td>x")},
        {"pictures.hlp", pictures},
        {"paragraphs.hlp", filled("<p>Paragraphs</p>", "<p>x")},
        {"tables.hlp", Repeated("<table><tr><td>", "</td></tr></table>", 8)},
        {"nesting.hlp", Repeated("<ul><li>", "</li></ul>", 31)},
        {"lists.hlp", lists.left(64 * 1024)},
    };
    for (const auto& [name, html] : pages) {
        SCOPED_TRACE(name);
        ASSERT_LE(html.size(), 64 * 1024);
        Write(name, html);
        const QString shown = Shown(name);
        EXPECT_TRUE(shown.startsWith("shown\n")) << shown.left(200).toStdString();
        EXPECT_FALSE(shown.contains("not shown")) << shown.left(200).toStdString();
    }
}

}  // namespace
}  // namespace qw
