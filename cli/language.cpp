#include "cli/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

namespace qw::cli {

namespace {

// Where the build puts the compiled translations among the program's resources, and their names
// there: quirkwall-make_<code>.qm.
constexpr char kTranslationFolder[] = ":/translations";
constexpr char kTranslationName[] = "quirkwall-make";

constexpr char kOption[] = "--language";

// Qt's command-line parser writes its usage line, its headings and its errors through the
// translation, in a context of its own: these are its texts, for lupdate to give to translators.
[[maybe_unused]] constexpr const char* kParserTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Arguments:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};

}  // namespace

QStringList TranslatedLanguages() {
    const QString prefix = QLatin1String(kTranslationName) + QLatin1Char('_');
    QStringList codes;
    for (const QString& file : QDir(QLatin1String(kTranslationFolder)).entryList({"*.qm"}))
        if (file.startsWith(prefix)) codes << QFileInfo(file.mid(prefix.size())).baseName();
    codes.sort();
    return codes;
}

QString OneOf(QStringList choices) {
    if (choices.size() < 2) return choices.join(QString());
    const QString last = choices.takeLast();
    //: the last of a list of choices, as in "de, en, es or fr"
    return Messages::tr("%1 or %2").arg(choices.join(QStringLiteral(", ")), last);
}

QString LanguageChoices() {
    QStringList codes = TranslatedLanguages();
    codes << QStringLiteral("en");
    codes.sort();
    return OneOf(codes);
}

bool IsKnownLanguage(const QString& code) {
    const QLocale locale(code);
    if (code.isEmpty() || locale.language() == QLocale::C) return false;
    if (locale.language() == QLocale::English) return true;
    return TranslatedLanguages().contains(QLocale::languageToCode(locale.language()));
}

QString LanguageAsked(const QStringList& arguments) {
    QString asked;
    const QString withValue = QLatin1String(kOption) + QLatin1Char('=');
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--")) break;
        if (a == QLatin1String(kOption) && i + 1 < arguments.size())
            asked = arguments[++i];
        else if (a.startsWith(withValue))
            asked = a.mid(withValue.size());
    }
    return asked;
}

void UseLanguage(const QString& code) {
    const QLocale locale = IsKnownLanguage(code) ? QLocale(code) : QLocale::system();
    // The user's languages in the order of preference; English, the source, needs no
    // translation, and a language without one gives way to the next.
    for (const QString& name : locale.uiLanguages()) {
        const QLocale wanted(name);
        if (wanted.language() == QLocale::English) return;
        const QString language = QLocale::languageToCode(wanted.language());
        if (!TranslatedLanguages().contains(language)) continue;
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(QStringLiteral("%1/%2_%3.qm")
                                 .arg(QLatin1String(kTranslationFolder),
                                      QLatin1String(kTranslationName), language))) {
            QCoreApplication::installTranslator(translator);
            return;
        }
        delete translator;
    }
}

}  // namespace qw::cli
