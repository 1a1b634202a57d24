// Running quirkwall-make in a temporary folder and handing what it wrote to the real readers.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <vector>

#include "cli/maze_sheet.h"
#include "engine/units.h"
#include "tests/cli/maze_readback.h"

namespace qw::test {

inline QString MakeProgram() { return QStringLiteral(QW_MAKE_PATH); }

class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    RunResult Make(const QStringList& arguments,
                   const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
        return RunProgram(MakeProgram(), arguments, dir_.path(), env);
    }
    QString Path(const QString& name) const { return dir_.filePath(name); }
    QStringList Files() const {
        return QDir(dir_.path())
            .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
    QByteArray Bytes(const QString& name) const {
        QFile f(Path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
};

// The pages of a PDF rendered by pdftoppm at `dpi`, without smoothing so that lines stay black
// unless `smooth`.
inline std::vector<QImage> RenderPdf(const QString& pdf, int dpi, bool smooth = false) {
    QTemporaryDir out;
    QProcess p;
    const QString aa = smooth ? "yes" : "no";
    p.start("pdftoppm", {"-q", "-r", QString::number(dpi), "-aa", aa, "-aaVector", aa, "-png", pdf,
                         out.filePath("page")});
    std::vector<QImage> pages;
    if (!p.waitForFinished(120000) || p.exitCode() != 0) return pages;
    for (const QString& name : QDir(out.path()).entryList({"page*.png"}, QDir::Files, QDir::Name))
        pages.push_back(QImage(out.filePath(name)));
    return pages;
}

// The part of a page rendered at `dpi` where place `place` of its plan lies, with a few pixels
// round it.
inline QImage PlaceOnPage(const QImage& page, const QRectF& place, int dpi) {
    const double margin = cli::kPageMarginMm / 25.4 * dpi;
    const double scale = static_cast<double>(dpi) / kTwipsPerInch;
    const QRect r(static_cast<int>(margin + place.left() * scale) - 2,
                  static_cast<int>(margin + place.top() * scale) - 2,
                  static_cast<int>(place.width() * scale) + 4,
                  static_cast<int>(place.height() * scale) + 4);
    return page.copy(r);
}

// The text pdftotext reads from each page of a PDF.
inline QStringList PdfPageTexts(const QString& pdf) {
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split('\f');
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// What pdfinfo says under `field` ("Pages", "Page size"), trimmed.
inline QString PdfInfo(const QString& pdf, const QString& field) {
    QProcess p;
    p.start("pdfinfo", {pdf});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (line.startsWith(field + ':')) return line.mid(field.size() + 1).trimmed();
    return {};
}

// An SVG rendered by rsvg-convert on white, `width` pixels wide when given.
inline QImage RenderSvg(const QString& svg, int width = 0) {
    QTemporaryDir out;
    QProcess p;
    QStringList arguments{"-b", "white", "-o", out.filePath("svg.png"), svg};
    if (width > 0) arguments << "-w" << QString::number(width);
    p.start("rsvg-convert", arguments);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return QImage(out.filePath("svg.png"));
}

// ImageMagick's "format width height" of a picture file.
inline QString Identify(const QString& file) {
    QProcess p;
    p.start("identify", {"-format", "%m %w %h", file});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The words tesseract reads in `part`, enlarged `times`, without blanks.
inline QString ReadWords(const QImage& part, int times, const QString& png) {
    if (!part.scaled(part.size() * times, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
             .save(png))
        return {};
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // One thread a picture: it starts one for each processor otherwise.
    env.insert("OMP_THREAD_LIMIT", "1");
    const RunResult r = RunProgram("tesseract", {png, "-", "--psm", "7"}, {}, env);
    return r.status == 0 ? QString::fromUtf8(r.out).remove(QRegularExpression("\\s")) : QString();
}

}  // namespace qw::test
