// Documents of QPdfWriter joined into one, read back by qpdf, pdfinfo and pdftoppm.
#include "cli/pdf_join.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <vector>

namespace qw::cli {
namespace {

// A document of one page for each text, each text written large on its page.
QByteArray Document(const QString& title, const QStringList& texts) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        QPainter painter(&writer);
        QFont font = painter.font();
        font.setPixelSize(400);
        painter.setFont(font);
        for (int k = 0; k < texts.size(); ++k) {
            if (k > 0) writer.newPage();
            painter.drawText(QPointF(300, 1200), texts[k]);
            painter.drawRect(QRectF(200, 1500, 400.0 * (k + 1), 300));
        }
    }
    return buffer.data();
}

struct Reading {
    int status = -1;
    QString out;
};

Reading Read(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000)) return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput())};
}

class PdfJoinTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString Save(const QString& name, const QByteArray& bytes) {
        QFile f(dir_.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        return f.fileName();
    }
    // The pages of `pdf`, rendered by pdftoppm.
    std::vector<QImage> Pages(const QString& pdf) {
        const QString prefix = dir_.filePath(QFileInfo(pdf).baseName() + "-page");
        if (Read("pdftoppm", {"-q", "-r", "20", "-png", pdf, prefix}).status != 0) return {};
        std::vector<QImage> pages;
        const QDir dir(dir_.path());
        for (const QString& name :
             dir.entryList({QFileInfo(prefix).fileName() + "*.png"}, QDir::Files, QDir::Name))
            pages.push_back(QImage(dir.filePath(name)));
        return pages;
    }

    QTemporaryDir dir_;
};

// The pages of the documents in their order, each as its own document shows it; a document
// that cannot be read adds nothing and leaves the join as it was.
TEST_F(PdfJoinTest, PagesOfEveryDocumentInOrderAndAnUnreadableOneLeavesNoTrace) {
    const QByteArray first = Document("First", {"A1", "A2"});
    const QByteArray second = Document("Second", {"B1", "B2", "B3"});
    QBuffer joined;
    joined.open(QIODevice::WriteOnly);
    PdfJoin join(joined);
    ASSERT_TRUE(join.Add(first));
    const qint64 written = joined.size();
    EXPECT_FALSE(join.Add("%PDF-1.4\nnot a document"));
    EXPECT_FALSE(join.Add(first.left(first.size() / 2)));
    EXPECT_EQ(joined.size(), written);
    ASSERT_TRUE(join.Add(second));
    ASSERT_TRUE(join.Finish());

    const QString path = Save("joined.pdf", joined.data());
    const Reading check = Read("qpdf", {"--check", path});
    EXPECT_EQ(check.status, 0) << check.out.toStdString();
    const Reading info = Read("pdfinfo", {path});
    EXPECT_TRUE(info.out.contains(QRegularExpression("\nPages: +5\n"))) << info.out.toStdString();
    // The document information is the first document's.
    EXPECT_TRUE(info.out.contains(QRegularExpression("(^|\n)Title: +First\n")))
        << info.out.toStdString();

    std::vector<QImage> alone = Pages(Save("first.pdf", first));
    for (QImage& page : Pages(Save("second.pdf", second))) alone.push_back(page);
    const std::vector<QImage> pages = Pages(path);
    ASSERT_EQ(pages.size(), 5u);
    ASSERT_EQ(alone.size(), 5u);
    for (std::size_t k = 0; k < pages.size(); ++k) EXPECT_TRUE(pages[k] == alone[k]) << k + 1;
    // The pages are not all alike, or the comparison would show nothing.
    EXPECT_FALSE(pages[0] == pages[1]);
    EXPECT_FALSE(pages[0] == pages[2]);
}

TEST_F(PdfJoinTest, NothingAddedIsNoDocument) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    PdfJoin join(out);
    EXPECT_FALSE(join.Add("not a PDF"));
    EXPECT_FALSE(join.Finish());
    EXPECT_EQ(out.size(), 0);
}

}  // namespace
}  // namespace qw::cli
