// A file system of a few pages mounted on a folder for the length of a test, to show what a full
// disk does to a write: short writes, then "No space left on device". Mounting needs root; as
// an ordinary user the disk says why it is not there, for the test to skip with.
#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace qw::test {

class SmallDisk {
  public:
    static constexpr int kDefaultKib = 64;

    explicit SmallDisk(const QString& folder, int kib = kDefaultKib) : folder_(folder) {
        if (::geteuid() != 0) {
            why_ = "a full disk is a tmpfs of " + std::to_string(kib) +
                   " KiB, and mounting it needs root";
            return;
        }
        QDir().mkpath(folder);
        const std::string options = "size=" + std::to_string(kib) + "k";
        if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    options.c_str()) != 0) {
            why_ = std::string("a tmpfs could not be mounted here: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }
    QString Path(const QString& name) const { return QDir(folder_).filePath(name); }

    // Fills the disk with the file kFiller until no byte more fits, then gives back `leaveFree`
    // bytes (whole pages) of it. False when the filler could not be written.
    static constexpr char kFiller[] = "filler";
    bool Fill(long leaveFree = 0) {
        const QByteArray path = QFile::encodeName(Path(kFiller));
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) return false;
        const std::vector<char> page(4096, 'f');
        long size = 0;
        while (true) {
            const ssize_t n = ::write(fd, page.data(), page.size());
            if (n <= 0) break;
            size += n;
        }
        const bool full = errno == ENOSPC;
        const bool ok = full && ::ftruncate(fd, std::max(0L, size - leaveFree)) == 0;
        ::close(fd);
        return ok;
    }

  private:
    QString folder_;
    bool mounted_ = false;
    std::string why_;
};

}  // namespace qw::test
