// The one main of the Qt tests. The application object is made when the tests run, not when
// they are only listed, so that listing (at build time) needs no window system. Built twice:
// with QW_TEST_WIDGETS a QApplication on the program's own event dispatcher, else a
// QGuiApplication.
#include <gtest/gtest.h>

#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <string>

#ifdef QW_TEST_WIDGETS
#include <QApplication>

using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

namespace {

// The print tests on the private scheduler name its state folder in QW_CUPS_STATE; the print
// system is pointed at that scheduler before anything asks for printers. Returns false when
// the folder is named but holds no scheduler.
bool PointAtPrivateScheduler() {
    const char* state = std::getenv("QW_CUPS_STATE");
    if (!state) return true;
    // A scheduler that could not be started without root leaves its reason instead; the tests
    // skip with it.
    if (QFile::exists(QString::fromLocal8Bit(state) + QStringLiteral("/skip"))) return true;
    QFile f(QString::fromLocal8Bit(state) + QStringLiteral("/server"));
    const std::string server =
        f.open(QIODevice::ReadOnly) ? f.readLine().trimmed().toStdString() : std::string();
    if (server.empty()) {
        std::fprintf(stderr, "no private scheduler: QW_CUPS_STATE/server is missing\n");
        return false;
    }
    setenv("CUPS_SERVER", server.c_str(), 1);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    if (!PointAtPrivateScheduler()) return 1;
    // A printer named by the environment would take the default's place.
    unsetenv("PRINTER");
    unsetenv("LPDEST");
    TestApplication app(argc, argv);
#ifdef QW_TEST_WIDGETS
    QApplication::setQuitOnLastWindowClosed(false);
#endif
    return RUN_ALL_TESTS();
}
