// ShowHelp: starts the help viewer on the help file, without waiting for it and without a shell.
// Every call starts a new viewer. When the viewer cannot be started a message box says so.
#pragma once

#include <QString>

#include "platform/alerts.h"

namespace qw {

inline constexpr const char* kHelpFileName = "qwhlp4.hlp";
inline constexpr const char* kHelpViewerName = "quirkwall-help";
inline constexpr const char* kHelpFailureTitle = "Help";

// The help viewer beside the running program.
QString HelpViewerPath();
// The help file to show: the shipped file "qwhlp4.hlp".
QString HelpFilePath();

// Starts `viewer` with `helpFile` as its one argument; true when it was started.
bool StartHelpViewer(const QString& viewer, const QString& helpFile);

// The text of the message box when `viewer` could not be started.
QString HelpViewerFailureText(const QString& viewer);

// The Help command.
void ShowHelp(Alerts& alerts, const QString& viewer = HelpViewerPath(),
              const QString& helpFile = HelpFilePath());

}  // namespace qw
