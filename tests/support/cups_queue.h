// The private CUPS scheduler's PDF queue as the print tests see it: the state files its fixture
// leaves in the folder QW_CUPS_STATE names, and the PDFs the queue writes.
#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <functional>

namespace qw::test {

// The first line of state file `name` ("server", "out", "queue", "skip"); empty when it is not
// there.
inline QString CupsStateFile(const char* name) {
    QFile f(QDir(qEnvironmentVariable("QW_CUPS_STATE")).filePath(name));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readLine().trimmed()) : QString();
}

inline QStringList Pdfs(const QString& folder) {
    return QDir(folder).entryList({"*.pdf"}, QDir::Files, QDir::Name);
}

// Whether the PDF at `path` is written to its end: its last bytes hold the end-of-file mark.
inline bool PdfComplete(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    constexpr qint64 kTail = 1024;
    f.seek(std::max<qint64>(0, f.size() - kTail));
    return f.read(kTail).contains("%%EOF");
}

// Waits until at least `expected` PDFs appeared in `folder` since `before` and `queueEmpty` says
// the jobs are through, for a minute at most; returns the paths of the PDFs that appeared.
inline QStringList NewPdfs(const QString& folder, const QStringList& before, int expected,
                           const std::function<bool()>& queueEmpty) {
    QElapsedTimer timer;
    timer.start();
    QStringList added;
    while (timer.elapsed() < 60000) {
        added.clear();
        for (const QString& name : Pdfs(folder))
            if (!before.contains(name)) added << name;
        // The backend writes each file in place, so one may still be growing.
        if (added.size() >= expected && queueEmpty() &&
            std::all_of(added.begin(), added.end(), [&](const QString& name) {
                return PdfComplete(QDir(folder).filePath(name));
            }))
            break;
        QThread::msleep(100);
    }
    QStringList paths;
    for (const QString& name : added) paths << QDir(folder).filePath(name);
    return paths;
}

}  // namespace qw::test
