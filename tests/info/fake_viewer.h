// A stand-in for the help viewer: a small script that notes its process number and each of its
// arguments, one line per start, in a log file beside it.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

namespace qw::test {

class FakeViewer {
  public:
    // Writes the script into `folder`; `ok()` says whether that worked.
    explicit FakeViewer(const QString& folder)
        : path_(QDir(folder).filePath("viewer")), log_(QDir(folder).filePath("starts.log")) {
        QFile script(path_);
        if (!script.open(QIODevice::WriteOnly)) return;
        script.write(
            "#!/bin/sh\n{ printf '%s %s' \"$$\" \"$#\"; for a in \"$@\"; do printf ' [%s]' "
            "\"$a\"; done; echo; } >> '" +
            log_.toUtf8() + "'\n");
        script.close();
        ok_ = script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ExeOwner);
    }
    bool ok() const { return ok_; }
    const QString& path() const { return path_; }

    // One line per start: "<pid> <number of arguments> [<argument>]...".
    QStringList Starts() const {
        QFile f(log_);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }

  private:
    QString path_;
    QString log_;
    bool ok_ = false;
};

}  // namespace qw::test
