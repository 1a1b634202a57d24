// FAB, the About box: the product's name and rights notice, the fixed report on the computer
// (owner, organisation, system, version, build, processors) read once when the box loads, and
// the memory figures that the timer FSR_Check refreshes once a second while the box is open.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>

#include "info/about_report.h"
#include "info/system_info.h"

namespace qw {

inline constexpr int kFsrCheckMilliseconds = 1000;

class AboutBox : public QWidget {
    Q_OBJECT
  public:
    // Builds the box and runs its Form_Load; `playClick` is the click of the OK button. The box
    // deletes itself when closed.
    AboutBox(SystemReports& reports, std::function<void()> playClick, QWidget* owner = nullptr);

    // The member `index` (2 to 19) of the OptLabel row array, else null.
    QLabel* row(int index) const;
    QLabel* label(int number) const;  // Label1 to Label3
    QPushButton* okButton() const { return ok_; }
    const QTimer& fsrCheck() const { return fsrCheck_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void FormLoad();
    void FsrCheckTimer();
    void SetRows(const RowTexts& rows);

    SystemReports& reports_;
    std::function<void()> playClick_;
    std::map<int, QLabel*> rows_;
    std::map<int, QLabel*> labels_;
    QPushButton* ok_ = nullptr;
    QTimer fsrCheck_;
};

}  // namespace qw
