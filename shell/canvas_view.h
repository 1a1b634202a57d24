// Picture1, the maze canvas of the main window: a bordered box that shows the persistent image
// of the canvas surface and repaints from it.
#pragma once

#include <QFrame>
#include <QTimer>

namespace qw {

class CanvasSurface;

class CanvasView : public QFrame {
    Q_OBJECT
  public:
    CanvasView(const CanvasSurface& canvas, QWidget* parent = nullptr);

    // The canvas image has changed: the box repaints within one refresh interval.
    void CanvasChanged();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const CanvasSurface& canvas_;
    QTimer refresh_;
};

}  // namespace qw
