/*
 * Turns an output name into a descriptor and sends the encoder's bytes to it. Open chooses between
 * the given standard output descriptor, a stream opened in place and a QSaveFile, and each way
 * ends in a CheckedOutput that writes straight to that descriptor. The first write failure stays
 * in the CheckedOutput until Finish reports it. Finish has to follow the last write: an
 * OutputTarget destroyed without it drops the new file.
 */
#include "cli/output_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>

#include "cli/language.h"
#include "cli/make_options.h"

namespace qw::cli {

namespace {

QString SystemWords(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Why a name that exists is not written: it is neither a file to replace nor a stream.
std::optional<QString> RefusedKind(mode_t mode) {
    // No value means the name may be written.
    if (S_ISREG(mode) || S_ISFIFO(mode) || S_ISCHR(mode)) return std::nullopt;
    if (S_ISDIR(mode)) return SystemWords(EISDIR);
    if (S_ISSOCK(mode)) return Messages::tr("it is a socket, not a file");
    if (S_ISBLK(mode)) return Messages::tr("it is a block device, not a file");
    return Messages::tr("it is not a file");
}

}  // namespace

CheckedOutput::CheckedOutput(int fd) : fd_(fd) { open(QIODevice::WriteOnly | Unbuffered); }

qint64 CheckedOutput::writeData(const char* data, qint64 size) {
    // Claims the whole size as written, so the caller sees no error; only failure() tells.
    if (failure_) return size;
    qint64 done = 0;
    while (done < size) {
        // May take fewer bytes than asked: of 10000, if 4096 are taken, the next turn offers the
        // remaining 5904 from offset 4096.
        const ssize_t n = ::write(fd_, data + done, static_cast<std::size_t>(size - done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            failure_ = SystemWords(errno);
            return size;
        }
        // A write of nothing to a regular file means the disk took nothing more.
        if (n == 0) {
            failure_ = SystemWords(ENOSPC);
            return size;
        }
        done += n;
    }
    return size;
}

std::variant<std::unique_ptr<OutputTarget>, QString> OutputTarget::Open(const QString& name,
                                                                        int standardOutput) {
    if (IsStandardOutput(name))
        return std::unique_ptr<OutputTarget>(new OutputTarget({}, standardOutput, nullptr, false));

    const QString quoted = Messages::tr("cannot write '%1': ").arg(name);
    const QByteArray path = QFile::encodeName(name);
    struct stat info {};
    // A name that stat cannot read, a new one included, goes on to QSaveFile, whose open reports
    // what is wrong.
    if (::stat(path.constData(), &info) == 0) {
        if (const auto refused = RefusedKind(info.st_mode)) return quoted + *refused;
        if (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode)) {
            int fd;
            do {
                // O_NOCTTY keeps a terminal named as output from becoming the controlling
                // terminal.
                fd = ::open(path.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
            } while (fd < 0 && errno == EINTR);
            if (fd < 0) return quoted + SystemWords(errno);
            return std::unique_ptr<OutputTarget>(new OutputTarget(name, fd, nullptr, true));
        }
    }
    auto file = std::make_unique<QSaveFile>(name);
    // Written around Qt's buffer, straight to the temporary file, so that every failure is seen
    // with its error number.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return quoted + file->errorString();
    // The descriptor still belongs to the QSaveFile, hence ownsFd is false.
    const int fd = file->handle();
    return std::unique_ptr<OutputTarget>(new OutputTarget(name, fd, std::move(file), false));
}

OutputTarget::OutputTarget(QString shownName, int fd, std::unique_ptr<QSaveFile> file, bool ownsFd)
    : shownName_(std::move(shownName)),
      fd_(fd),
      ownsFd_(ownsFd),
      file_(std::move(file)),
      output_(std::make_unique<CheckedOutput>(fd)) {}

OutputTarget::~OutputTarget() {
    // An uncommitted QSaveFile removes its temporary file; the old file stays as it was.
    if (file_) file_->cancelWriting();
    if (ownsFd_) ::close(fd_);
}

QString OutputTarget::Message(const QString& why) const {
    if (shownName_.isEmpty()) return Messages::tr("cannot write to standard output: %1").arg(why);
    return Messages::tr("cannot write '%1': %2").arg(shownName_, why);
}

std::optional<QString> OutputTarget::Finish() {
    if (const auto& why = output_->failure()) return Message(*why);
    if (!file_) {
        if (ownsFd_) {
            const int fd = fd_;
            // Cleared before the close, so that the destructor cannot close the same number a
            // second time, even when this close fails.
            ownsFd_ = false;
            if (::close(fd) != 0 && errno != EINTR) return Message(SystemWords(errno));
        }
        return std::nullopt;
    }
    // Flushed before the commit renames the file into place; EINVAL means the descriptor does not
    // support syncing and is let pass.
    if (::fsync(fd_) != 0 && errno != EINVAL) return Message(SystemWords(errno));
    if (!file_->commit()) return Message(file_->errorString());
    // Leaves the destructor nothing to cancel.
    file_.reset();
    return std::nullopt;
}

}  // namespace qw::cli
