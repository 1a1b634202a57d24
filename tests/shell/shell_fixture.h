// A running shell for widget tests: the real windows, the real message box and file dialog,
// with the beep, the click sound and the end of the program observed, in a temporary working
// directory.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "settings/settings_file.h"
#include "shell/application.h"
#include "shell/commands.h"
#include "tests/support/effects_recorder.h"

namespace qw::test {

// One way of giving a command; shown by the object name of its control.
struct Way {
    Command command;
    Origin origin;
    friend std::ostream& operator<<(std::ostream& os, const Way& w) {
        const CommandRow* row = FindCommand(w.command, w.origin);
        return os << (row ? row->objectName : "(no such control)");
    }
};

// Everything the user would notice, in order: "click click1.wav", "beep", "box Error: <text>".
using EventLog = std::vector<std::string>;

class LoggingSound : public SoundPlayer {
  public:
    explicit LoggingSound(EventLog& log) : log_(log) {}
    void PlayInBackground(const std::string& fileName) override {
        log_.push_back("click " + fileName);
        if (onPlay) onPlay();
    }
    void PlayToEnd(const std::string& fileName) override { log_.push_back("play " + fileName); }
    std::function<void()> onPlay;

  private:
    EventLog& log_;
};

class CountingEnd : public ProgramEnd {
  public:
    void EndNow() override { ++count; }
    int count = 0;
};

// Answers every modal window that opens: a message box is logged, shown to `onMessageBox` and
// closed with OK; a file dialog is handed to `onFileDialog`, any other dialog to `onDialog`
// (either rejected when none is set).
class ModalAnswerer : public QObject {
  public:
    explicit ModalAnswerer(EventLog& log) : log_(log) {
        timer_.setInterval(2);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
        timer_.start();
    }
    std::function<void(QFileDialog&)> onFileDialog;
    std::function<void(QMessageBox&)> onMessageBox;
    std::function<void(QDialog&)> onDialog;
    int warningIcons = 0;

  private:
    void Answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            log_.push_back("box " + box->windowTitle().toStdString() + ": " +
                           box->text().toStdString());
            if (box->icon() == QMessageBox::Warning) ++warningIcons;
            if (onMessageBox) onMessageBox(*box);
            box->button(QMessageBox::Ok)->click();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            if (onFileDialog)
                onFileDialog(*dialog);
            else
                dialog->reject();
        } else if (auto* other = qobject_cast<QDialog*>(modal)) {
            if (onDialog)
                onDialog(*other);
            else
                other->reject();
        }
    }
    EventLog& log_;
    QTimer timer_;
};

class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(work_.isValid());
        previousDir_ = QDir::currentPath();
        QDir::setCurrent(work_.path());
        clock_.step = 7;
        printer_ = MakePrinter();
        WriteSettingsFile(StartingSettingsFile());
        answerer_ = std::make_unique<ModalAnswerer>(log_);
        shell_ = std::make_unique<Shell>(Parts());
        shell_->Start();
        // Past the splash, as the system closing it leaves the program: no click sound. The log
        // starts with the main window open (the start-up sound is the splash tests' concern).
        ASSERT_NE(shell_->splash(), nullptr);
        shell_->splash()->close();
        log_.clear();
    }

    // The settings file the program starts with: by default the one nobody has changed, read
    // without a word.
    virtual std::string StartingSettingsFile() const { return kDefaultSettingsFile; }

    // What the shell is built with: the fixture's recorders, its printer and its clock.
    ShellParts Parts() {
        ShellParts parts;
        parts.alerts = &alerts_;
        parts.sound = &sound_;
        parts.end = &end_;
        parts.printer = printer_.get();
        parts.clock = &clock_;
        return parts;
    }

    // The printer the shell prints on; a PDF file in the working directory unless a test says
    // otherwise.
    virtual std::unique_ptr<PrinterPort> MakePrinter() {
        return std::make_unique<PdfFilePort>(Path("printed.pdf"));
    }

    void TearDown() override {
        answerer_.reset();
        shell_.reset();
        QDir::setCurrent(previousDir_);
    }

    static constexpr char kDefaultSettingsFile[] =
        "Quirkwall 4_0 ini file\r\nQuirkwall maze generator\r\n 6645 \r\n 9575 \r\n 30 \r\n 30 \r\n"
        " 1 \r\n";

    void WriteSettingsFile(const std::string& bytes) {
        QFile file(QString::fromStdString(Path(kSettingsFileName)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
                  static_cast<qint64>(bytes.size()));
    }

    std::string Path(const std::string& name) const {
        return QDir(work_.path()).filePath(QString::fromStdString(name)).toStdString();
    }

    ProgramState& S() { return shell_->state(); }
    MainWindow& W() { return shell_->mainWindow(); }

    // A menu item or a toolbar button, picked as a user would: the menu action triggered, the
    // button clicked with the mouse.
    void Pick(Command command, Origin origin) {
        if (origin == Origin::Toolbar) {
            ImageButton* button = W().button(command);
            ASSERT_NE(button, nullptr) << Way{command, origin};
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(16, 16));
            return;
        }
        QAction* item = W().menuItem(command);
        ASSERT_NE(item, nullptr) << Way{command, origin};
        item->trigger();
    }
    void Pick(Way way) { Pick(way.command, way.origin); }

    // Handles the events given so far, then more until no command runs or waits, for a few
    // seconds at most; false if one still does.
    bool CommandsEnded() {
        QCoreApplication::processEvents();
        const BusyGuard& guard = shell_->commands().busyGuard();
        return QTest::qWaitFor([&] { return !guard.busy() && guard.pending() == 0; },
                               kCommandsEndWaitMs);
    }
    static constexpr int kCommandsEndWaitMs = 10000;

    // The log of a mouse click on the command's toolbar button, for comparison with other ways of
    // pressing it.
    EventLog ClickedLog(Command command) {
        log_.clear();
        Pick(command, Origin::Toolbar);
        EventLog clicked = log_;
        log_.clear();
        return clicked;
    }

    DimensionsDialog* OpenDimensions() {
        Pick(Command::Initialize, Origin::Menu);
        return shell_->dimensionsDialog();
    }

    // Maze > Initialize, the scroll bars at width x height, Done.
    void Initialize(int width, int height) {
        DimensionsDialog* dialog = OpenDimensions();
        ASSERT_NE(dialog, nullptr);
        dialog->widthBar()->setValue(width);
        dialog->heightBar()->setValue(height);
        QTest::mouseClick(dialog->doneButton(), Qt::LeftButton);
    }

    void InitializeAndBuild(int width, int height) {
        Initialize(width, height);
        Pick(Command::Build, Origin::Menu);
        ASSERT_EQ(S().isBuilt, 1);
    }

    QImage Canvas() { return shell_->canvas().image().copy(); }

    QTemporaryDir work_;
    QString previousDir_;
    EventLog log_;
    QtAlerts alerts_{[this] { log_.push_back("beep"); }};
    LoggingSound sound_{log_};
    CountingEnd end_;
    FixedClock clock_;
    std::unique_ptr<PrinterPort> printer_;
    std::unique_ptr<Shell> shell_;
    std::unique_ptr<ModalAnswerer> answerer_;
};

// Counts the black pixels of an image.
inline int BlackPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == 0;
    return n;
}

}  // namespace qw::test
