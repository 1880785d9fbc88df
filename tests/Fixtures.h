// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>
#include <functional>
#include <utility>

#include "Board.h"
#include "Dialogs.h"
#include "SoundPlayers.h"
#include "WordTable.h"

// Test doubles for the side effects of the game.

// Remembers every cue asked for.
struct RecordingCues : CuePlayer {
    QVector<Cue> played;
    void PlayCue(Cue cue) override { played.append(cue); }
};

// Remembers every call on the music.
struct RecordingMusic : MusicPlayer {
    QStringList calls;
    bool openResult = true;
    bool Open(const QString& path) override {
        calls << QStringLiteral("open ") + path;
        return openResult;
    }
    void Play() override { calls << QStringLiteral("play"); }
    void Pause() override { calls << QStringLiteral("pause"); }
};

// Answers questions from a script (Ja when the script is empty) and records every text.
struct ScriptedDialogs : Dialogs {
    QVector<bool> answers;
    QStringList asked;
    QStringList informed;
    QStringList errors;
    std::function<void()> onInform; // runs as an information box is shown
    bool ask(const QString& text) override {
        asked << text;
        return answers.isEmpty() ? true : answers.takeFirst();
    }
    void inform(const QString& text) override {
        informed << text;
        if (onInform)
            onInform();
    }
    void error(const QString& text) override { errors << text; }
};

// A fresh data folder, with its trailing separator, removed after the test.
struct TempExeDir {
    QTemporaryDir dir;
    QString path() const { return dir.path() + QLatin1Char('/'); }
    QString file(const QString& name) const { return path() + name; }
    void write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;
};

// A packed word table from (word, hint) pairs given as Unicode text.
WordTable makeWordTable(const QVector<std::pair<QString, QString>>& words);
// The words "WA", "WB" ... "WZ", "WAA" ... with a hint each.
QVector<std::pair<QString, QString>> numberedWords(int count);

// Writes each letter on tile p and puts that tile into slot p with the moves of the mouse;
// a kNoLetter leaves its slot empty.
void putLettersInSlots(Board& board, const QVector<int>& letters);
// Spells an upper-cased word into its slots with the tiles that spell its letters, shown or
// not, after sending every tile home and releasing every slot at once; a letter no tile
// spells leaves its slot empty.
void spellWordOnBoard(Board& board, const QByteArray& word);

// The cues as letters, for tables: u pick-up, d put-down, h sent home, x the wrong-word sound,
// r the refusal of a key, s a right word, n a new round, m "Menü", b a menu item, ? any other.
QString cueLetters(const QVector<Cue>& cues);
