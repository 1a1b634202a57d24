// quirkwall-make: mazes without the window.
#include <unistd.h>

#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <new>

#include "cli/language.h"
#include "cli/make_command.h"
#include "cli/make_options.h"
#include "cli/memory_room.h"

namespace {

// What the start-up takes, with room to spare: about 4 MB here.
constexpr std::size_t kStartUpRoomBytes = 16u << 20;

// Qt's own notes (a missing runtime folder, font fallbacks) are no business of the user's: only
// its critical and fatal messages reach standard error.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "quirkwall-make: %s\n", message.toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(QuietQtMessages);
    qw::cli::CommandStreams streams;
    streams.errIsTerminal = isatty(STDERR_FILENO) == 1;
    streams.outIsTerminal = isatty(STDOUT_FILENO) == 1;

    // No display is needed, nor used: a platform inherited from the desktop session (xcb or
    // wayland without its server) would only stop the program.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    try {
        // The application object loads its platform plugin and the libraries that one needs,
        // and reads the font configuration, none of which survives an allocation that fails.
        qw::cli::EnsureRoom(kStartUpRoomBytes);
        QStringList arguments;
        for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
        QGuiApplication app(argc, argv);
        // The help and the usage errors are in the run's language too.
        qw::cli::UseLanguage(qw::cli::LanguageAsked(arguments));
        const qw::cli::ParsedCommandLine parsed = qw::cli::ParseCommandLine(arguments);
        if (const auto status = qw::cli::Answer(parsed, streams)) return *status;
        return qw::cli::RunMake(std::get<qw::cli::MakeOptions>(parsed), streams);
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "quirkwall-make: %s\n",
                     qw::cli::OutOfMemoryMessage().toLocal8Bit().constData());
        return qw::cli::kExitFailure;
    }
}
