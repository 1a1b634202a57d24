// The program's own windows and picture boxes as assistive tools see them: a window made from a
// plain widget is a dialog or a window rather than a nameless filler, and the boxes that only
// show a picture (the maze canvas, the splash logos) are images, named where they are made.
#pragma once

#include <QMetaObject>

namespace qw {

// Registers their accessible interfaces; once per process, on the first call. Called by the
// constructors of the windows and boxes concerned, before anything asks for their interface.
void InstallWindowAccessibility();

// The widgets of class `kind` (that class itself, not those derived from it) only show a
// picture: they are images. Installs the interfaces above as well; called by the constructors of
// the picture boxes.
void InstallPictureAccessibility(const QMetaObject& kind);

}  // namespace qw
