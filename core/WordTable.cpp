// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WordTable.h"

#include <cstdlib>
#include <new>
#include <type_traits>

#include "DataFile.h"

// Plain bytes, which calloc's zero memory holds as an empty table.
static_assert(std::is_aggregate_v<WordTable> && std::is_trivially_copyable_v<WordTable>);

int WordTable::firstEmptyEntry() const {
    for (int k = 1; k <= kWordCount; ++k)
        if ((*this)[k].isEmpty())
            return k;
    return 0;
}

int WordTable::find(const QByteArray& text) const {
    for (int k = 1; k <= kWordCount; ++k)
        if ((*this)[k].Word.equals(text))
            return k;
    return 0;
}

// The folder is joined to the file name without a separator, so exeDir must already end in one.
// The bytes go straight into the struct: a change to the layout of WordEntry changes the file
// format too.
void ReadWordFile(WordTable& table, const QString& exeDir) {
    readFileImage(exeDir + QLatin1String(kWordFileName), &table, sizeof table);
}

bool WriteWordFile(const WordTable& table, const QString& exeDir) {
    return writeFileImage(exeDir + QLatin1String(kWordFileName), &table, sizeof table);
}

// calloc hands out a large block as fresh pages, which are zero without being written to;
// the table, an aggregate of plain bytes, lives in them as they are.
ZeroedWordTable::ZeroedWordTable()
    : table_(static_cast<WordTable*>(std::calloc(1, sizeof(WordTable)))) {
    if (!table_)
        throw std::bad_alloc();
}

void ZeroedWordTable::Free::operator()(WordTable* table) const {
    std::free(table);
}
