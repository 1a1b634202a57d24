#include "canvas_view.h"

#include <QPaintEvent>
#include <QPainter>

#include "canvas_surface.h"

namespace qw {

CanvasView::CanvasView(const CanvasSurface& canvas, QWidget* parent)
    : QFrame(parent), canvas_(canvas) {
    setObjectName(QStringLiteral("Picture1"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
}

void CanvasView::paintEvent(QPaintEvent* event) {
    {
        QPainter p(this);
        const QRect inside = contentsRect();
        p.setClipRect(inside.intersected(event->rect()));
        p.drawImage(inside.topLeft(), canvas_.image());
    }
    QFrame::paintEvent(event);
}

}  // namespace qw
