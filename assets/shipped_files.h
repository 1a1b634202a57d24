// Where the files that ship with the program are found: the logo bitmaps, the sounds and the
// help file. The program names them without a folder, as files of the working directory; a
// file put there by the user is taken first, so a user can replace any of them. When it is not
// there, the copy that ships with the program is used: from the data folder of the install
// (<prefix>/share/quirkwall), or from the build tree's data folder when the program runs from
// its build tree.
#pragma once

#include <QString>
#include <QStringList>

namespace qw {

// The path to open for the shipped file `name` (a bare file name such as "click1.wav"): the
// first folder of ShippedFileFolders() that holds it. When no folder holds it, `name` itself,
// so that opening it fails as a missing file of the working directory does. A name with a
// folder in it is returned unchanged.
QString FindShippedFile(const QString& name);

// The folders searched, in order: the working directory ("."), then the data folder of the
// running program.
QStringList ShippedFileFolders();

}  // namespace qw
