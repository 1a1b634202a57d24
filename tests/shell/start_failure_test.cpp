// The box shown when the program cannot start in its own folder: the folder's path comes from
// the environment and is shown exactly as it is spelt, markup included.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>

#include "shell/start_options.h"

namespace qw::test {
namespace {

TEST(StartFailureBoxTest, AFolderNamedWithMarkupIsShownAsItIsSpelt) {
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    // A file where the folder's parent should be, so the folder cannot be made.
    const QString blocker = QDir(work.path()).filePath(QStringLiteral("a<i>b&amp;c"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString previous = QDir::currentPath();

    const Result entered = EnterFolder(blocker + QStringLiteral("/quirkwall"));
    ASSERT_FALSE(entered);
    EXPECT_EQ(QDir::currentPath(), previous);

    std::unique_ptr<QMessageBox> box = MakeStartFailureBox(entered);
    box->show();
    const QString shown = QString::fromStdString(entered.text());
    ASSERT_TRUE(shown.contains(QStringLiteral("a<i>b&amp;c")));
    QLabel* message = nullptr;
    for (QLabel* label : box->findChildren<QLabel*>())
        if (label->text() == shown) message = label;
    ASSERT_NE(message, nullptr);

    // The label shows the text as it is spelt: Qt would take "<i>" for markup and render it.
    EXPECT_EQ(message->textFormat(), Qt::PlainText);
    EXPECT_TRUE(Qt::mightBeRichText(shown));
}

}  // namespace
}  // namespace qw::test
