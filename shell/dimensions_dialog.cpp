#include "shell/dimensions_dialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "engine/maze_grid.h"
#include "settings/sound.h"

#include "shell/layout.h"
#include "shell/window_hints.h"
#include "widgets/fonts.h"
#include "widgets/twips.h"
#include "widgets/widget_parts.h"
#include "widgets/window_accessibility.h"

namespace qw {

DimensionsDialog::DimensionsDialog(ProgramState& state, SoundPlayer& sound, QWidget* owner)
    // Fixed border and a title bar without a close box: Done and Cancel are the only ways out.
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      state_(state),
      sound_(sound) {
    InstallWindowAccessibility();
    setObjectName(QStringLiteral("Form3"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Maze Dimensions"));
    setFont(WindowFont());
    const DimensionsLayout& at = kDimensionsLayout;
    const QRect place = TwipsRect(at.window);
    setFixedSize(place.size());
    move(place.topLeft());

    QGroupBox* frame1 =
        MakeFrame(this, "Frame1", QStringLiteral("Width"), TwipsRect(at.widthFrame));
    width_ = MakeBar(frame1, "hsbwidth");
    QGroupBox* frame2 =
        MakeFrame(this, "Frame2", QStringLiteral("Height"), TwipsRect(at.heightFrame));
    height_ = MakeBar(frame2, "hsbheight");
    QGroupBox* frame3 =
        MakeFrame(this, "Frame3", QStringLiteral("Current Dimensions"), TwipsRect(at.currentFrame));
    widthLabel_ = MakeLabel(frame3, "Label2", QString(), TwipsRect(at.widthLabel));
    heightLabel_ = MakeLabel(frame3, "Label1", QString(), TwipsRect(at.heightLabel));

    done_ = MakeButton(this, "Command1", QStringLiteral("&Done"), TwipsRect(at.doneButton));
    cancel_ = MakeButton(this, "Command2", QStringLiteral("&Cancel"), TwipsRect(at.cancelButton));

    setTabOrder(done_, cancel_);
    setTabOrder(cancel_, width_);
    setTabOrder(width_, height_);

    connect(width_, &QScrollBar::valueChanged, this, &DimensionsDialog::WidthChanged);
    connect(height_, &QScrollBar::valueChanged, this, &DimensionsDialog::HeightChanged);
    connect(done_, &QPushButton::clicked, this, [this] {
        PlayClick(state_.soundOn, sound_);
        emit doneClicked();
    });
    connect(cancel_, &QPushButton::clicked, this, [this] {
        PlayClick(state_.soundOn, sound_);
        close();
    });

    // The load sequence: the current size fields onto the bars (a differing value runs the
    // change handler), then both labels.
    height_->setValue(state_.mazeHeight);
    width_->setValue(state_.mazeWidth);
    widthLabel_->setText(QStringLiteral("Width:  ") + QString::number(state_.mazeWidth));
    heightLabel_->setText(QStringLiteral("Height:  ") + QString::number(state_.mazeHeight));

    done_->setFocus();
}

void DimensionsDialog::showEvent(QShowEvent* event) {
    // No control box: Done and Cancel are the ways out. A window manager that closes the
    // dialog anyway closes it as Cancel does, without a click: the bars' values stay in the
    // size fields.
    AskForNoCloseBox(*this);
    QWidget::showEvent(event);
}

QScrollBar* DimensionsDialog::MakeBar(QGroupBox* frame, const char* name) {
    auto* bar = new QScrollBar(Qt::Horizontal, frame);
    bar->setObjectName(QString::fromLatin1(name));
    // Named for assistive tools by the caption of its frame.
    bar->setAccessibleName(frame->title());
    bar->setGeometry(TwipsRect(kDimensionsLayout.bar));
    bar->setRange(kSmallestMazeSide, kLargestMazeSide);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setValue(kSmallestMazeSide);
    // A change is reported when the value changes, but not while the thumb is dragged: then
    // once, when it is released.
    bar->setTracking(false);
    bar->setFocusPolicy(Qt::StrongFocus);
    // The right arrow key raises the value, the left one lowers it, as the arrow buttons do.
    bar->setInvertedControls(false);
    return bar;
}

void DimensionsDialog::WidthChanged(int value) {
    widthLabel_->setText(QStringLiteral("Width:  ") + QString::number(value));
    state_.mazeWidth = static_cast<i16>(value);
}

void DimensionsDialog::HeightChanged(int value) {
    heightLabel_->setText(QStringLiteral("Height:  ") + QString::number(value));
    state_.mazeHeight = static_cast<i16>(value);
}

}  // namespace qw
