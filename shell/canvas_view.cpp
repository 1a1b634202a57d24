#include "shell/canvas_view.h"

#include <QPaintEvent>
#include <QPainter>

#include "render/canvas_surface.h"
#include "widgets/widget_parts.h"
#include "widgets/window_accessibility.h"

namespace qw {

CanvasView::CanvasView(const CanvasSurface& canvas, QWidget* parent)
    : QFrame(parent), canvas_(canvas) {
    InstallPictureAccessibility(staticMetaObject);
    setObjectName(QStringLiteral("Picture1"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    // A picture without text of its own: named for assistive tools by what it shows.
    setAccessibleName(QStringLiteral("Maze"));
    // The image and the border cover the whole box.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A maze is drawn in a few dozen chunks with pauses between them; repainting the box after
    // every chunk would cost more than the drawing, so the repaints are paced to the screen.
    refresh_.setSingleShot(true);
    refresh_.setInterval(kRefreshMilliseconds);
    connect(&refresh_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void CanvasView::CanvasChanged() {
    if (!refresh_.isActive()) refresh_.start();
}

void CanvasView::paintEvent(QPaintEvent* event) {
    {
        QPainter p(this);
        const QRect inside = contentsRect();
        p.setClipRect(inside.intersected(event->rect()));
        p.fillRect(inside, Qt::white);
        p.drawImage(inside.topLeft(), canvas_.image());
    }
    QFrame::paintEvent(event);
}

}  // namespace qw
