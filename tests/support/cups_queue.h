// The private CUPS scheduler's PDF queue as the print tests see it: the state files its fixture
// leaves in the folder QW_CUPS_STATE names, and the PDFs the queue writes.
#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QThread>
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
        if (added.size() >= expected && queueEmpty()) {
            // The backend writes the file in place; give it time to finish.
            QThread::msleep(500);
            break;
        }
        QThread::msleep(100);
    }
    QStringList paths;
    for (const QString& name : added) paths << QDir(folder).filePath(name);
    return paths;
}

}  // namespace qw::test
