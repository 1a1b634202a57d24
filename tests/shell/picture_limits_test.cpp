// The picture boxes read a logo only as a regular file of a picture's size: a sparse file of
// 2 GB named like a logo, a FIFO and a link to /dev/zero in its place, and a bitmap a little
// over the limit are all unreadable, at once; the shipped logo is read.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "assets/shipped_files.h"
#include "shell/picture_box.h"

namespace qw {
namespace {

constexpr auto kReadWithin = std::chrono::seconds(10);

TEST(PictureLimitsTest, OnlyASmallRegularFileIsReadAsAPicture) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto path = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    QFile shipped(FindShippedFile(QStringLiteral("qwlogo1.bmp")));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray logo = shipped.readAll();
    ASSERT_GT(logo.size(), 1000);
    auto write = [&](const char* name, qint64 size) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(logo), logo.size());
        if (size > 0) {
            ASSERT_TRUE(file.resize(size));
        }
    };
    write("qwlogo1.bmp", 0);
    write("sparse.bmp", 2'000'000'000);
    // The shipped logo with bytes after it, a little past the limit of a picture file.
    write("large.bmp", 1024 * 1024 + 1);
    ASSERT_EQ(mkfifo(QFile::encodeName(path("fifo.bmp")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path("zero.bmp")));

    PictureBox box(QStringLiteral("Picture1"), PictureBox::Sizing::ToPicture);
    EXPECT_TRUE(box.LoadPicture(path("qwlogo1.bmp")));
    for (const char* name : {"sparse.bmp", "large.bmp", "fifo.bmp", "zero.bmp"}) {
        SCOPED_TRACE(name);
        // A reader stuck on the FIFO is let go after the deadline by a writer that closes.
        std::promise<void> done;
        const std::future<void> finished = done.get_future();
        std::atomic<bool> waited{false};
        std::thread watch([&] {
            if (finished.wait_for(kReadWithin) == std::future_status::ready) return;
            waited = true;
            const int writer =
                open(QFile::encodeName(path(name)).constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) close(writer);
        });
        const bool loaded = box.LoadPicture(path(name));
        done.set_value();
        watch.join();
        EXPECT_FALSE(loaded);
        EXPECT_FALSE(waited) << "still reading after " << kReadWithin.count() << " s";
    }
}

}  // namespace
}  // namespace qw
