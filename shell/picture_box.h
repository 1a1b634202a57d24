// A picture box without border that keeps a persistent drawing image: what is drawn into it or
// loaded into it stays in the image and is repainted from it. An auto-sizing box takes the
// size of the picture loaded into it; a fixed box keeps its size and starts in its background
// colour.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

namespace qw {

class PictureBox : public QWidget {
    Q_OBJECT
  public:
    enum class Sizing { Fixed, ToPicture };

    PictureBox(const QString& name, Sizing sizing, QWidget* parent = nullptr);

    // Loads the bitmap file at `path` as the box's picture. A box that sizes itself to its
    // picture takes the bitmap's size. When the file is missing or not a readable picture, the
    // box is left without a picture (a null image) and false is returned.
    bool LoadPicture(const QString& path);

    // The persistent image, RGB32: draw into it, then call update().
    QImage& image() { return image_; }
    const QImage& image() const { return image_; }
    QColor background() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    Sizing sizing_;
    QImage image_;
};

}  // namespace qw
