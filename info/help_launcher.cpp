#include "info/help_launcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include "assets/shipped_files.h"

namespace qw {

QString HelpViewerPath() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(kHelpViewerName));
}

QString HelpFilePath() { return FindShippedFile(QString::fromLatin1(kHelpFileName)); }

bool StartHelpViewer(const QString& viewer, const QString& helpFile) {
    // The program itself with an argument list: nothing in the file name is read by a shell.
    return QProcess::startDetached(viewer, {helpFile});
}

QString HelpViewerFailureText(const QString& viewer) {
    return QStringLiteral("The help viewer could not be started:\n%1").arg(viewer);
}

void ShowHelp(Alerts& alerts, const QString& viewer, const QString& helpFile) {
    if (!StartHelpViewer(viewer, helpFile))
        alerts.Message(HelpViewerFailureText(viewer).toStdString(), kHelpFailureTitle);
}

}  // namespace qw
