// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How fast the word editor answers a key release and how fast the settings window opens,
// both on a full table of 20000 words, each beside a baseline measured in the same run.

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "Dialogs.h"
#include "GameState.h"
#include "SoundPlayers.h"
#include "TForm4.h"
#include "Windows1252.h"

namespace {

struct SilentCues : CuePlayer {
    void PlayCue(Cue) override {}
};

struct SilentDialogs : Dialogs {
    bool ask(const QString&) override { return true; }
    void inform(const QString&) override {}
    void error(const QString&) override {}
};

// A reproducible full table: words of 3 to 10 letters, German-looking letter mix with
// umlauts, about one in eight starting with a small letter, each with a hint.
void fillFullTable(WordTable& table) {
    static const char kLetters[] = "EEEEENNNIIISSSRRRAAATTTDDHHULLCGMOBWFKZPV\xC4\xD6\xDC";
    const int letterCount = static_cast<int>(sizeof kLetters) - 1;
    std::uint32_t seed = 20000;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int k = 1; k <= kWordCount; ++k) {
        QByteArray word;
        const int length = 3 + static_cast<int>(next() % 8);
        for (int i = 0; i < length; ++i) {
            char c = kLetters[next() % letterCount];
            if (i > 0 || next() % 8 == 0)
                c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            word.append(c);
        }
        table[k].Word.assign(word);
        table[k].Hint.assign("Hinweis zu " + word);
    }
}

double medianMs(int runs, const std::function<double()>& run) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(run());
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double timeMs(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void printFigure(const char* name, double value, const char* baselineName, double baseline) {
    std::printf("%s: %.3f ms (baseline %s: %.3f ms, ratio %.3g)\n", name, value, baselineName,
                baseline, value / baseline);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir dir;
    auto state = std::make_unique<GameState>();
    state->ExeDir = dir.path() + QLatin1Char('/');
    fillFullTable(state->WordTable);
    WriteWordFile(state->WordTable, state->ExeDir);

    SilentCues cues;
    SilentDialogs dialogs;
    QWidget mainWindow;
    TForm4 form(*state, cues, dialogs, &mainWindow);
    form.openWindow();
    QCoreApplication::processEvents();
    // Typing goes on in an open window whose list was sorted when it opened.

    // Baseline: touching every byte of the table once, as the refill's walk must at least.
    volatile unsigned sink = 0;
    const double scan = medianMs(51, [&] {
        return timeMs([&] {
            const auto* bytes = reinterpret_cast<const unsigned char*>(&state->WordTable);
            unsigned sum = 0;
            for (std::size_t i = 0; i < sizeof(WordTable); ++i)
                sum += bytes[i];
            sink = sink + sum;
        });
    });

    // A key release: the refill, the list's new layout and the repaint it asks for.
    auto keyRelease = [&](const QString& fieldText) {
        return medianMs(31, [&] {
            form.Edit1->setText(fieldText);
            return timeMs([&] {
                form.Filtern(Qt::Key_Backspace);
                QCoreApplication::processEvents();
            });
        });
    };
    const double emptyPrefix = keyRelease(QString());
    printFigure("key release in the word field with empty prefix listing 20000 words", emptyPrefix,
                "bare scan of 840000 bytes", scan);
    const double letterPrefix = keyRelease(QStringLiteral("K"));
    printFigure("key release in the word field with one-letter prefix K", letterPrefix,
                "bare scan of 840000 bytes", scan);

    // Baseline: what a plain list widget costs for the same 20000 words, shown and painted.
    QStringList texts;
    for (const WordEntry& entry : state->WordTable.entries)
        texts << entry.Word.text();
    const double plainList = medianMs(11, [&] {
        QListWidget list;
        list.resize(121, 169);
        const double ms = timeMs([&] {
            for (const QString& text : texts)
                list.addItem(text);
            list.show();
            QCoreApplication::processEvents();
        });
        return ms;
    });

    // Each opening gets a window of its own, so it sorts the whole list as the first opening
    // of a run does; the window itself is built at program start and is not timed.
    const double opening = medianMs(11, [&] {
        TForm4 fresh(*state, cues, dialogs, &mainWindow);
        return timeMs([&] {
            fresh.openWindow();
            QCoreApplication::processEvents();
        });
    });
    printFigure("opening the settings window with 20000 words", opening,
                "filling a plain QListWidget with 20000 items", plainList);
    return sink == 1 ? 1 : 0;
}
