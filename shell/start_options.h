// The program's command line: --help and --version print their text and end the program; with
// --in-data-folder the program runs in a folder of its own under the user's configuration
// directory, which the desktop menu entry asks for, and Save As offers the user's pictures
// folder. Without it the program keeps its files in the folder it is started from.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "engine/result.h"

class QCoreApplication;
class QMessageBox;

namespace qw {

// The program's name on the command line and in the desktop's records (the class of its
// windows, its folder under the data directory). No display name is set, so the window
// titles stay exactly as each window sets them.
inline constexpr char kProgramName[] = "quirkwall";
inline constexpr char kDesktopFileName[] = "com.example.quirkwall";
inline constexpr char kDataFolderOption[] = "in-data-folder";

struct StartOptions {
    bool inDataFolder = false;
};

// Names the program and its version for the parser, the window system and the desktop.
// Call once the application object exists.
void NameTheProgram();

// True when the arguments ask only for a text (--help, --version): then the program answers
// before it opens the window system, so the answer needs no display.
bool AsksOnlyForText(int argc, char** argv);

// Reads the application's arguments. --help, --version and an unknown option print their text
// and end the process, as QCommandLineParser::process does.
StartOptions ReadStartOptions(const QCoreApplication& app);

// The program's own folder for the files it writes (the settings file, the exit-time file):
// "quirkwall" under the user's configuration directory ($XDG_CONFIG_HOME, by default
// ~/.config), where no install puts anything (an install into ~/.local puts its shipped files
// into ~/.local/share/quirkwall).
QString DataFolder();

// The folder where menu starts of earlier versions kept the settings file and the exit-time
// file: "quirkwall" under the user's data directory ($XDG_DATA_HOME, by default ~/.local/share).
QString FormerDataFolder();

// Moves the settings file and the exit-time file from `former` into `folder`, each one that is a
// regular file there and not yet in `folder`; nothing else of `former` (with an install into
// ~/.local it holds the shipped files) is touched. A file that cannot be moved stays where it
// is: the program then starts as on its first day.
void TakeOverFormerFiles(const QString& former, const QString& folder);

// Where Save As starts after a start from the menu: the user's pictures folder as the desktop
// names it ($XDG_PICTURES_DIR in user-dirs.dirs, as xdg-user-dir PICTURES answers), when it
// exists, else the home folder.
QString PicturesFolder();

// Makes `folder` when it is missing and makes it the working directory.
Result EnterFolder(const QString& folder);

// The box that tells why the program could not start in its folder. Its text names a path
// taken from the environment, so it is shown as plain text.
std::unique_ptr<QMessageBox> MakeStartFailureBox(const Result& failure);

}  // namespace qw
