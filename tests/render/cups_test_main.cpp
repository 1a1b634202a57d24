// Test main for the print tests on the private CUPS scheduler: points the print system at the
// scheduler the fixture started, before anything asks for printers.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <cstdlib>
#include <string>

namespace {

std::string ReadLine(const std::string& path) {
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readLine().trimmed().toStdString();
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    const char* state = std::getenv("QW_CUPS_STATE");
    const std::string server = state ? ReadLine(std::string(state) + "/server") : std::string();
    if (server.empty()) {
        std::fprintf(stderr, "no private scheduler: QW_CUPS_STATE/server is missing\n");
        return 1;
    }
    setenv("CUPS_SERVER", server.c_str(), 1);
    // A printer named by the environment would take the default's place.
    unsetenv("PRINTER");
    unsetenv("LPDEST");
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
