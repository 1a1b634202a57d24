#include "assets/shipped_files.h"

#include <QDir>
#include <QFileInfo>

namespace qw {

namespace {

// The folder of the running executable, resolved through the kernel's link to it, so the
// lookup needs no application object.
QString ExecutableFolder() {
    const QFileInfo exe(QStringLiteral("/proc/self/exe"));
    const QString target = exe.canonicalFilePath();
    return target.isEmpty() ? QString() : QFileInfo(target).path();
}

bool IsInside(const QString& folder, const QString& tree) {
    return !tree.isEmpty() && (folder == tree || folder.startsWith(tree + QLatin1Char('/')));
}

}  // namespace

QStringList ShippedFileFolders() {
    QStringList folders{QStringLiteral(".")};
    const QString exeFolder = ExecutableFolder();
    const QString buildTree = QDir(QStringLiteral(QW_BUILD_TREE)).canonicalPath();
    if (IsInside(exeFolder, buildTree)) {
        folders << QStringLiteral(QW_BUILD_DATA_DIR);
        return folders;
    }
    // An install moved to another prefix keeps its data beside its executable's folder.
    if (!exeFolder.isEmpty())
        folders << QDir::cleanPath(exeFolder + QLatin1Char('/') +
                                   QStringLiteral(QW_DATA_DIR_FROM_BIN_DIR));
    const QString configured = QDir::cleanPath(QStringLiteral(QW_INSTALL_DATA_DIR));
    if (!folders.contains(configured)) folders << configured;
    return folders;
}

QString FindShippedFile(const QString& name) {
    if (name.isEmpty() || name.contains(QLatin1Char('/'))) return name;
    for (const QString& folder : ShippedFileFolders()) {
        const QString path = folder == QLatin1String(".") ? name : QDir(folder).filePath(name);
        if (QFileInfo(path).isFile()) return path;
    }
    return name;
}

}  // namespace qw
