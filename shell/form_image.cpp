/*
 * Lines are drawn into an image that grows on demand, and painting copies the exposed part of it
 * over the window colour, so a repaint needs no record of the lines.
 */
#include "shell/form_image.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include "widgets/twips.h"

namespace qw {

FormImage::FormImage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form2Image"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FormImage::Cover(QSize size) {
    const QSize wanted = image_.size().expandedTo(size);
    // The larger of each side wins: a 300x200 image asked for 250x400 becomes 300x400.
    if (wanted == image_.size() || wanted.isEmpty()) return;
    QImage grown(wanted, QImage::Format_RGB32);
    grown.fill(palette().color(QPalette::Window));
    if (!image_.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, image_);
    }
    image_ = std::move(grown);
}

void FormImage::DrawLine(int x1, int y1, int x2, int y2, QColor colour) {
    const QPoint from = TwipsPoint(x1, y1);
    const QPoint to = TwipsPoint(x2, y2);
    // Both ends are drawn, so a line reaching x = 10 needs a width of 11.
    Cover(size().expandedTo(QSize(std::max(from.x(), to.x()) + 1, std::max(from.y(), to.y()) + 1)));
    QPainter p(&image_);
    p.setPen(QPen(colour, 1));
    p.drawLine(from, to);
    update(QRect(from, to).normalized().adjusted(-1, -1, 1, 1));
}

void FormImage::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect area = event->rect();
    // Qt erases nothing under an opaque widget, so what the image does not reach is filled here.
    p.fillRect(area, palette().color(QPalette::Window));
    p.drawImage(area.topLeft(), image_, area);
}

void FormImage::resizeEvent(QResizeEvent* event) {
    Cover(event->size());
    QWidget::resizeEvent(event);
}

}  // namespace qw
