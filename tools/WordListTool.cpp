// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WordListTool.h"

#include <QFile>
#include <QHash>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>

#include "DataFile.h"
#include "LetterIndex.h"
#include "PlayableWord.h"
#include "Windows1252.h"

namespace {

// Converts a word list between editable UTF-8 text and the fixed-size binary table the game reads,
// and checks such a table. On import, parseWordList runs each non-blank line through the field
// checks and collects every fault along with the table, which is written only when there are no
// faults. Export and check go the other way: the file's bytes are laid over an empty table, whose
// entries are then turned into text or tested one by one. Table entries are numbered from 1 to
// kWordCount, and both directions share the capacities below and the same idea of a duplicate.
constexpr int kWordCapacity = 10;
constexpr int kHintCapacity = 30;
constexpr qint64 kWordFileSize = static_cast<qint64>(sizeof(WordTable));

// toWindows1252 turns what the code page lacks into '?', which would quietly put a different
// word into the file; a character that does not survive the round trip is refused instead.
bool fitsWindows1252(char32_t codePoint) {
    // A code point above U+FFFF becomes two QChars here, so the comparison is between strings, not
    // single characters. For example, "Ł" comes back as "?" and is refused, while a real "?" comes
    // back unchanged and passes.
    const QString one = QString::fromUcs4(&codePoint, 1);
    return fromWindows1252(toWindows1252(one)) == one;
}

// A tab or line break in a hint would split the exported line, so no control character is
// let into a hint.
bool isControlCharacter(char32_t codePoint) {
    // The upper range is meant for decoded code points, not for Windows-1252 bytes: byte 0x80 is
    // the euro sign there, which decodes to U+20AC and is no control character.
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

// Names a character for a message, such as "ä" (U+00E4). A control character is given by its code
// alone, so a tab reads U+0009 and cannot break up the message line.
QString describe(char32_t codePoint) {
    const QString shown =
        isControlCharacter(codePoint) ? QString() : QString::fromUcs4(&codePoint, 1);
    const QString code =
        QStringLiteral("U+%1").arg(static_cast<uint>(codePoint), 4, 16, QLatin1Char('0')).toUpper();
    return shown.isEmpty() ? code : QStringLiteral("\"%1\" (%2)").arg(shown, code);
}

// Every message is filled in one pass, so a "%" in a word, hint or path stays as it is.
QString number(qint64 n) {
    return QString::number(n);
}

// Duplicates are judged as a player sees them: "Haus", "haus" and "HAUS" are one word, and
// so are "Öl" and "öl", although the game upper-cases only "a" to "z".
QString duplicateKey(const QString& word) {
    return word.toCaseFolded();
}

// The tiles a word is laid with, in one order: "Lampe", "PALME" and "ampel" give the same.
QByteArray tileKey(const QByteArray& word) {
    // LetterIndex gets upper-case letters only, and sorting its results removes the order of the
    // letters. Callers pass playable words, in which each character has a tile.
    QByteArray tiles;
    for (char c : upperCaseAsciiLetters(word))
        tiles += static_cast<char>(LetterIndex(c));
    std::sort(tiles.begin(), tiles.end());
    return tiles;
}

// Every group of two or more words laid with the same tiles, in the order of their first
// entry. A word that repeats an earlier one (in any case) is left out: that is a duplicate,
// reported as such.
QStringList anagramWarnings(const WordTable& table, const QList<int>& distinctWords) {
    QHash<QByteArray, QList<int>> byTiles;
    // A QHash has no dependable order, so the keys are also listed as they first turn up; that
    // keeps the warnings in table order.
    QList<QByteArray> order;
    for (int k : distinctWords) {
        const QByteArray key = tileKey(table[k].Word.bytes());
        // Looking up a new key creates an empty group, which is how the next test recognises the
        // first word with these tiles. The reference is used only until the next lookup, since a
        // later insertion may move the groups.
        QList<int>& group = byTiles[key];
        if (group.isEmpty())
            order << key;
        group << k;
    }
    QStringList warnings;
    for (const QByteArray& key : order) {
        const QList<int>& group = byTiles[key];
        if (group.size() < 2)
            continue;
        QStringList words;
        for (int k : group)
            words << QStringLiteral("\"%1\" (entry %2)").arg(table[k].Word.text(), number(k));
        // The size test above leaves at least two words, so there is always something on both
        // sides of "and". Three words give: "Lampe" (entry 3), "Palme" (entry 7) and "Ampel"
        // (entry 9).
        const QString all = QStringList(words.mid(0, words.size() - 1)).join(QStringLiteral(", ")) +
                            QStringLiteral(" and ") + words.last();
        warnings << QStringLiteral("%1 are laid with the same tiles; laying one of them for "
                                   "another is answered as wrong")
                        .arg(all);
    }
    return warnings;
}

void writeLine(QIODevice& device, const QString& text) {
    device.write(text.toUtf8());
    device.write("\n");
}

// The outcome for one field of a line. The bytes can be too long or hold "?" replacements when
// there are faults, so they are fit for a file only while faults is empty.
struct FieldCheck {
    QStringList faults;
    QByteArray bytes;
};

FieldCheck checkWord(const QString& word) {
    FieldCheck result;
    // An empty word has no characters to test, so it is reported here and its bytes stay empty.
    if (word.isEmpty()) {
        result.faults << QStringLiteral("the word is empty");
        return result;
    }
    // Walking code points instead of QChars reports a character outside the basic plane once, not
    // as two surrogate halves.
    for (char32_t c : word.toUcs4()) {
        // This test has to come first: the tile test looks at the converted byte, which for a
        // character outside the code page would be that of the replacement "?".
        if (!fitsWindows1252(c))
            result.faults << QStringLiteral("the word \"%1\" holds %2, which the word file cannot "
                                            "store")
                                 .arg(word, describe(c));
        else if (!isPlayableCharacter(toWindows1252(QString::fromUcs4(&c, 1)).at(0)))
            result.faults << QStringLiteral("the word \"%1\" holds %2, which has no letter tile")
                                 .arg(word, describe(c));
    }
    result.bytes = toWindows1252(word);
    // Windows-1252 uses one byte a character, so the byte count is the letter count: "Öl" counts
    // as 2, although it takes 3 bytes in UTF-8.
    if (result.bytes.size() > kWordCapacity)
        result.faults << QStringLiteral("the word \"%1\" has %2 letters, at most %3 fit")
                             .arg(word, number(result.bytes.size()), number(kWordCapacity));
    return result;
}

// Unlike a word, a hint may be empty: the loop then finds nothing and the size is 0, so no fault
// is added.
FieldCheck checkHint(const QString& hint) {
    FieldCheck result;
    for (char32_t c : hint.toUcs4()) {
        if (!fitsWindows1252(c))
            result.faults << QStringLiteral("the hint holds %1, which the word file cannot store")
                                 .arg(describe(c));
        else if (isControlCharacter(c))
            result.faults
                << QStringLiteral("the hint holds the control character %1").arg(describe(c));
    }
    result.bytes = toWindows1252(hint);
    if (result.bytes.size() > kHintCapacity)
        result.faults << QStringLiteral("the hint \"%1\" has %2 characters, at most %3 fit")
                             .arg(hint, number(result.bytes.size()), number(kHintCapacity));
    return result;
}

// Each of the three characters becomes one space, so the length stays the same.
// holdsLineBreakOrTab tests for the same three; the two must be changed together, or an export
// would alter an entry without its warning.
QString entryText(const QByteArray& bytes) {
    QString text = fromWindows1252(bytes);
    // Keeps one entry on one line of the export.
    for (QChar& c : text)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    return text;
}

bool holdsLineBreakOrTab(const QByteArray& bytes) {
    return bytes.contains('\t') || bytes.contains('\n') || bytes.contains('\r');
}

} // namespace

ParsedWordList parseWordList(const QByteArray& utf8Text, const QString& sourceName) {
    ParsedWordList result;
    result.table = std::make_unique<WordTable>();
    QByteArray text = utf8Text;
    if (text.startsWith("\xEF\xBB\xBF")) // editors on Windows like to start UTF-8 with a BOM
        text.remove(0, 3);

    // Maps the case-folded word to the line where it first stood. Later repeats do not replace it,
    // so a third "Haus" is also reported against the first.
    QHash<QString, int> firstLineOfWord;
    const QList<QByteArray> lines = text.split('\n');
    int entries = 0;
    for (int i = 0; i < lines.size(); ++i) {
        // Line numbers include blank lines, so they match what an editor shows; entries does not
        // count them, so blank lines leave no gaps in the table.
        const int lineNumber = i + 1;
        QByteArray line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue; // blank lines, such as the one after the last line break, hold no entry
        auto fault = [&](const QString& what) {
            result.errors << QStringLiteral("%1:%2: %3").arg(sourceName, number(lineNumber), what);
        };

        // Counted before the line is checked, so faulty lines also count towards the limit and use
        // up a table slot. Such a table is not written, because errors is no longer empty.
        ++entries;
        // Testing for equality reports the excess once instead of on each further line. The lines
        // beyond the limit are still checked for other faults.
        if (entries == kWordCount + 1)
            fault(QStringLiteral("more than %1 entries; the word file holds no more")
                      .arg(kWordCount));

        // A new decoder for each line keeps a decoding error from carrying over to the lines after
        // it.
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString decoded = decoder.decode(line);
        if (decoder.hasError()) {
            fault(QStringLiteral("the line is not valid UTF-8"));
            continue;
        }
        // Only the first tab separates the fields. A second one stays in the hint, where checkHint
        // reports it as the control character U+0009.
        const auto tab = decoded.indexOf(QLatin1Char('\t'));
        if (tab < 0) {
            fault(QStringLiteral("no tab between the word and the hint"));
            continue;
        }
        const QString word = decoded.left(tab);
        const FieldCheck wordCheck = checkWord(word);
        const FieldCheck hintCheck = checkHint(decoded.mid(tab + 1));
        for (const QString& what : wordCheck.faults + hintCheck.faults)
            fault(what);

        // Empty words are kept out of the duplicate check; otherwise a second empty word would
        // also be reported as a repeat of the first.
        if (!word.isEmpty()) {
            const QString key = duplicateKey(word);
            const auto seen = firstLineOfWord.constFind(key);
            if (seen != firstLineOfWord.constEnd())
                fault(QStringLiteral("the word \"%1\" is already on line %2")
                          .arg(word, number(*seen)));
            else
                firstLineOfWord.insert(key, lineNumber);
        }

        // Entries past the limit have no slot in the table, so they are checked but not stored.
        if (entries <= kWordCount) {
            WordEntry& entry = (*result.table)[entries];
            entry.Word.assign(wordCheck.bytes);
            entry.Hint.assign(hintCheck.bytes);
        }
    }
    result.count = std::min(entries, kWordCount);
    return result;
}

QByteArray formatWordList(const WordTable& table) {
    QByteArray out;
    for (int k = 1; k <= kWordCount; ++k) {
        const WordEntry& entry = table[k];
        if (entry.isEmpty())
            continue;
        out += entryText(entry.Word.bytes()).toUtf8();
        out += '\t';
        out += entryText(entry.Hint.bytes()).toUtf8();
        out += '\n';
    }
    return out;
}

WordFileCheck checkWordFile(const QByteArray& fileStart, qint64 fileSize) {
    WordFileCheck result;
    QStringList& problems = result.problems;
    // A negative size means that fileStart is the whole file.
    if (fileSize < 0)
        fileSize = fileStart.size();
    if (fileSize != kWordFileSize)
        problems << QStringLiteral("the file has %1 bytes; a word file has exactly %2")
                        .arg(fileSize)
                        .arg(kWordFileSize);

    // The program reads at most the first 840000 bytes into its empty table, so that is
    // what gets checked.
    auto table = std::make_unique<WordTable>();
    // The smaller of the two sizes is copied: a longer input must not run past the table, and a
    // shorter one leaves the remaining entries as they were created. This relies on WordTable
    // having the very layout of the file.
    std::memcpy(table.get(), fileStart.constData(),
                static_cast<size_t>(std::min<qint64>(fileStart.size(), kWordFileSize)));

    // Two maps tell an exact repeat from one that differs in case. With "Haus", "haus", "haus" in
    // entries 1 to 3, entry 2 differs from entry 1 only in case, while entry 3 repeats entry 2.
    QHash<QByteArray, int> exactFirst;
    QHash<QString, int> foldedFirst;
    QList<int> distinctPlayable; // the words that can be laid, each first of its kind
    int gapStart = 0;            // first entry of the current run of empty entries, 0 outside a run
    for (int k = 1; k <= kWordCount; ++k) {
        const WordEntry& entry = (*table)[k];
        auto problem = [&](const QString& what) {
            problems << QStringLiteral("entry %1: %2").arg(k).arg(what);
        };
        if (entry.Word.length > kWordCapacity)
            problem(QStringLiteral("the length byte of the word is %1, above %2")
                        .arg(entry.Word.length)
                        .arg(kWordCapacity));
        if (entry.Hint.length > kHintCapacity)
            problem(QStringLiteral("the length byte of the hint is %1, above %2")
                        .arg(entry.Hint.length)
                        .arg(kHintCapacity));
        if (entry.isEmpty()) {
            if (gapStart == 0)
                gapStart = k;
            continue;
        }
        ++result.words;
        // A gap is reported only once a word follows it, so empty entries at the end of the table
        // are no problem. If entries 5 to 7 are empty, the report comes at entry 8 and names
        // "entries 5 to 7"; resetting gapStart lets a later gap be reported too.
        if (gapStart != 0) {
            const QString empties =
                gapStart == k - 1 ? QStringLiteral("entry %1 is").arg(gapStart)
                                  : QStringLiteral("entries %1 to %2 are").arg(gapStart).arg(k - 1);
            problem(QStringLiteral("%1 empty, so this word and all after it are never played")
                        .arg(empties));
            gapStart = 0;
        }

        const QByteArray word = entry.Word.bytes();
        const QString shown = entry.Word.text();
        const bool playable = isPlayableWord(word);
        // Runs only for an unplayable word and stops at the first character without a tile. The
        // same index serves the bytes and the decoded text because each Windows-1252 byte decodes
        // to one QChar.
        for (int i = 0; i < word.size() && !playable; ++i)
            if (!isPlayableCharacter(word[i])) {
                problem(QStringLiteral("the word \"%1\" holds %2, which has no letter tile")
                            .arg(shown, describe(shown.at(i).unicode())));
                break;
            }
        for (QChar c : entry.Hint.text())
            if (isControlCharacter(c.unicode())) {
                problem(QStringLiteral("the hint holds the control character %1, which an "
                                       "exported list cannot carry")
                            .arg(describe(c.unicode())));
                break;
            }

        const QString key = duplicateKey(shown);
        // Both lookups must come before the insertions below, or each word would be found as a
        // repeat of itself.
        const auto exact = exactFirst.constFind(word);
        const auto folded = foldedFirst.constFind(key);
        if (exact != exactFirst.constEnd())
            problem(QStringLiteral("the word \"%1\" repeats entry %2").arg(shown, number(*exact)));
        else if (folded != foldedFirst.constEnd())
            problem(QStringLiteral("the word \"%1\" differs from entry %2 (\"%3\") only in case")
                        .arg(shown, number(*folded), (*table)[*folded].Word.text()));
        if (exact == exactFirst.constEnd())
            exactFirst.insert(word, k);
        if (folded == foldedFirst.constEnd()) {
            foldedFirst.insert(key, k);
            // Unplayable words have no full set of tiles to compare, and repeats are already
            // reported as problems, so neither goes into the anagram search.
            if (playable)
                distinctPlayable << k;
        }
    }
    result.warnings = anagramWarnings(*table, distinctPlayable);
    return result;
}

int importWordListFile(const QString& tsvPath, const QString& datPath, QIODevice& err) {
    QFile source(tsvPath);
    if (!source.open(QIODevice::ReadOnly)) {
        writeLine(err, QStringLiteral("cannot read %1: %2").arg(tsvPath, source.errorString()));
        return 1;
    }
    // The whole list is parsed before the target is touched, so a list with errors leaves an
    // existing word file as it was.
    const ParsedWordList list = parseWordList(source.readAll(), tsvPath);
    if (!list.errors.isEmpty()) {
        for (const QString& error : list.errors)
            writeLine(err, error);
        writeLine(err, QStringLiteral("%1 errors; %2 was not written")
                           .arg(number(list.errors.size()), datPath));
        return 1;
    }
    // The whole table is written, empty entries included, so the file gets the exact size that
    // checkWordFile asks for, however few words the list has.
    if (!writeFileImage(datPath, list.table.get(), sizeof(WordTable))) {
        writeLine(err, QStringLiteral("cannot write %1").arg(datPath));
        return 1;
    }
    return 0;
}

int exportWordListFile(const QString& datPath, QIODevice& out, QIODevice& err) {
    // Opened only to report an unreadable file with its reason and to learn its size;
    // readFileImage then reads the contents by path.
    QFile file(datPath);
    if (!file.open(QIODevice::ReadOnly)) {
        writeLine(err, QStringLiteral("cannot read %1: %2").arg(datPath, file.errorString()));
        return 1;
    }
    // Read the way the game reads: a short file fills the start of an empty table.
    auto table = std::make_unique<WordTable>();
    const qint64 fileSize = file.size();
    file.close();
    readFileImage(datPath, table.get(), sizeof(WordTable));
    // A wrong size is only a warning here: the list is still exported and the exit code stays 0.
    // Warnings go to err, so they do not mix with the list in out.
    if (fileSize != kWordFileSize)
        writeLine(err, QStringLiteral("warning: %1 has %2 bytes, not %3; exported what the game "
                                      "would read")
                           .arg(datPath, number(fileSize), number(kWordFileSize)));
    for (int k = 1; k <= kWordCount; ++k) {
        const WordEntry& entry = (*table)[k];
        if (!entry.isEmpty() &&
            (holdsLineBreakOrTab(entry.Word.bytes()) || holdsLineBreakOrTab(entry.Hint.bytes())))
            writeLine(err, QStringLiteral("warning: entry %1 holds a tab or line break, exported "
                                          "as a space")
                               .arg(k));
    }
    out.write(formatWordList(*table));
    return 0;
}

int checkWordListFile(const QString& datPath, QIODevice& out, QIODevice& err) {
    QFile file(datPath);
    if (!file.open(QIODevice::ReadOnly)) {
        writeLine(err, QStringLiteral("cannot read %1: %2").arg(datPath, file.errorString()));
        return 1;
    }
    // Only the part the game reads is looked at; a huge file is not read whole.
    const WordFileCheck check = checkWordFile(file.read(kWordFileSize), file.size());
    for (const QString& problem : check.problems)
        writeLine(out, QStringLiteral("%1: %2").arg(datPath, problem));
    for (const QString& warning : check.warnings)
        writeLine(out, QStringLiteral("%1: warning: %2").arg(datPath, warning));
    // The warning count is added only when there are warnings, so a line may end in "312 words, no
    // problems, 2 warnings" and still go with exit code 0.
    QString summary = check.problems.isEmpty()
                          ? QStringLiteral("no problems")
                          : QStringLiteral("%1 problems").arg(check.problems.size());
    if (!check.warnings.isEmpty())
        summary += QStringLiteral(", %1 warnings").arg(check.warnings.size());
    writeLine(out, QStringLiteral("%1: %2 words, %3").arg(datPath, number(check.words), summary));
    // A warning is for the player to weigh; only a problem fails the check.
    return check.problems.isEmpty() ? 0 : 1;
}

// The exit codes promised for check are those checkWordListFile returns, which also gives 1 when
// the file cannot be read; a change there has to be repeated in this text.
QString wordToolUsage() {
    return QStringLiteral(
        "usage: mirelo-words import WORDS.tsv WordData.dat\n"
        "       mirelo-words export WordData.dat > WORDS.tsv\n"
        "       mirelo-words check WordData.dat\n"
        "\n"
        "import  builds a word file from a list of \"word<TAB>hint\" lines (UTF-8);\n"
        "        on any error every faulty line is reported and nothing is written\n"
        "export  prints the words of a word file in the same form\n"
        "check   reports gaps, unplayable words, duplicates and bad length bytes;\n"
        "        exit code 0 when the file is clean, 1 otherwise; words laid with\n"
        "        the same tiles (anagrams) are warned of without failing the check\n");
}
