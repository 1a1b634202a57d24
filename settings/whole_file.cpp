#include "settings/whole_file.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace qw {

namespace {

Result Failed(const QFileDevice& file) { return Result::Failure(file.errorString().toStdString()); }

}  // namespace

Result ReadSmallRegularFile(const QString& path, std::size_t limit, std::string& contents) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Result::Failure(std::strerror(errno));
    // Closed on every path below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } const closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) return Result::Failure(std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return Result::Failure("It is not a regular file.");
    if (info.st_size < 0 || static_cast<std::size_t>(info.st_size) > limit)
        return Result::Failure("It is larger than a file of its kind can be.");

    // Room for the size fstat gave and one byte more, which tells a file that has grown since;
    // it grows up to one byte past the limit, which tells a file too large.
    std::string bytes(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t done = 0;
    while (true) {
        if (done == bytes.size()) {
            if (bytes.size() > limit) break;
            bytes.resize(std::min(2 * bytes.size(), limit + 1));
        }
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Result::Failure(std::strerror(errno));
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    if (done > limit) return Result::Failure("It is larger than a file of its kind can be.");
    bytes.resize(done);
    contents = std::move(bytes);
    return Result::Success();
}

Result WriteWholeFile(const QString& path, const std::string& bytes, WhenNoTemporaryFile fallback) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode))
        return Result::Failure("It is not a regular file, so it was not replaced.");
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
