// quirkwall-make in the pupils' language: the words of its pages read back from the PDF, in the
// language --language names or the user's locale gives.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <vector>

#include "tests/cli/program_support.h"

namespace qw::test {
namespace {

// The words a teacher writes on a maze worksheet in each language, kept apart from the
// translation files so that a wrong or missing translation shows here. `title` is a class's own
// title with the language's letters beyond ASCII, which the PDF's fonts must carry through.
struct WorksheetWords {
    // The value given to --language. The fields are all plain strings filled by position, so an
    // entry in the wrong order still compiles and shows up as a failing test.
    const char* code;
    const char* maze;
    const char* solution;
    // The word that stands directly before the seed's number, as in "Startwert 41".
    const char* seed;
    // The plural, looked for not on the pages but as the PDF's document title when the user gives
    // no title.
    const char* mazes;
    // The labels that --name-line adds for the pupil to fill in, so they are looked for on a sheet
    // made with that option.
    const char* name;
    const char* date;
    // The words for the two ends of the maze.
    const char* start;
    const char* finish;
    const char* title;
};
// The strings are UTF-8 and must go through QString::fromUtf8 before a comparison, as a Latin-1
// reading would break every letter beyond ASCII.
const std::vector<WorksheetWords> kWorksheetWords{
    {"de", "Labyrinth", "Lösung", "Startwert", "Labyrinthe", "Name", "Datum", "Start", "Ziel",
     "Rätsel für die Klasse 3b"},
    {"fr", "Labyrinthe", "Solution", "graine", "Labyrinthes", "Nom", "Date", "Départ", "Arrivée",
     "Exercice de l'élève, CE2"},
    {"es", "Laberinto", "Solución", "semilla", "Laberintos", "Nombre", "Fecha", "Inicio", "Fin",
     "Ejercicio de la niña"},
    {"it", "Labirinto", "Soluzione", "seme", "Labirinti", "Nome", "Data", "Partenza", "Arrivo",
     "Attività più facile"},
    {"nl", "Doolhof", "Oplossing", "startgetal", "Doolhoven", "Naam", "Datum", "Start", "Finish",
     "Oefening één"},
    {"pt", "Labirinto", "Solução", "semente", "Labirintos", "Nome", "Data", "Início", "Fim",
     "Exercício da lição"},
    {"pl", "Labirynt", "Rozwiązanie", "ziarno", "Labirynty", "Imię i nazwisko", "Data", "Start",
     "Meta", "Zażółć gęślą jaźń"},
};

// The English words of the same pages that none of the languages shares, none of which may be
// left on a translated one.
const QStringList kEnglishWords{"Maze", "answer", "seed"};

// The text of a PDF as pdftotext reads it, in UTF-8.
QString PdfText(const QString& pdf) {
    // The last argument sends the text to standard output. A tool that is missing, takes over a
    // minute or reports an error gives an empty string, which callers have to tell from a page
    // without the words.
    QProcess p;
    p.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The environment of a user whose locale is `lang`, with the other locale variables unset.
QProcessEnvironment LocaleEnvironment(const QString& lang) {
    // The rest of the environment is kept, PATH among it, so that only the locale differs from the
    // one the tests run in.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) env.remove(name);
    // With an empty `lang` no locale variable is set at all, and a test can add just those it is
    // about.
    if (!lang.isEmpty()) env.insert("LANG", lang);
    return env;
}

class Languages : public ProgramTest {
  protected:
    // Builds the glibc locale `name` ("fr_FR.UTF-8") into a folder of the test's own, which any
    // user may do, and points LOCPATH of `env` to it; false when the locale sources are missing.
    bool BuildLocale(const QString& name, QProcessEnvironment& env) {
        const QString folder = Path("locales");
        QDir().mkpath(folder);
        QProcess p;
        // For fr_FR.UTF-8 the source is fr_FR, the part before the dot. The slash in the output
        // path makes localedef write a folder there instead of adding to the system's locale
        // archive.
        p.start("localedef", {"-i", name.section('.', 0, 0), "-f", "UTF-8", folder + '/' + name});
        // The exit code is not asked for, since localedef reports mere warnings by a nonzero one
        // though it has written the locale. Whether the folder exists decides.
        if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit) return false;
        if (!QFileInfo(folder + '/' + name).isDir()) return false;
        // Set last, so `env` is unchanged when the locale could not be built.
        env.insert("LOCPATH", folder);
        return true;
    }
};

// Each language makes two PDFs: one with answer, name line and title for the words on the pages,
// and one without a title for the document's own. The C locale leaves --language as the one source
// of the language.
TEST_F(Languages, EveryPageWordOfAWorksheetIsInItsLanguage) {
    for (const WorksheetWords& w : kWorksheetWords) {
        SCOPED_TRACE(w.code);
        const RunResult made =
            Make({"--language", w.code, "--size", "8x8", "--seed", "41", "--answer-key",
                  "--name-line", "--title", QString::fromUtf8(w.title), "-o", "sheet.pdf"},
                 LocaleEnvironment("C"));
        ASSERT_EQ(made.status, 0) << made.err.constData();
        const QString text = PdfText(Path("sheet.pdf"));
        // Without this, text that could not be read would pass the search for leftover English
        // words further down.
        ASSERT_FALSE(text.isEmpty());
        // Case is ignored because a page may write a word with a capital that the table has in
        // lower case, such as "graine".
        for (const char* word : {w.maze, w.solution, w.seed, w.name, w.date, w.start, w.finish})
            EXPECT_TRUE(text.contains(QString::fromUtf8(word), Qt::CaseInsensitive))
                << word << " is not on the pages:\n"
                << text.toStdString();
        // The number and seed stay beside their words, the user's title as it was typed.
        EXPECT_TRUE(text.contains(QString::fromUtf8(w.maze) + " 1", Qt::CaseInsensitive));
        EXPECT_TRUE(text.contains(QString::fromUtf8(w.seed) + " 41", Qt::CaseInsensitive));
        EXPECT_TRUE(text.contains(QString::fromUtf8(w.title))) << text.toStdString();
        for (const QString& english : kEnglishWords)
            EXPECT_FALSE(text.contains(english)) << english.toStdString() << " is left";

        // Without --title the document is named by the plural word alone, for instance
        // "Labyrinthe" in German.
        const RunResult untitled =
            Make({"--language", w.code, "--size", "8x8", "--seed", "41", "-o", "plain.pdf"},
                 LocaleEnvironment("C"));
        ASSERT_EQ(untitled.status, 0) << untitled.err.constData();
        EXPECT_EQ(PdfInfo(Path("plain.pdf"), "Title"), QString::fromUtf8(w.mazes));
    }
}

TEST_F(Languages, WorksheetFollowsTheUsersLocale) {
    QProcessEnvironment env = LocaleEnvironment("fr_FR.UTF-8");
    // A machine without the locale sources skips the test, as the failure would say nothing about
    // the program.
    if (!BuildLocale("fr_FR.UTF-8", env))
        GTEST_SKIP() << "localedef cannot build fr_FR.UTF-8: the locales package is missing";
    const RunResult made = Make(
        {"--size", "8x8", "--seed", "5", "--answer-key", "--title", "CE2", "-o", "fr.pdf"}, env);
    ASSERT_EQ(made.status, 0) << made.err.constData();
    const QString text = PdfText(Path("fr.pdf"));
    // "Labyrinthe 1" and "graine 5" carry their numbers, so the word and the value must stand
    // together on the page.
    for (const char* word : {"Labyrinthe 1", "Solution", "graine 5", "Départ", "Arrivée"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word), Qt::CaseInsensitive))
            << word << " is not on the pages:\n"
            << text.toStdString();
    for (const QString& english : kEnglishWords) EXPECT_FALSE(text.contains(english));
}

// Each case sets a few variables and options and reads the chosen language from the first line of
// the text output, which names the maze and its seed.
TEST_F(Languages, OptionAndLocaleVariablesChooseInTheirOrder) {
    struct Case {
        const char* what;
        // Set on top of an environment without any locale variable, so what is listed here is all
        // the program sees.
        std::vector<std::pair<const char*, const char*>> variables;
        QStringList arguments;
        const char* heading;
    };
    // Where two sources compete they name different languages, so the heading tells which one won:
    // LANG with German and LC_ALL with Dutch must give "Doolhof". In "sv:pl:fr" Swedish has no
    // translation and Polish is next, while in "en:fr" English counts as found and French is not
    // reached.
    const std::vector<Case> cases{
        {"--language over the locale",
         {{"LANG", "fr_FR.UTF-8"}},
         {"--language", "de"},
         "T — Labyrinth 1 — 6x6 — Startwert 3"},
        {"--language=CODE", {}, {"--language=it"}, "T — Labirinto 1 — 6x6 — seme 3"},
        {"English asked for",
         {{"LC_ALL", "fr_FR.UTF-8"}},
         {"--language", "en"},
         "T — Maze 1 — 6x6 — seed 3"},
        {"a territory of a language",
         {},
         {"--language", "pt_BR"},
         "T — Labirinto 1 — 6x6 — semente 3"},
        {"LC_ALL over LANG",
         {{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "nl_NL.UTF-8"}},
         {},
         "T — Doolhof 1 — 6x6 — startgetal 3"},
        {"LC_MESSAGES over LANG",
         {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}},
         {},
         "T — Laberinto 1 — 6x6 — semilla 3"},
        {"LANGUAGE's first translated language",
         {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "sv:pl:fr"}},
         {},
         "T — Labirynt 1 — 6x6 — ziarno 3"},
        {"English first in LANGUAGE",
         {{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "en:fr"}},
         {},
         "T — Maze 1 — 6x6 — seed 3"},
        {"a language without a translation",
         {{"LANG", "sv_SE.UTF-8"}},
         {},
         "T — Maze 1 — 6x6 — seed 3"},
        {"the C locale", {{"LANG", "C"}}, {}, "T — Maze 1 — 6x6 — seed 3"},
    };
    for (const Case& c : cases) {
        QProcessEnvironment env = LocaleEnvironment({});
        for (const auto& [name, value] : c.variables) env.insert(name, value);
        const RunResult made =
            Make(QStringList{"--size", "6x6", "--seed", "3", "--title", "T"} + c.arguments, env);
        ASSERT_EQ(made.status, 0) << c.what << ": " << made.err.constData();
        // The whole line is compared, dashes and size included, so a heading with one word left
        // untranslated fails.
        EXPECT_EQ(QString::fromUtf8(made.out).section('\n', 0, 0), QString::fromUtf8(c.heading))
            << c.what;
    }
}

// Three runs for each language: a wrong value, an unknown option and the help. The first two must
// end with status 2 and the help with 0.
TEST_F(Languages, MessagesAndHelpAreInTheRunsLanguage) {
    struct Case {
        const char* code;
        const char* badCount;
        const char* unknownOption;
        const char* usage;
        const char* options;
    };
    // The quotation marks belong to the translation and differ too: German has „0“, Spanish «0»
    // and Dutch '0'.
    const std::vector<Case> cases{
        {"de", "falsche Anzahl „0“", "Unbekannte Option „bogus“.", "Aufruf:", "Optionen:"},
        {"fr", "nombre incorrect « 0 »", "Option inconnue « bogus ».", "Usage :", "Options :"},
        {"es", "cantidad incorrecta «0»", "Opción desconocida «bogus».", "Uso:", "Opciones:"},
        {"it", "numero errato «0»", "Opzione sconosciuta «bogus».", "Uso:", "Opzioni:"},
        {"nl", "onjuist aantal '0'", "Onbekende optie 'bogus'.", "Gebruik:", "Opties:"},
        {"pt", "quantidade errada «0»", "Opção desconhecida «bogus».", "Utilização:", "Opções:"},
        {"pl", "zła liczba „0”", "Nieznana opcja „bogus”.", "Użycie:", "Opcje:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const RunResult count =
            Make({"--language", c.code, "--count", "0"}, LocaleEnvironment("C"));
        EXPECT_EQ(count.status, 2);
        EXPECT_TRUE(QString::fromUtf8(count.err).contains(QString::fromUtf8(c.badCount)))
            << count.err.constData();
        // A message with the translated words must not carry an English remainder, such as the
        // hint to see the help.
        EXPECT_FALSE(count.err.contains("bad count") || count.err.contains("see --help"))
            << count.err.constData();

        // --language stands after the unknown option, so the language has to be known although the
        // options before it are already in error. The help below asks the same of --help.
        const RunResult option = Make({"--bogus", "--language", c.code}, LocaleEnvironment("C"));
        EXPECT_EQ(option.status, 2);
        EXPECT_TRUE(QString::fromUtf8(option.err).contains(QString::fromUtf8(c.unknownOption)))
            << option.err.constData();

        const RunResult help = Make({"--help", "--language", c.code}, LocaleEnvironment("C"));
        ASSERT_EQ(help.status, 0);
        const QString text = QString::fromUtf8(help.out);
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.usage)) &&
                    text.contains(QString::fromUtf8(c.options)))
            << help.out.constData();
        // The option names and their values stay as they are typed.
        for (const char* typed : {"--count <N>", "--language <CODE>", "-o, --output <FILE>"})
            EXPECT_TRUE(text.contains(QLatin1String(typed))) << typed;
        // Pieces of the English descriptions, one of which would be left if its text had no
        // translation.
        for (const char* english : {"Shows this help", "Makes perfect mazes", "Writes the pages"})
            EXPECT_FALSE(text.contains(QLatin1String(english))) << english;
    }
}

// Swedish in the locale falls back to English, as a case above shows, but asked for by --language
// it is an error like a code that does not exist.
TEST_F(Languages, UnknownLanguageIsAUsageErrorNamingTheChoices) {
    for (const char* code : {"xx", "sv", ""}) {
        const RunResult made = Make({"--language", code}, LocaleEnvironment("C"));
        EXPECT_EQ(made.status, 2) << code;
        // The message lists every accepted code, English among them though it is the language of
        // the untranslated text.
        EXPECT_TRUE(made.err.contains("de, en, es, fr, it, nl, pl or pt")) << made.err.constData();
        EXPECT_TRUE(made.out.isEmpty());
    }
}

}  // namespace
}  // namespace qw::test
