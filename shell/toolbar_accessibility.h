// The toolbar as assistive tools see it: each picture button is a push button named by its
// caption, with a press action that goes down the same path as a click.
#pragma once

namespace qw {

// Registers the picture buttons' accessible interface; once per process, on the first call.
void InstallToolbarAccessibility();

}  // namespace qw
