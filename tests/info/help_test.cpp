// The help: ShowHelp starting real processes, its message when the viewer cannot start, the
// help viewer's window on the shipped help file, and the committed file against its generator.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include "info/help_launcher.h"
#include "info/help_viewer/help_window.h"
#include "render/canvas_surface.h"
#include "shell/main_window.h"
#include "tests/info/fake_viewer.h"
#include "tests/support/alerts_recorder.h"

namespace qw {
namespace {

using test::AlertsRecorder;

// A file that cannot be opened gives the same empty array as an empty file, so a caller that
// compares two results must first check that one of them has content.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QString kCommittedHelp = QStringLiteral(QW_COMMITTED_HELP_FILE);

// The order of the members matters: viewer_ is built from dir_.path(), so dir_ has to be declared
// before it.
class HelpLauncherTest : public ::testing::Test {
  protected:
    // A fatal failure here makes googletest skip the test body, so no test runs without its folder
    // and viewer.
    void SetUp() override { ASSERT_TRUE(dir_.isValid() && viewer_.ok()); }
    QStringList Starts() const { return viewer_.Starts(); }

    QTemporaryDir dir_;
    test::FakeViewer viewer_{dir_.path()};
    AlertsRecorder alerts_;
};

TEST_F(HelpLauncherTest, EveryCallStartsAViewerWithTheHelpFileAsItsOneArgument) {
    // A name that a shell would split and act on reaches the viewer unchanged.
    const QString helpFile = dir_.filePath("my help; touch hacked $(id).hlp");
    // Two calls with the same arguments show that the second starts a process of its own.
    ShowHelp(alerts_, viewer_.path(), helpFile);
    ShowHelp(alerts_, viewer_.path(), helpFile);
    // The viewers run as separate processes, so their records are polled for, up to five seconds.
    QTRY_COMPARE_WITH_TIMEOUT(Starts().size(), 2, 5000);
    const QStringList starts = Starts();
    // A record is the process id, the number of arguments and the argument in brackets, such as
    // "412 1 [/tmp/x/my help...hlp]". A name split at its spaces would raise the number.
    const QString expected = " 1 [" + helpFile + "]";
    const QString pid0 = starts[0].section(' ', 0, 0);
    const QString pid1 = starts[1].section(' ', 0, 0);
    EXPECT_NE(pid0, pid1);  // two processes
    EXPECT_EQ(starts[0].mid(pid0.size()), expected);
    EXPECT_EQ(starts[1].mid(pid1.size()), expected);
    // A shell acting on the name would run "touch hacked", which writes to the working directory,
    // so that is checked as well as the temporary folder.
    EXPECT_FALSE(QFile::exists(dir_.filePath("hacked")));
    EXPECT_FALSE(QFile::exists("hacked"));
    EXPECT_TRUE(alerts_.calls.empty());
}

TEST_F(HelpLauncherTest, AViewerThatCannotStartIsReported) {
    const QString missing = dir_.filePath("no-such-viewer");
    ShowHelp(alerts_, missing, QStringLiteral("qwhlp4.hlp"));
    // The report is expected by the time ShowHelp returns, so nothing is waited for.
    ASSERT_EQ(alerts_.calls.size(), 1u);
    EXPECT_EQ(alerts_.calls[0],
              "message Help: The help viewer could not be started:\n" + missing.toStdString());

    // This file exists but may not be executed, a different failure from the missing path above.
    QFile::setPermissions(viewer_.path(), QFileDevice::ReadOwner);  // not executable
    ShowHelp(alerts_, viewer_.path(), QStringLiteral("qwhlp4.hlp"));
    EXPECT_EQ(alerts_.calls.size(), 2u);
    // A process started by mistake would record itself only after a delay, so an immediate check
    // could pass wrongly.
    QTest::qWait(100);
    EXPECT_TRUE(Starts().isEmpty());
}

TEST(HelpLauncher, TheViewerIsLookedForBesideTheProgram) {
    EXPECT_EQ(HelpViewerPath(), QCoreApplication::applicationDirPath() + "/quirkwall-help");
    EXPECT_TRUE(HelpFilePath().endsWith("qwhlp4.hlp"));
}

TEST(HelpFile, CommittedFileIsTheGeneratorsOutput) {
    QTemporaryDir out;
    // QProcess::execute waits for the tool and returns a negative number if it cannot start or
    // crashes, so 0 also rules those out.
    ASSERT_EQ(QProcess::execute(QStringLiteral(QW_MAKE_HELP_TOOL), {out.path()}), 0);
    const QByteArray made = ReadAll(out.filePath("help/qwhlp4.hlp"));
    // Without this check, two unreadable files would compare as equal.
    ASSERT_FALSE(made.isEmpty());
    EXPECT_EQ(made, ReadAll(kCommittedHelp))
        << "run quirkwall_make_help on the assets folder and commit help/qwhlp4.hlp";
}

// The names of the topics a document links to, and of those it has.
QSet<QString> Links(const QString& html) {
    QSet<QString> names;
    // The group leaves out the "#", so href="#file-settings" gives "file-settings", which compares
    // directly with the names from Anchors. Links without "#" do not match.
    const QRegularExpression href(QStringLiteral("href=\"#([^\"]+)\""));
    for (auto m = href.globalMatch(html); m.hasNext();) names << m.next().captured(1);
    return names;
}
QSet<QString> Anchors(const QString& html) {
    QSet<QString> names;
    // Only an anchor whose name attribute comes first and is in double quotes is found.
    const QRegularExpression name(QStringLiteral("<a name=\"([^\"]+)\""));
    for (auto m = name.globalMatch(html); m.hasNext();) names << m.next().captured(1);
    return names;
}

TEST(HelpViewer, ShowsTheHelpFileAndFollowsItsLinks) {
    HelpWindow window;
    EXPECT_EQ(window.objectName(), "HelpViewer");
    ASSERT_TRUE(window.Open(kCommittedHelp));
    window.show();
    QTextBrowser& browser = window.browser();
    const QString text = browser.toPlainText();
    EXPECT_TRUE(text.startsWith("Quirkwall Help"));

    // Every link leads to a topic of the file, and every topic is linked from somewhere.
    const QString html = QString::fromUtf8(ReadAll(kCommittedHelp));
    const QSet<QString> links = Links(html);
    const QSet<QString> anchors = Anchors(html);
    EXPECT_TRUE(anchors.contains("contents"));
    for (const QString& link : links) EXPECT_TRUE(anchors.contains(link)) << link.toStdString();
    for (const QString& anchor : anchors) {
        if (anchor != "contents") {
            EXPECT_TRUE(links.contains(anchor)) << anchor.toStdString();
        }
    }

    // Following a link moves to its topic, and Back returns.
    const int top = browser.verticalScrollBar()->value();
    // The signal is emitted directly, so no link has to be located on screen. The source changes
    // at once, while the scroll position is polled for.
    emit browser.anchorClicked(QUrl("#file-settings"));
    EXPECT_EQ(browser.source().fragment(), "file-settings");
    QTRY_VERIFY(browser.verticalScrollBar()->value() > top);
    browser.backward();
    EXPECT_EQ(browser.source().fragment(), QString());
    // Addresses outside the file are not opened.
    emit browser.anchorClicked(QUrl("https://www.vexmoorland.example/"));
    // The fragment is dropped so that only the file is compared, not the place within it.
    EXPECT_EQ(browser.source().adjusted(QUrl::RemoveFragment),
              QUrl::fromLocalFile(QFileInfo(kCommittedHelp).absoluteFilePath()));

    EXPECT_FALSE(window.Open(QStringLiteral("/nonexistent/qwhlp4.hlp")));
}

TEST(HelpViewer, HelpCoversEveryMenuItemAndToolbarButton) {
    CanvasSurface canvas(96);
    MainWindow main(canvas);
    HelpWindow window;
    ASSERT_TRUE(window.Open(kCommittedHelp));
    const QString text = window.browser().toPlainText();
    int items = 0;
    for (QAction* action : main.findChildren<QAction*>()) {
        // Separators and actions without text have no caption to look for.
        if (action->isSeparator() || action->text().isEmpty()) continue;
        // The "&" marks the access key and is not part of the visible caption.
        const QString caption = action->text().remove('&').trimmed();
        EXPECT_TRUE(text.contains(caption)) << caption.toStdString();
        ++items;
    }
    // This keeps the loop from passing because it found few or no actions.
    EXPECT_GT(items, 12);
    // These captions are listed by hand, so a new button has to be added here.
    for (const char* button :
         {"New", "Dimensions", "Build", "Solve Maze", "Print", "Print Solution", "Save As", "Sound",
          "Help", "Ordering", "About", "Quit"})
        EXPECT_TRUE(text.contains(button)) << button;
    for (const char* file : {"Quirkwall ini.ini", "qw35.ini", "click1.wav", "applause.wav",
                             "qwlogo1.bmp", "vxlogo4.bmp", "qwhlp4.hlp"})
        EXPECT_TRUE(text.contains(file)) << file;
}

}  // namespace
}  // namespace qw
