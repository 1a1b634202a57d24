/*
 * Prepares the process, builds the shell and the information windows that use it, then hands
 * control to the event loop.
 */
#include <QApplication>

#include "info/information_windows.h"
#include "info/linux_system_info.h"
#include "shell/application.h"
#include "shell/event_dispatcher.h"
#include "shell/process_signals.h"

int main(int argc, char** argv) {
    qw::IgnoreFileSizeLimitSignal();
    qw::ChooseEventDispatcher();
    QApplication app(argc, argv);
    // The program ends through its exit sequence only, never because a window was closed.
    QApplication::setQuitOnLastWindowClosed(false);
    qw::Shell shell;
    qw::LinuxSystemInfo reports;
    // Declared after the shell and the reports it refers to, so it is destroyed before them.
    qw::InformationWindows information(
        {reports, shell.alerts(), [&shell] { qw::PlayClick(shell.state().soundOn, shell.sound()); },
         &shell.mainWindow()});
    shell.commands().setHelpMenuWindows(&information);
    shell.Start();
    // Quitting before exec has no effect, so a program that ended during Start must not enter the
    // loop.
    if (shell.commands().ended()) return 0;
    return QApplication::exec();
}
