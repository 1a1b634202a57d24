/*
 * Decides from the command line where the program keeps its files, and prepares that folder.
 * AsksOnlyForText looks at the raw arguments and needs no application object, while
 * ReadStartOptions needs one and hands back whether the data folder was asked for. The folder
 * functions only work out paths, except TakeOverFormerFiles, which moves files, and EnterFolder,
 * which changes the working directory of the whole process. A failed EnterFolder gives a Result
 * whose text MakeStartFailureBox can show.
 */
#include "shell/start_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStandardPaths>
#include <cstring>

#include "settings/exit_time_file.h"
#include "settings/settings_file.h"

namespace qw {

namespace {

// Both the parser's own spellings: -h, --help, -? and --help-all; -v and --version.
bool IsTextOption(const char* argument) {
    static constexpr const char* kTextOptions[] = {"-h",         "--help", "-?",
                                                   "--help-all", "-v",     "--version"};
    for (const char* option : kTextOptions)
        if (std::strcmp(argument, option) == 0) return true;
    return false;
}

}  // namespace

void NameTheProgram() {
    QCoreApplication::setApplicationName(QString::fromLatin1(kProgramName));
    QCoreApplication::setApplicationVersion(QStringLiteral(QW_VERSION));
    // The cast gives null for a console application, and also before any application exists, so
    // the desktop name is set only where there is a graphical one.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
}

// Compares whole arguments, starting after the program's name: "--help" counts, "--helpme" does
// not.
bool AsksOnlyForText(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (IsTextOption(argv[i])) return true;
    return false;
}

StartOptions ReadStartOptions(const QCoreApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Makes perfect mazes, solves them, prints them and saves them as pictures.\n"
                       "Without options the program keeps its files in the folder it is "
                       "started from."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption dataFolder(
        QString::fromLatin1(kDataFolderOption),
        QStringLiteral("Run in the program's own folder, %1 (made on first use), instead of "
                       "the folder it is started from.")
            .arg(QDir::toNativeSeparators(DataFolder())));
    parser.addOption(dataFolder);
    // Does not return for help, version or an unknown option: it prints its text and ends the
    // process. The version shown is the one NameTheProgram sets, so that must have run before.
    parser.process(app);
    StartOptions options;
    options.inDataFolder = parser.isSet(dataFolder);
    return options;
}

QString DataFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QString::fromLatin1(kProgramName));
}

QString FormerDataFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QString::fromLatin1(kProgramName));
}

void TakeOverFormerFiles(const QString& former, const QString& folder) {
    for (const char* name : {kSettingsFileName, kExitTimeFileName}) {
        const QString from = QDir(former).filePath(QString::fromLatin1(name));
        const QString to = QDir(folder).filePath(QString::fromLatin1(name));
        const QFileInfo source(from);
        // isFile follows links, so links are ruled out separately. A file already in the new
        // folder wins, and the former one stays where it is.
        if (!source.isFile() || source.isSymLink() || QFileInfo::exists(to)) continue;
        QFile::rename(from, to);
    }
}

QString PicturesFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir()) return pictures;
    return QDir::homePath();
}

Result EnterFolder(const QString& folder) {
    // Makes missing parent folders too, and succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        return Result::Failure("The folder " + folder.toStdString() + " could not be made.");
    if (!QDir::setCurrent(folder))
        return Result::Failure("The folder " + folder.toStdString() + " could not be entered.");
    return Result::Success();
}

std::unique_ptr<QMessageBox> MakeStartFailureBox(const Result& failure) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, QStringLiteral("Quirkwall"),
                                             QString::fromStdString(failure.text()));
    // The failure text can contain a folder name, which automatic detection might take for markup.
    box->setTextFormat(Qt::PlainText);
    return box;
}

}  // namespace qw
