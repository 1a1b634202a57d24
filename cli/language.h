// The language of quirkwall-make's pages and messages: English, in which they are written, or
// one of the translations the program carries, chosen by --language or else by the user's
// locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace qw::cli {

// The context of quirkwall-make's messages to its user (the help, the usage errors, what it
// reports on standard error and the measures' lines) in the translations: Messages::tr("...").
class Messages {
    Q_DECLARE_TR_FUNCTIONS(Messages)
};

// "a, b or c" in the run's language.
QString OneOf(QStringList choices);

// The languages there are translations into, by their ISO 639-1 codes.
QStringList TranslatedLanguages();
// "de, en, es, ... or pt": every language --language takes, in the run's language.
QString LanguageChoices();

// True for a code --language takes: "en", a translated language, or one of these with a
// territory ("fr_CA", "pt-BR").
bool IsKnownLanguage(const QString& code);

// The value of the last --language among `arguments`, looked for before the command line is
// parsed, as the help and the parser's own messages are given in that language; empty when not
// given.
QString LanguageAsked(const QStringList& arguments);

// Installs the translation into `code`, or, when `code` is empty or not known, the one for the
// user's locale; English needs none. Needs the application object, which keeps the translation.
void UseLanguage(const QString& code);

}  // namespace qw::cli
