// Every word quirkwall-make puts on a page or in a picture, in one place: one line each, in
// English as the translations know it, with a note for the translators. Each is shown in the
// language of the run through PageWord(); a new word is one more line here, and
// `cmake --build build --target update_translations` gives it to each file of cli/translations/.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace qw::cli {

// A page word: its English source and the note that tells translators where it stands.
struct PageText {
    const char* source;
    const char* note;
};

namespace words {

// clang-format off
inline constexpr PageText kMaze = QT_TRANSLATE_NOOP3("PageWords", "Maze", "before a maze's number in its heading, and the title of a picture without --title");
inline constexpr PageText kMazes = QT_TRANSLATE_NOOP3("PageWords", "Mazes", "the title of a document of mazes without --title");
inline constexpr PageText kAnswer = QT_TRANSLATE_NOOP3("PageWords", "answer", "after the maze's number on an answer key's page, as on a worksheet's solution: \"Maze 3, answer\"");
inline constexpr PageText kSeed = QT_TRANSLATE_NOOP3("PageWords", "seed", "before the number that makes the same maze again (--seed): \"seed 41\"");
inline constexpr PageText kSeeds = QT_TRANSLATE_NOOP3("PageWords", "seeds", "before the numbers of the mazes of a page: \"seeds 40-45\"");
inline constexpr PageText kName = QT_TRANSLATE_NOOP3("PageWords", "Name", "before the line for the pupil's name");
inline constexpr PageText kDate = QT_TRANSLATE_NOOP3("PageWords", "Date", "before the line for the date");
inline constexpr PageText kStart = QT_TRANSLATE_NOOP3("PageWords", "Start", "the mark at a maze's entrance");
inline constexpr PageText kFinish = QT_TRANSLATE_NOOP3("PageWords", "Finish", "the mark at a maze's exit");
inline constexpr PageText kMadeFromSeed = QT_TRANSLATE_NOOP3("PageWords", "Made by %1 from seed %2", "the description of a picture: the program and the seed");
// clang-format on

}  // namespace words

// `text` in the language of the run.
inline QString PageWord(const PageText& text) {
    return QCoreApplication::translate("PageWords", text.source, text.note);
}

}  // namespace qw::cli
