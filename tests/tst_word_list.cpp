// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The default word list that ships with the game: every word must be solvable, every hint
// helpful without giving the word away, and the list varied enough for many games.
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QTest>

#include "LetterIndex.h"
#include "Windows1252.h"
#include "WordListTool.h"

namespace {

// Loads the shipped list once in initTestCase, then runs each check over the shared entries. Qt
// Test calls initTestCase before the other slots and skips them if it fails, so they can rely on
// entries being filled and only read it. Most checks collect the faulty entries first and compare
// at the end, so one run names all the lines to mend. The free functions above the class decide
// whether a hint reveals its word; a data-driven slot pins them with fixed examples before the
// real list is judged by them.
struct ListEntry {
    // Counted from 1 with blank lines included, so it matches what an editor shows.
    int line;
    QString word;
    QString hint;
};

// Lower case with the umlauts folded to their base vowels, so "Bäume" is seen in "baum".
QString folded(const QString& text) {
    // Lowering comes first, so the replacements below need only the small umlauts: "Ä" becomes "ä"
    // and then "a".
    QString out = text.toLower();
    out.replace(QChar(0xE4), QLatin1Char('a'));
    out.replace(QChar(0xF6), QLatin1Char('o'));
    out.replace(QChar(0xFC), QLatin1Char('u'));
    out.replace(QChar(0xDF), QLatin1String("ss"));
    return out;
}

// The word and the forms a hint could give it away by: "Lampe" also as "lamp", "Brücken"
// as "bruck". Stems shorter than four letters would match too much ordinary text.
QStringList wordForms(const QString& word) {
    // Each ending is tried on the whole folded word, never on a stem already cut. "Blumen" gives
    // "blumen", "blum" (without "en") and "blume" (without "n").
    const QString base = folded(word);
    QStringList forms{base};
    for (const char* ending : {"chen", "lein", "ung", "en", "er", "el", "e", "n", "s"}) {
        const QString suffix = QLatin1String(ending);
        // "Hasen" loses "n" and gives "hase", but not "en", which would leave only three letters.
        if (base.endsWith(suffix) && base.size() - suffix.size() >= 4)
            forms << base.left(base.size() - suffix.size());
    }
    return forms;
}

bool hintGivesWordAway(const QString& word, const QString& hint) {
    const QString text = folded(hint);
    // The text is folded before the split, so umlauts and "ß" no longer count as separators and
    // "Bäume" stays one hint word.
    const QStringList hintWords =
        text.split(QRegularExpression(QStringLiteral("[^a-z]+")), Qt::SkipEmptyParts);
    // Stems have at least four letters, so only the whole word itself can reach the short-word
    // branch.
    for (const QString& form : wordForms(word)) {
        if (form.size() >= 4 && text.contains(form))
            return true;
        // Short words hide inside other words ("Ei" in "klein"), so only a hint word that
        // starts or ends with one counts: "Eis" is given away by "eisig", "Tor" by "Torwart".
        if (form.size() < 4)
            for (const QString& hintWord : hintWords)
                if (hintWord.startsWith(form) || hintWord.endsWith(form))
                    return true;
    }
    return false;
}

} // namespace

class WordListTest : public QObject {
    Q_OBJECT

    QString path;
    // The undivided file bytes, so that the importer is tested on the file itself and not on the
    // lines split here.
    QByteArray text;
    QVector<ListEntry> entries;

    // The word and the hint go in through one arg call, so a percent sign in the word is not taken
    // for the hint's place marker.
    QString at(const ListEntry& e) const {
        return QStringLiteral("line %1: %2\t%3").arg(e.line).arg(e.word, e.hint);
    }

  private slots:
    void initTestCase() {
        path = QFINDTESTDATA("../assets/words/words.tsv");
        QVERIFY2(!path.isEmpty(), "assets/words/words.tsv not found");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        text = file.readAll();
        const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            // The line feed at the end of the file leaves an empty last piece, which is dropped
            // here too.
            if (lines[i].isEmpty())
                continue;
            // Without a tab the index is -1 and left(-1) returns the whole line, so the entry
            // stays in the list with an empty hint and the later checks report it.
            const auto tab = lines[i].indexOf(QLatin1Char('\t'));
            entries.append(
                {i + 1, lines[i].left(tab), tab < 0 ? QString() : lines[i].mid(tab + 1)});
        }
    }

    void listImportsWithoutErrors() {
        const ParsedWordList list = parseWordList(text, path);
        QVERIFY2(list.errors.isEmpty(), qPrintable(list.errors.join(QLatin1Char('\n'))));
        // Equal counts show that the simple split above and the importer see the same entries.
        QCOMPARE(list.count, entries.size());
    }

    void listHoldsAtLeast1500Words() {
        QVERIFY2(entries.size() >= 1500, qPrintable(QString::number(entries.size())));
    }

    void everyWordIsTwoToTenTileLetters() {
        // The pattern sets the length and leaves out "ß". Its lower bound also catches an empty
        // word, for which all_of would be true.
        static const QRegularExpression tileLetters(
            QStringLiteral("^[A-Za-z\u00C4\u00D6\u00DC\u00E4\u00F6\u00FC]{2,10}$"));
        QStringList faulty;
        for (const ListEntry& e : entries) {
            const QByteArray bytes = toWindows1252(e.word);
            const bool playable = std::all_of(bytes.begin(), bytes.end(), isPlayableCharacter);
            if (!tileLetters.match(e.word).hasMatch() || !playable)
                faulty << at(e);
        }
        QVERIFY2(faulty.isEmpty(), qPrintable(faulty.join(QLatin1Char('\n'))));
    }

    void wordsAreSpelledCapitalisedOrSmall() {
        // A noun starts with a capital, anything else is small; no capital after the first letter.
        QStringList faulty;
        // Only the part after the first letter is compared, so "Haus" and "rot" pass while "EIS"
        // fails, as "IS" differs from "is".
        for (const ListEntry& e : entries)
            if (e.word.mid(1) != e.word.mid(1).toLower())
                faulty << at(e);
        QVERIFY2(faulty.isEmpty(), qPrintable(faulty.join(QLatin1Char('\n'))));
    }

    void noTwoWordsAreEqualIgnoringCase() {
        QHash<QString, int> firstLine;
        QStringList faulty;
        for (const ListEntry& e : entries) {
            const QString key = e.word.toCaseFolded();
            // Only the first occurrence is stored, so a third copy also points to the first line.
            // Umlauts are not folded here: "Bar" and "Bär" may both be listed.
            if (firstLine.contains(key))
                faulty << at(e) + QStringLiteral(" repeats line %1").arg(firstLine[key]);
            else
                firstLine.insert(key, e.line);
        }
        QVERIFY2(faulty.isEmpty(), qPrintable(faulty.join(QLatin1Char('\n'))));
    }

    void everyHintHasOneToThirtyCharacters() {
        QStringList faulty;
        // Space at either end is a fault. That includes the carriage return of a Windows line end,
        // which the split at line feeds leaves in the hint.
        for (const ListEntry& e : entries)
            if (e.hint.trimmed().isEmpty() || e.hint.size() > 30 || e.hint != e.hint.trimmed())
                faulty << at(e);
        QVERIFY2(faulty.isEmpty(), qPrintable(faulty.join(QLatin1Char('\n'))));
    }

    void hintCheckCatchesGiveaways_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("givesAway");
        QTest::newRow("the word itself") << "Haus"
                                         << "Ein Haus am See" << true;
        QTest::newRow("other case") << "Baum"
                                    << "BAUMHAUS" << true;
        QTest::newRow("umlaut form") << "Baum"
                                     << "Hat Bäume" << true;
        // The folded hint "ein blumchen" holds neither "blumen" nor "blume", but it holds the stem
        // "blum".
        QTest::newRow("stem") << "Blumen"
                              << "Ein Blümchen" << true;
        QTest::newRow("short word starting a hint word") << "Eis"
                                                         << "Eisig kalt" << true;
        QTest::newRow("short word ending a hint word") << "Tor"
                                                       << "Fußballtor" << true;
        // "kleines" has "ei" only in the middle, so neither the start nor the end matches.
        QTest::newRow("short word inside a hint word") << "Ei"
                                                       << "Kleines Huhn" << false;
        QTest::newRow("unrelated") << "Haus"
                                   << "Gebäude zum Wohnen" << false;
    }
    void hintCheckCatchesGiveaways() {
        QFETCH(QString, word);
        QFETCH(QString, hint);
        QFETCH(bool, givesAway);
        QCOMPARE(hintGivesWordAway(word, hint), givesAway);
    }

    void noHintGivesTheWordAway() {
        QStringList faulty;
        for (const ListEntry& e : entries)
            if (hintGivesWordAway(e.word, e.hint))
                faulty << at(e);
        QVERIFY2(faulty.isEmpty(), qPrintable(faulty.join(QLatin1Char('\n'))));
    }

    void atLeastOneWordInTenHasAnUmlaut() {
        static const QRegularExpression umlaut(
            QStringLiteral("[\u00C4\u00D6\u00DC\u00E4\u00F6\u00FC]"));
        const auto withUmlaut =
            std::count_if(entries.begin(), entries.end(),
                          [](const ListEntry& e) { return umlaut.match(e.word).hasMatch(); });
        qInfo("%lld of %lld words have an umlaut", static_cast<long long>(withUmlaut),
              static_cast<long long>(entries.size()));
        // Multiplying avoids the rounding of an integer division: of 1500 words, 150 with an
        // umlaut pass and 149 fail.
        QVERIFY(withUmlaut * 10 >= entries.size());
    }

    void lengthsSpreadFromThreeToTen() {
        QMap<qsizetype, int> perLength;
        for (const ListEntry& e : entries)
            ++perLength[e.word.size()];
        QStringList figures;
        // Two-letter words are shown in the figures but have no minimum share below.
        for (int n = 2; n <= 10; ++n)
            figures << QStringLiteral("%1:%2").arg(n).arg(perLength.value(n));
        qInfo("words per length: %s", qPrintable(figures.join(QLatin1Char(' '))));

        // Every length from 3 to 10 comes up now and then, and the middle lengths most.
        const int total = static_cast<int>(entries.size());
        // At least one word in fifty for each length: 30 of 1500. value() gives 0 for a length
        // that never occurs, so such a gap fails.
        for (int n = 3; n <= 10; ++n)
            QVERIFY2(perLength.value(n) * 50 >= total, qPrintable(figures.join(QLatin1Char(' '))));
        int middle = 0;
        for (int n = 5; n <= 8; ++n)
            middle += perLength.value(n);
        // Lengths 5 to 8 together must make up at least half of the list.
        QVERIFY2(middle * 2 >= total, qPrintable(figures.join(QLatin1Char(' '))));
    }
};

QTEST_GUILESS_MAIN(WordListTest)
#include "tst_word_list.moc"
