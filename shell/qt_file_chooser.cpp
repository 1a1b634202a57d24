#include "shell/qt_file_chooser.h"

#include <QFileDialog>
#include <QStringList>

namespace qw {

namespace {

// The dialog lists the names that match the patterns in the last parentheses of a name filter
// and, with the details hidden, shows what stands before them. So "All Files (*.*)" becomes
// "All Files (*.*) (*)": it is shown as written and lists every name, also names without a dot,
// as the choice promises.
QString NameFilter(const FilterChoice& choice) {
    QStringList patterns;
    for (const std::string& p : choice.patterns)
        patterns << (p == "*.*" ? QStringLiteral("*") : QString::fromStdString(p));
    return QString::fromStdString(choice.description) + QStringLiteral(" (") +
           patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

}  // namespace

std::optional<std::string> QtFileChooser::Choose(const std::string& filter, int filterIndex,
                                                 const std::string& initialName) {
    QFileDialog dialog(owner_);
    dialog.setObjectName(QStringLiteral("CmDialog1"));
    // The dialog for opening a file, used to choose the name to write: any name may be typed,
    // an existing file is replaced without asking, and no extension is added.
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    dialog.setDefaultSuffix(QString());

    QStringList filters;
    for (const FilterChoice& choice : ParseFilter(filter)) filters << NameFilter(choice);
    dialog.setNameFilters(filters);
    if (filterIndex >= 1 && filterIndex <= filters.size())
        dialog.selectNameFilter(filters.at(filterIndex - 1));
    if (!startFolder_.isEmpty()) dialog.setDirectory(startFolder_);
    if (!initialName.empty()) dialog.selectFile(QString::fromStdString(initialName));

    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.first().toStdString();
}

}  // namespace qw
