#include "settings/WordList.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "game/GermanOrder.h"

namespace {

bool hasPrefix(const WordEntry& entry, const QByteArray& prefix) {
    const int n = static_cast<int>(prefix.size());
    return entry.Word.size() >= n && std::memcmp(entry.Word.chars, prefix.constData(), n) == 0;
}

// A view of the word's bytes without a copy, for sorting.
QByteArray wordView(const WordEntry* entry) {
    return QByteArray::fromRawData(entry->Word.chars, entry->Word.size());
}

// Copies word and hint the way a save stores them, so a move leaves the same bytes behind
// in the target's fields as a save would.
void moveEntry(WordEntry& target, const WordEntry& source) {
    target.Word.assign(source.Word.bytes());
    target.Hint.assign(source.Hint.bytes());
}

bool hasAnyLength(const WordEntry& entry) {
    return entry.Word.length != 0 || entry.Hint.length != 0;
}

} // namespace

QList<QByteArray> wordsWithPrefix(const WordTable& table, const QByteArray& prefix) {
    std::vector<const WordEntry*> matches;
    matches.reserve(kWordCount);
    for (const WordEntry& entry : table.entries)
        if (!entry.isEmpty() && hasPrefix(entry, prefix))
            matches.push_back(&entry);
    std::sort(matches.begin(), matches.end(), [](const WordEntry* a, const WordEntry* b) {
        return germanLess(wordView(a), wordView(b));
    });
    QList<QByteArray> words;
    words.reserve(static_cast<qsizetype>(matches.size()));
    for (const WordEntry* entry : matches)
        words.append(entry->Word.bytes());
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
