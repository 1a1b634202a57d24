// The program and its help viewer started where no graphical display can be reached: one line
// that says so and names the display it tried, and exit status 1, instead of the platform's
// abort. The check itself
// against a display that answers is in the X server tests (display_check_x11_test.cpp).
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace qw::test {
namespace {

constexpr int kEndDeadlineMilliseconds = 30000;

// An X display number with no server behind it on this machine.
QString UnusedXDisplay() {
    for (int n = 4000;; ++n)
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
            return QStringLiteral(":%1").arg(n);
}

struct NoDisplay {
    const char* what;
    // Environment variables set for the start; every other display variable is removed.
    std::vector<std::pair<QString, QString>> set;
    QString named;  // the display the line names
};

TEST(NoDisplayTest, TheProgramSaysItNeedsADisplayAndEndsWithStatusOne) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QString unused = UnusedXDisplay();
    const NoDisplay cases[] = {
        {"DISPLAY not set", {}, QStringLiteral("DISPLAY is not set")},
        {"DISPLAY naming no server", {{"DISPLAY", unused}}, QStringLiteral("\"%1\"").arg(unused)},
        {"X11 asked for, DISPLAY not set",
         {{"QT_QPA_PLATFORM", "xcb"}},
         QStringLiteral("DISPLAY is not set")},
        {"Wayland asked for, no compositor",
         {{"QT_QPA_PLATFORM", "wayland"},
          {"WAYLAND_DISPLAY", "wayland-none"},
          {"XDG_RUNTIME_DIR", runtime.path()}},
         QStringLiteral("\"wayland-none\"")},
        {"a Wayland session, neither display there",
         {{"XDG_SESSION_TYPE", "wayland"},
          {"DISPLAY", unused},
          {"XDG_RUNTIME_DIR", runtime.path()}},
         QStringLiteral("\"wayland-0\" and the X display \"%1\"").arg(unused)},
    };
    for (const char* programPath : {QW_PROGRAM_PATH, QW_HELP_VIEWER_PATH})
        for (const NoDisplay& c : cases) {
            SCOPED_TRACE(std::string(programPath) + ": " + c.what);
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            for (const char* name : {"DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY",
                                     "WAYLAND_SOCKET", "XDG_SESSION_TYPE"})
                environment.remove(QString::fromLatin1(name));
            for (const auto& [name, value] : c.set) environment.insert(name, value);
            QProcess program;
            program.setProcessEnvironment(environment);
            program.setWorkingDirectory(runtime.path());
            program.start(QString::fromLocal8Bit(programPath), {});
            ASSERT_TRUE(program.waitForFinished(kEndDeadlineMilliseconds));
            EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(program.exitCode(), 1);
            const QString said = QString::fromLocal8Bit(program.readAllStandardError());
            EXPECT_TRUE(said.startsWith(QStringLiteral("Quirkwall needs a graphical display")))
                << said.toStdString();
            EXPECT_TRUE(said.contains(c.named)) << said.toStdString();
            EXPECT_EQ(said.count(QLatin1Char('\n')), 1) << said.toStdString();
            EXPECT_TRUE(said.endsWith(QLatin1Char('\n')));
            EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
            // Nothing was written where it ran: it ended before the settings file was looked for.
            EXPECT_TRUE(QDir(runtime.path()).entryList(QDir::Files).isEmpty());
        }
}

}  // namespace
}  // namespace qw::test
