// The windows of the Help menu as the main window opens them: the About box and the ordering
// window modeless, one of each, brought to the front when shown again; the contact window
// modal; and the help viewer, a new one for every call.
#pragma once

#include <QPointer>
#include <QString>
#include <functional>

#include "info/about_box.h"
#include "info/contact_and_ordering_windows.h"
#include "info/system_info.h"
#include "platform/alerts.h"
#include "widgets/help_menu_windows.h"

namespace qw {

struct InformationParts {
    SystemReports& reports;
    Alerts& alerts;
    std::function<void()> playClick;  // the click of the windows' buttons
    QWidget* owner = nullptr;         // the main window
};

class InformationWindows : public HelpMenuWindows {
  public:
    explicit InformationWindows(InformationParts parts) : p_(std::move(parts)) {}

    void ShowAbout() override;
    void ShowOrdering() override;
    // Returns when the contact window has been closed.
    void ShowContact() override;
    void ShowHelp() override;

    // The open windows, else null.
    AboutBox* aboutBox() const { return about_.data(); }
    OrderingWindow* orderingWindow() const { return ordering_.data(); }

    // The help viewer and the help file ShowHelp starts, by default the viewer beside the
    // program and the shipped help file.
    void setHelpViewer(QString viewer) { viewer_ = std::move(viewer); }
    void setHelpFile(QString file) { helpFile_ = std::move(file); }

  private:
    InformationParts p_;
    QPointer<AboutBox> about_;
    QPointer<OrderingWindow> ordering_;
    QString viewer_;
    QString helpFile_;
};

}  // namespace qw
