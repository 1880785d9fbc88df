// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as WordData.dat: the reader must take them, and everything the game and the word
// editor do with the table afterwards must hold up, whatever the length bytes say.
#include <QBitArray>
#include <algorithm>
#include <cstring>
#include <memory>

#include "FuzzFile.h"
#include "LetterIndex.h"
#include "LetterLayout.h"
#include "PlayableWord.h"
#include "RandomSource.h"
#include "Windows1252.h"
#include "WordDraw.h"
#include "WordList.h"
#include "WordTable.h"

namespace {

template <int Capacity> void checkShortString(const ShortString<Capacity>& text) {
    FUZZ_CHECK(text.size() >= 0 && text.size() <= Capacity);
    FUZZ_CHECK(text.bytes().size() == text.size());
    FUZZ_CHECK(text.text().size() == text.size()); // one character per byte
}

// What round setup does with the drawn entry: upper-case it and lay its letters out.
void layOut(WordEntry& entry, RandomSource& random) {
    entry.Word.assign(upperCaseAsciiLetters(entry.Word.bytes()));
    const QByteArray word = entry.Word.bytes();
    const QVector<int> scrambled = scrambledLayout(word, random);
    const QVector<int> alphabetical = alphabeticalLayout(word);
    FUZZ_CHECK(scrambled.size() == word.size() && alphabetical.size() == word.size());
    QVector<int> a = scrambled, b = alphabetical;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    FUZZ_CHECK(a == b); // the same tiles, only in another order
    for (int index : scrambled)
        FUZZ_CHECK(index == kNoLetter || (index >= 0 && index < kLetterPictureCount));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    writeInput(QString::fromLatin1(kWordFileName), data, size);

    // The table of a program that has just started: all zero. One block for every input,
    // as mapping 840000 fresh bytes each time would cost more than the code under test.
    static const auto zero = std::make_unique<WordTable>();
    static const auto table = std::make_unique<WordTable>();
    std::memset(static_cast<void*>(table.get()), 0, sizeof(WordTable));
    ReadWordFile(*table, fuzzDataFolder());
    const auto* image = reinterpret_cast<const char*>(table.get());
    const std::size_t read = std::min(size, sizeof(WordTable));
    FUZZ_CHECK(std::memcmp(image, data, read) == 0);
    // A short file leaves the rest as it was.
    FUZZ_CHECK(std::memcmp(image + read, zero.get(), sizeof(WordTable) - read) == 0);

    // Entries past the file's end are all zero, checked above.
    const int entriesRead = static_cast<int>((read + sizeof(WordEntry) - 1) / sizeof(WordEntry));
    for (int k = 1; k <= entriesRead; ++k) {
        checkShortString((*table)[k].Word);
        checkShortString((*table)[k].Hint);
    }

    const int firstEmpty = table->firstEmptyEntry();
    FUZZ_CHECK(firstEmpty >= 0 && firstEmpty <= kWordCount);
    if (firstEmpty > 0)
        FUZZ_CHECK((*table)[firstEmpty].isEmpty());

    // A few rounds of a game: every drawn word lies before the first empty entry and can be
    // laid with its tiles; nothing is drawn only when no such word is there.
    const int beforeGap = firstEmpty == 0 ? kWordCount : firstEmpty - 1;
    bool anyPlayable = false;
    for (int k = 1; k <= beforeGap && !anyPlayable; ++k)
        anyPlayable = isPlayableWord((*table)[k].Word.bytes());
    RandomSource random(static_cast<std::uint32_t>(size));
    QBitArray usedWords(kWordCount + 1);
    for (int round = 1; round <= 3; ++round) {
        const int drawn = drawWord(*table, usedWords, random);
        if (!anyPlayable) {
            FUZZ_CHECK(drawn == 0);
            break;
        }
        FUZZ_CHECK(drawn >= 1 && drawn <= beforeGap);
        FUZZ_CHECK(isPlayableWord((*table)[drawn].Word.bytes()));
        layOut((*table)[drawn], random);
    }

    // The word editor on the same table: list, count, store and delete. Only for files of
    // up to a hundred entries, the most the fuzzer makes: the full-size hand-made files that
    // the script also feeds in are here for the reader, and a deletion in a table full of one
    // word takes minutes under the sanitizers; play_on_data runs the editor on those.
    if (size > 100 * sizeof(WordEntry))
        return 0;
    const QByteArray firstWord = (*table)[1].Word.bytes();
    const QList<QByteArray> listed = wordsWithPrefix(*table, firstWord.left(1));
    const int words = countWords(*table);
    FUZZ_CHECK(listed.size() <= words);
    const SavePlan plan = planSave(*table, firstWord + "X");
    if (plan.kind != SavePlan::TableFull) {
        FUZZ_CHECK(plan.entry >= 1 && plan.entry <= kWordCount);
        storeEntry((*table)[plan.entry], firstWord + "X", QByteArray("Hinweis"));
        FUZZ_CHECK(countWords(*table) == words + (plan.kind == SavePlan::AddWord ? 1 : 0));
    }
    if (!firstWord.isEmpty()) {
        const int before = countWords(*table);
        const int removed = deleteWord(*table, firstWord);
        FUZZ_CHECK(removed >= 1 && countWords(*table) == before - removed);
        FUZZ_CHECK(table->find(firstWord) == 0);
    }
    return 0;
}
