// Small parts that every window of the program builds from.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>

namespace qw {

// The repaint pace of text and pictures that change faster than a screen can show: at most one
// update per display frame.
inline constexpr int kRefreshMilliseconds = 16;

// A label that shows its text as plain text, in the labels' font, at `place`.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect place);

// A frame with a caption, in the window's font, at `place`.
QGroupBox* MakeFrame(QWidget* parent, const char* name, const QString& caption, QRect place);

// A command button in the buttons' font at `place`. It is neither the default nor the cancel
// button of its dialog: the keyboard presses it only where it has the focus.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect place);

// Puts `text` on a one-line label in `font`, made just small enough to fit the label's width
// where the stand-in face is wider than the design face. A text too long even for the smallest
// face ends in an ellipsis; the label's tool tip and accessible name then hold it whole.
void SetFittedText(QLabel& label, const QString& text, const QFont& font);

}  // namespace qw
