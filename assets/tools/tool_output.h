// What the asset tools share: the output folder named on the command line, with the subfolders
// they write into, and writing a picture with a message on failure.
#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <optional>

namespace qw::tools {

// The folder given as the one argument, with `subfolders` made in it; none (after a message)
// when the argument is missing or a folder cannot be made. `status` is then the exit status.
inline std::optional<QDir> OutputFolder(int argc, char** argv, const QStringList& subfolders,
                                        int& status) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output directory>\n", argv[0]);
        status = 2;
        return std::nullopt;
    }
    QDir out(QString::fromLocal8Bit(argv[1]));
    for (const QString& sub : subfolders) {
        if (!out.mkpath(sub)) {
            std::fprintf(stderr, "cannot create %s in %s\n", qPrintable(sub), argv[1]);
            status = 1;
            return std::nullopt;
        }
    }
    return out;
}

inline bool Save(const QImage& image, const QString& path, const char* format) {
    if (image.save(path, format)) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace qw::tools
