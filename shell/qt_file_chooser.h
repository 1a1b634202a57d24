// The file dialog behind CmDialog1: a file-open dialog in which a new name may be typed.
#pragma once

#include <QWidget>

#include "render/picture_saving.h"

namespace qw {

class QtFileChooser : public FileChooser {
  public:
    explicit QtFileChooser(QWidget* owner = nullptr) : owner_(owner) {}

    std::optional<std::string> Choose(const std::string& filter, int filterIndex,
                                      const std::string& initialName) override;

  private:
    QWidget* owner_ = nullptr;
};

}  // namespace qw
