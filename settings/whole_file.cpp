#include "settings/whole_file.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>

namespace qw {

namespace {

Result Failed(const QFileDevice& file) { return Result::Failure(file.errorString().toStdString()); }

}  // namespace

Result ReadWholeFile(const QString& path, std::string& contents) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Failed(file);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return Failed(file);
    contents.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return Result::Success();
}

Result WriteWholeFile(const QString& path, const std::string& bytes, WhenNoTemporaryFile fallback) {
    // An uncommitted QSaveFile discards its temporary file.
    QSaveFile file(path);
    file.setDirectWriteFallback(fallback == WhenNoTemporaryFile::WriteInPlace);
    if (!file.open(QIODevice::WriteOnly)) return Failed(file);
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
        static_cast<qint64>(bytes.size())) {
        return Failed(file);
    }
    // write() only fills the buffer. commit() would flush it but does not notice when that
    // flush fails, and would put the truncated file in place of the old one; flush here, where
    // the failure shows.
    if (!file.flush()) {
        const Result failed = Failed(file);
        file.cancelWriting();
        return failed;
    }
    return file.commit() ? Result::Success() : Failed(file);
}

}  // namespace qw
