/*
 * Opens each window through one member function; QPointers to the About and ordering windows turn
 * null once those are destroyed, so the next call builds a new one.
 */
#include "info/information_windows.h"

#include "info/help_launcher.h"

namespace qw {

namespace {

void BringToFront(QWidget& window) {
    window.show();
    // A window that is already visible is not lifted by show(), so it is raised explicitly.
    window.raise();
    window.activateWindow();
}

}  // namespace

void InformationWindows::ShowAbout() {
    // The box deletes itself when closed; the next opening loads a new one.
    if (!about_) about_ = new AboutBox(p_.reports, p_.playClick, p_.owner);
    BringToFront(*about_);
}

void InformationWindows::ShowOrdering() {
    if (!ordering_) ordering_ = new OrderingWindow(p_.playClick, p_.owner);
    BringToFront(*ordering_);
}

void InformationWindows::ShowContact() {
    ContactWindow contact(p_.playClick, p_.owner);
    contact.exec();
}

void InformationWindows::ShowHelp() {
    qw::ShowHelp(p_.alerts, viewer_.isEmpty() ? HelpViewerPath() : viewer_,
                 helpFile_.isEmpty() ? HelpFilePath() : helpFile_);
}

}  // namespace qw
