#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <optional>
#include <string>

#include "info/information_windows.h"
#include "info/linux_system_info.h"
#include "platform/display_check.h"
#include "shell/application.h"
#include "shell/process_signals.h"
#include "shell/start_options.h"
#include "shell/window_system.h"

int main(int argc, char** argv) {
    if (qw::AsksOnlyForText(argc, argv)) {
        // Answered without a display; the parser prints the text and ends the process.
        QCoreApplication app(argc, argv);
        qw::NameTheProgram();
        qw::ReadStartOptions(app);
        return 0;
    }
    std::string answeringXDisplay;
    if (const std::optional<std::string> unreachable =
            qw::UnreachableDisplayMessage(argc, argv, &answeringXDisplay)) {
        std::fprintf(stderr, "%s\n", unreachable->c_str());
        return 1;
    }
    qw::IgnoreFileSizeLimitSignal();
    qw::ChooseWindowSystem(answeringXDisplay);
    QApplication app(argc, argv);
    qw::NameTheProgram();
    const qw::StartOptions options = qw::ReadStartOptions(app);
    if (options.inDataFolder) {
        const qw::Result entered = qw::EnterFolder(qw::DataFolder());
        if (!entered) {
            qw::MakeStartFailureBox(entered)->exec();
            return 1;
        }
        qw::TakeOverFormerFiles(qw::FormerDataFolder(), qw::DataFolder());
    }
    // The program ends through its exit sequence only, never because a window was closed.
    QApplication::setQuitOnLastWindowClosed(false);
    qw::Shell shell;
    if (options.inDataFolder) shell.OfferPicturesFrom(qw::PicturesFolder());
    qw::EndOnSignals endOnSignals([&shell] {
        if (!shell.commands().ended()) shell.commands().ExitProgram();
    });
    // The splash comes first; the main window is built once the splash is on screen.
    shell.Start();
    if (shell.commands().ended()) return 0;
    qw::LinuxSystemInfo reports;
    qw::InformationWindows information(
        {reports, shell.alerts(), [&shell] { qw::PlayClick(shell.state().soundOn, shell.sound()); },
         &shell.mainWindow()});
    shell.commands().setHelpMenuWindows(&information);
    return QApplication::exec();
}
