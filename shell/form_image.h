// The client area of the main window with its persistent drawing image: what is drawn on the
// window itself (the bevel frames of the toolbar) is kept in the image and repainted from it.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace qw {

class FormImage : public QWidget {
    Q_OBJECT
  public:
    explicit FormImage(QWidget* parent = nullptr);

    // A one-pixel line between two points given in twips, both ends included.
    void DrawLine(int x1, int y1, int x2, int y2, QColor colour);
    const QImage& image() const { return image_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Grows the image to cover `size`, keeping what is drawn; it never shrinks, so a window
    // made smaller and larger again still shows its drawings.
    void Cover(QSize size);

    QImage image_;
};

}  // namespace qw
