// The translation files of quirkwall-make: each complete, each text with the placeholders of its
// source, and each compiled into the program.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include "cli/language.h"

namespace qw::cli {
namespace {

// The %1 ... %99 and %n of a text, each with how often it stands there.
QMap<QString, int> Placeholders(const QString& text) {
    // Up to two digits are taken greedily, so "%12" counts as %12 and not as %1 followed by a 2.
    static const QRegularExpression mark(QStringLiteral("%(\\d{1,2}|n)"));
    QMap<QString, int> found;
    // "%1 of %2, %1" gives {%1: 2, %2: 1}. A translation may reorder its placeholders, but
    // dropping or repeating one changes the map.
    for (const QRegularExpressionMatch& m : mark.globalMatch(text)) ++found[m.captured(0)];
    return found;
}

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;
};

// Sets `fault` only on failure, so the caller passes it in empty and checks it before trusting the
// list: after an XML error the messages read up to there are still returned.
std::vector<Message> ReadMessages(const QString& path, QString& fault) {
    QFile file(path);
    std::vector<Message> messages;
    if (!file.open(QIODevice::ReadOnly)) {
        fault = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        // A context's name stands before its messages, so it is kept for each message until the
        // next name.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Starting afresh keeps the source of the message before out of one that has none.
            m = Message{context, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The attribute is read first because readElementText() moves the reader on to the end
            // tag. A child element inside the translation is an XML error there, and so a fault.
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            m.translation = xml.readElementText();
            messages.push_back(m);
        }
    }
    // atEnd() is also true after an error; only this tells a broken file from a finished one.
    if (xml.hasError()) fault = xml.errorString();
    return messages;
}

TEST(TranslationFiles, EveryTextIsTranslatedWithThePlaceholdersOfItsSource) {
    const QDir folder(QStringLiteral(QW_TRANSLATIONS_DIR));
    const QStringList files = folder.entryList({"quirkwall-make_*.ts"}, QDir::Files, QDir::Name);
    // With no files the loop would check nothing and the test would pass.
    ASSERT_FALSE(files.isEmpty());
    std::size_t firstCount = 0;
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        QString fault;
        const std::vector<Message> messages = ReadMessages(folder.filePath(name), fault);
        ASSERT_TRUE(fault.isEmpty()) << fault.toStdString();
        ASSERT_FALSE(messages.empty());
        if (firstCount == 0) firstCount = messages.size();
        EXPECT_EQ(messages.size(), firstCount) << "every language has every text";
        for (const Message& m : messages) {
            const std::string what = (m.context + " | " + m.source).toStdString();
            // Qt's tools mark unfinished, vanished and obsolete entries with a type; a finished
            // one has none.
            EXPECT_TRUE(m.type.isEmpty()) << what << ": " << m.type.toStdString();
            EXPECT_FALSE(m.translation.trimmed().isEmpty()) << what;
            EXPECT_EQ(Placeholders(m.translation), Placeholders(m.source))
                << what << " -> " << m.translation.toStdString();
            // Spaces that join the text to what stands beside it are kept.
            EXPECT_EQ(m.translation.startsWith(' '), m.source.startsWith(' ')) << what;
            EXPECT_EQ(m.translation.endsWith(' '), m.source.endsWith(' ')) << what;
        }
    }
}

TEST(TranslationFiles, EachIsCompiledIntoTheProgram) {
    const QDir folder(QStringLiteral(QW_TRANSLATIONS_DIR));
    QStringList codes;
    // "quirkwall-make_pt_BR.ts" gives "pt_BR": all after the first underscore, up to the first
    // dot.
    for (const QString& name : folder.entryList({"quirkwall-make_*.ts"}, QDir::Files, QDir::Name))
        codes << name.section('_', 1).section('.', 0, 0);
    // Lists compare in order, so the program has to give its languages sorted as the file names
    // are.
    EXPECT_EQ(TranslatedLanguages(), codes);
    for (const QString& code : codes) {
        EXPECT_TRUE(IsKnownLanguage(code)) << code.toStdString();
        EXPECT_TRUE(LanguageChoices().contains(code)) << code.toStdString();
    }
}

}  // namespace
}  // namespace qw::cli
