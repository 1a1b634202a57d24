// ExitProgram: the exit-time file and the end of the program, from every source.
#include <QFile>

#include "tests/shell/shell_fixture.h"

namespace qw::test {
namespace {

// Ends the program from the menu, the toolbar or the close box and compares qw35.ini before and
// after. The file is rewritten when it already exists with its six lines; a missing file is not
// created and a shorter one keeps its bytes. Tests must write the file before they trigger the
// exit, and end_ counts how often the program ended.
class ExitTest : public ShellTest {};

// A file that can't be opened reads as empty, so this can't tell a missing file from an empty one.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opened without text translation, so the \r\n pairs reach the disk as given. The file closes on
// return, before the exit reads it.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class ExitSources : public ShellTest, public ::testing::WithParamInterface<Origin> {
  protected:
    // Closing the window bypasses Pick, so the close box needs its own branch.
    void Exit() {
        if (GetParam() == Origin::CloseBox)
            W().close();
        else
            Pick(Command::Exit, GetParam());
    }
};

TEST_P(ExitSources, WithoutTheFileEndsAtOnceAndCreatesNothing) {
    Exit();
    EXPECT_EQ(end_.count, 1);
    EXPECT_TRUE(shell_->commands().ended());
    EXPECT_FALSE(QFile::exists(QStringLiteral("qw35.ini")));
    // No command is handled once the program has ended.
    log_.clear();
    Pick(Command::Build, Origin::Menu);
    Pick(Command::Build, Origin::Toolbar);
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(end_.count, 1);
}

TEST_P(ExitSources, RewritesASixLineFileWithTheCurrentGeometry) {
    WriteAll(QStringLiteral("qw35.ini"),
             "Some older header\r\nKept settings line\r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n");
    // At 15 twips per pixel, 40 and 50 become 600 and 750, and 700 by 480 becomes 10500 by 7200.
    W().move(40, 50);
    W().resize(700, 480);
    Exit();
    EXPECT_EQ(end_.count, 1);
    // Height, width, left, top in twips (15 per pixel).
    EXPECT_EQ(ReadAll(QStringLiteral("qw35.ini")),
              QByteArray("Gridlarken 2_2 ini file\r\nKept settings line\r\n 7200 \r\n 10500 \r\n"
                         " 600 \r\n 750 \r\n"));
    EXPECT_EQ(S().windowPlace.windowLeft, 600);
    EXPECT_EQ(S().windowPlace.windowTop, 750);
    EXPECT_EQ(S().settingsText, "Kept settings line");
}

// Each case is named by the object name of its control.
std::string ControlName(const testing::TestParamInfo<Origin>& info) {
    return testing::PrintToString(Way{Command::Exit, info.param});
}

INSTANTIATE_TEST_SUITE_P(ExitQuitAndCloseBox, ExitSources,
                         ::testing::Values(Origin::Menu, Origin::Toolbar, Origin::CloseBox),
                         ControlName);

TEST_F(ExitTest, ShortExitTimeFileIsLeftAsItWas) {
    const QByteArray old("only\r\ntwo lines\r\n");
    WriteAll(QStringLiteral("qw35.ini"), old);
    Pick(Command::Exit, Origin::Menu);
    EXPECT_EQ(end_.count, 1);
    EXPECT_EQ(ReadAll(QStringLiteral("qw35.ini")), old);
}

TEST_F(ExitTest, WindowFarOffTheRangeIsStoredAtTheEndsOfTheSixteenBitRange) {
    WriteAll(QStringLiteral("qw35.ini"), "a\r\nb\r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n");
    // The stored place must be clamped, not wrapped: cut to sixteen bits, -45000 would turn into
    // 20536 and 37500 into -28036.
    W().move(-3000, 2500);  // -45000 and 37500 twips
    Pick(Command::Exit, Origin::Menu);
    EXPECT_EQ(S().windowPlace.windowLeft, -32768);
    EXPECT_EQ(S().windowPlace.windowTop, 32767);
}

}  // namespace
}  // namespace qw::test
