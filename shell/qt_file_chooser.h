// The file dialog behind CmDialog1: a file-open dialog in which a new name may be typed.
#pragma once

#include <QString>
#include <QWidget>

#include "render/picture_saving.h"

namespace qw {

class QtFileChooser : public FileChooser {
  public:
    explicit QtFileChooser(QWidget* owner = nullptr) : owner_(owner) {}

    std::optional<std::string> Choose(const std::string& filter, int filterIndex,
                                      const std::string& initialName) override;

    // The folder the dialog shows first; empty for the folder the program runs in. A name
    // chosen before, with its folder, takes the dialog there instead.
    void setStartFolder(const QString& folder) { startFolder_ = folder; }

  private:
    QWidget* owner_ = nullptr;
    QString startFolder_;
};

}  // namespace qw
