// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WordList.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "GermanOrder.h"

namespace {

bool hasPrefix(const WordEntry& entry, const QByteArray& prefix) {
    const int n = static_cast<int>(prefix.size());
    return entry.Word.size() >= n && std::memcmp(entry.Word.chars, prefix.constData(), n) == 0;
}

// A word's place in German alphabetical order as bytes that compare like germanLess:
// each character's sort key in two big-endian bytes, so a plain byte comparison of two
// keys, shorter before longer on a tie, gives the order, and the word's own bytes break
// the remaining ties. Working it out once per word keeps sorting 20000 words well inside
// one frame.
struct SortKey {
    std::array<unsigned char, 2 * 10> key;
    int keyLength;
    const WordEntry* entry;
};

const std::array<std::uint16_t, 256>& sortKeyTable() {
    static const std::array<std::uint16_t, 256> table = [] {
        std::array<std::uint16_t, 256> keys{};
        for (int c = 0; c < 256; ++c)
            keys[static_cast<size_t>(c)] =
                static_cast<std::uint16_t>(germanSortKey(static_cast<char>(c)));
        return keys;
    }();
    return table;
}

SortKey makeSortKey(const WordEntry& entry, const std::array<std::uint16_t, 256>& keys) {
    SortKey k{};
    const int n = entry.Word.size();
    for (int i = 0; i < n; ++i) {
        const std::uint16_t key = keys[static_cast<unsigned char>(entry.Word.chars[i])];
        k.key[static_cast<size_t>(2 * i)] = static_cast<unsigned char>(key >> 8);
        k.key[static_cast<size_t>(2 * i + 1)] = static_cast<unsigned char>(key & 0xFF);
    }
    k.keyLength = 2 * n;
    k.entry = &entry;
    return k;
}

bool sortsBefore(const SortKey& a, const SortKey& b) {
    const int common = std::min(a.keyLength, b.keyLength);
    if (const int order = std::memcmp(a.key.data(), b.key.data(), static_cast<size_t>(common)))
        return order < 0;
    if (a.keyLength != b.keyLength)
        return a.keyLength < b.keyLength;
    return std::memcmp(a.entry->Word.chars, b.entry->Word.chars,
                       static_cast<size_t>(a.entry->Word.size())) < 0;
}

// Copies word and hint the way a save stores them, so a move leaves the same bytes behind
// in the target's fields as a save would.
void moveEntry(WordEntry& target, const WordEntry& source) {
    target.Word.assign(source.Word);
    target.Hint.assign(source.Hint);
}

bool hasAnyLength(const WordEntry& entry) {
    return entry.Word.length != 0 || entry.Hint.length != 0;
}

} // namespace

QList<QByteArray> wordsWithPrefix(const WordTable& table, const QByteArray& prefix) {
    const auto& keys = sortKeyTable();
    std::vector<SortKey> matches;
    matches.reserve(kWordCount);
    for (const WordEntry& entry : table.entries)
        if (!entry.isEmpty() && hasPrefix(entry, prefix))
            matches.push_back(makeSortKey(entry, keys));
    std::sort(matches.begin(), matches.end(), sortsBefore);
    QList<QByteArray> words;
    words.reserve(static_cast<qsizetype>(matches.size()));
    for (const SortKey& match : matches)
        words.append(match.entry->Word.bytes());
    return words;
}

SortedWords::SortedWords() = default;
SortedWords::~SortedWords() = default;

QList<QByteArray> SortedWords::withPrefix(const WordTable& table, const QByteArray& prefix) {
    if (!sortedFrom_ || std::memcmp(sortedFrom_.get(), &table, sizeof table) != 0) {
        all_ = wordsWithPrefix(table, QByteArray());
        if (!sortedFrom_)
            sortedFrom_ = std::make_unique<WordTable>();
        *sortedFrom_ = table;
    }
    if (prefix.isEmpty())
        return all_;
    QList<QByteArray> words;
    for (const QByteArray& word : all_)
        if (word.startsWith(prefix))
            words.append(word);
    return words;
}

int countWords(const WordTable& table) {
    return static_cast<int>(std::count_if(table.entries.begin(), table.entries.end(),
                                          [](const WordEntry& e) { return !e.isEmpty(); }));
}

void storeEntry(WordEntry& entry, const QByteArray& word, const QByteArray& hint) {
    entry.Word.assign(word);
    entry.Hint.assign(hint);
}

SavePlan planSave(const WordTable& table, const QByteArray& word) {
    const int existing = lookupWord(table, word);
    if (existing != 0)
        return {SavePlan::ReplaceHint, existing, false};
    const int empty = table.firstEmptyEntry();
    // A full table gets no advice about the length: the word cannot be stored anyway, and
    // the player needs to hear why, not how long words should be.
    if (empty == 0)
        return {SavePlan::TableFull, 0, false};
    return {SavePlan::AddWord, empty, word.size() < kAdvisedWordLength};
}

int deleteWord(WordTable& table, const QByteArray& word) {
    // Entries behind the last one with any length byte set are all-empty; moving them up
    // would only copy zero lengths onto zero lengths, so the shifting stops there. The
    // bytes come out the same as moving all the way to entry 20000.
    int lastUsed = kWordCount;
    while (lastUsed > 0 && !hasAnyLength(table[lastUsed]))
        --lastUsed;

    int removed = 0;
    int k = 1;
    while (k <= lastUsed) {
        if (!table[k].Word.equals(word)) {
            ++k;
            continue;
        }
        for (int j = k; j < lastUsed; ++j)
            moveEntry(table[j], table[j + 1]);
        table[lastUsed].Word.length = 0;
        table[lastUsed].Hint.length = 0;
        --lastUsed;
        ++removed;
    }
    return removed;
}
