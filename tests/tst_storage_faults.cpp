// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Saving into a folder that takes no writes (read-only, or a full disk): the windows save as
// always, nothing crashes, the game goes on, the change stays in memory and the old file on
// disk stays whole and unchanged.
//
// MIRELO_FAULT_DIR names the data folder to use; tests/script_full_disk.sh mounts small and
// read-only file systems, fills them with the old files by running this program with
// --write-old-files <folder>, and runs the tests on each. Without it the tests make their
// own folder read-only by its permissions; where that does not stop writes (as root), the
// data folder lies below a regular file, where no file can be made, and the old data is
// only in memory.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>
#include <optional>

#include "Controls.h"
#include "DataFile.h"
#include "Fixtures.h"
#include "GameFixture.h"
#include "LetterIndex.h"
#include "LetterLayout.h"
#include "RandomSource.h"
#include "TForm1.h"
#include "TForm2.h"
#include "TForm3.h"
#include "TForm4.h"
#include "Windows1252.h"
#include "WordListView.h"

namespace {

constexpr char kWriteOldFilesArgument[] = "--write-old-files";
const QStringList kDataFiles = {QStringLiteral("WordData.dat"), QStringLiteral("Settings.dat"),
                                QStringLiteral("Rekorde.dat")};

// The data the folder held before the fault: a short word list (an older, smaller file
// that fits the smallest test disk), options and a score table with low points, so that
// any played game is a record.
struct OldData {
    std::unique_ptr<WordTable> words = std::make_unique<WordTable>();
    GameSettings settings{1, 0};
    ScoreTable scores{};
    static constexpr int kWords = 4;

    OldData() {
        *words = makeWordTable({{QStringLiteral("Haus"), QStringLiteral("Man wohnt darin")},
                                {QStringLiteral("Baum"), QStringLiteral("Im Wald")},
                                {QStringLiteral("Wald"), QString()},
                                {QStringLiteral("Zug"), QStringLiteral("Bahn")}});
        for (int r = 1; r <= kScoreRanks; ++r)
            InsertScore(scores, "Alt", 11 - r, "01.01.2024");
    }

    QByteArray fileImage(const QString& name) const {
        if (name == kDataFiles[0])
            return QByteArray(reinterpret_cast<const char*>(words.get()), kWords * 42);
        if (name == kDataFiles[1])
            return QByteArray(reinterpret_cast<const char*>(&settings), sizeof settings);
        return QByteArray(reinterpret_cast<const char*>(&scores), sizeof scores);
    }
};

bool writeOldFiles(const QString& folder) {
    const OldData old;
    for (const QString& name : kDataFiles) {
        QFile file(folder + QLatin1Char('/') + name);
        const QByteArray bytes = old.fileImage(name);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

// True when a new file of a data file's size cannot be saved in the folder.
bool refusesWrites(const QString& folder) {
    const QByteArray probe(280, 'x');
    const QString path = folder + QStringLiteral("probe.dat");
    if (!writeFileImage(path, probe.constData(), static_cast<std::size_t>(probe.size())))
        return true;
    QFile::remove(path);
    return false;
}

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Types text key by key; QTest::keyClicks knows only ASCII, and names have umlauts.
void typeText(QWidget* field, const QString& text) {
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

template <typename T> QByteArray imageOf(const T& value) {
    return QByteArray(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

class TestStorageFaults : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void savedWordStaysInMemory();
    void deletedWordStaysDeletedInMemory();
    void recordStaysInTable();
    void optionsHoldAfterOk();

  private:
    // The game goes on: the main window takes input and a new game lays out its first round.
    void expectGameGoesOn();

    OldData old_;
    std::optional<QTemporaryDir> ownDir_;
    QString folder_; // with its trailing separator
    bool refuses_ = false;
    QStringList filesBefore_;
    QMap<QString, QByteArray> bytesBefore_; // absent files are left out
    std::unique_ptr<FolderGame> game_;
};

void TestStorageFaults::initTestCase() {
    const QString given = qEnvironmentVariable("MIRELO_FAULT_DIR");
    if (!given.isEmpty()) {
        folder_ = QDir(given).absolutePath() + QLatin1Char('/');
        QVERIFY2(QDir(folder_).exists(), qPrintable(folder_ + QStringLiteral(" does not exist")));
        refuses_ = refusesWrites(folder_);
        qInfo("data folder %s, which %s", qPrintable(folder_),
              refuses_ ? "refuses every write" : "takes small files only");
        return;
    }
    ownDir_.emplace();
    QVERIFY(ownDir_->isValid());
    folder_ = ownDir_->path() + QLatin1Char('/');
    QVERIFY(writeOldFiles(folder_));
    QVERIFY(QFile::setPermissions(ownDir_->path(), QFile::ReadOwner | QFile::ExeOwner |
                                                       QFile::ReadGroup | QFile::ExeGroup));
    refuses_ = refusesWrites(folder_);
    if (!refuses_) {
        // Permissions do not stop this user. No one can make a file below a regular file.
        QFile::setPermissions(ownDir_->path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString blocker = ownDir_->path() + QStringLiteral("/not-a-folder");
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        folder_ = blocker + QLatin1Char('/');
        refuses_ = refusesWrites(folder_);
        QVERIFY2(refuses_, "no folder refuses writes here; run tests/script_full_disk.sh");
        qInfo("a read-only folder takes writes for this user; the data folder lies below a "
              "regular file and the old data is only in memory");
    }
}

void TestStorageFaults::init() {
    filesBefore_ = filesIn(folder_);
    bytesBefore_.clear();
    for (const QString& name : kDataFiles) {
        QFile file(folder_ + name);
        if (file.open(QIODevice::ReadOnly))
            bytesBefore_[name] = file.readAll();
    }
    game_ = std::make_unique<FolderGame>(folder_, 7, [this](GameState& state) {
        // Where the folder cannot even be read, the old data lives on in memory: a failed
        // read keeps what the tables held.
        state.WordTable = *old_.words;
        if (!QFile::exists(folder_ + kDataFiles[1]))
            state.GameSettings = old_.settings;
        state.ScoreTable = old_.scores;
    });
    game_->form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(game_->form1.get()));
}

void TestStorageFaults::cleanup() {
    // No save may leave a temporary file behind, least of all on a full disk.
    QCOMPARE(filesIn(folder_), filesBefore_);
    const GameState& state = game_->state();
    const QMap<QString, QByteArray> memory = {{kDataFiles[0], imageOf(state.WordTable)},
                                              {kDataFiles[1], imageOf(state.GameSettings)},
                                              {kDataFiles[2], imageOf(state.ScoreTable)}};
    for (auto it = bytesBefore_.cbegin(); it != bytesBefore_.cend(); ++it) {
        QFile file(folder_ + it.key());
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(it.key() + QStringLiteral(" is gone")));
        const QByteArray now = file.readAll();
        // A folder that takes some writes may hold the new image; never anything else.
        const bool unchanged = now == it.value();
        QVERIFY2(unchanged || (!refuses_ && now == memory[it.key()]),
                 qPrintable(it.key() + QStringLiteral(" is neither the old nor the new image")));
    }
    game_.reset();
}

void TestStorageFaults::expectGameGoesOn() {
    TForm1& form1 = *game_->form1;
    QVERIFY(form1.isEnabled());
    QVERIFY(form1.NeuesSpiel1->isVisible());
    form1.NeuesSpiel1Click();
    QVERIFY(game_->state().CurrentWord >= 1);
    QCOMPARE(game_->state().Round, 2);
    QVERIFY(form1.TilePanels[1]->isVisible());
    QVERIFY(game_->dialogs.errors.isEmpty());
}

void TestStorageFaults::savedWordStaysInMemory() {
    FolderGame& game = *game_;
    game.form1->Einstellungen1Click();
    QVERIFY(game.form4->isVisible());
    QTest::keyClicks(game.form4->Edit1, QStringLiteral("Zyklop"));
    QTest::keyClicks(game.form4->Edit2, QStringLiteral("Riese mit einem Auge"));
    QTest::mouseClick(game.form4->Button2, Qt::LeftButton);

    const int entry = game.state().WordTable.find("Zyklop");
    QCOMPARE(entry, OldData::kWords + 1);
    QCOMPARE(game.state().WordTable[entry].Hint.text(), QStringLiteral("Riese mit einem Auge"));
    QVERIFY(game.listedWords().contains(QStringLiteral("Zyklop")));
    QCOMPARE(game.listedWords().size(), OldData::kWords + 1);
    QVERIFY(game.form4->isVisible()); // the editor stays open for the next word

    QTest::mouseClick(game.form4->Button3, Qt::LeftButton);
    QVERIFY(!game.form4->isVisible());
    expectGameGoesOn();
    // The round read no older file over it: the word lasts until the program ends.
    QCOMPARE(game.state().WordTable.find("Zyklop"), OldData::kWords + 1);
}

void TestStorageFaults::deletedWordStaysDeletedInMemory() {
    FolderGame& game = *game_;
    game.form1->Einstellungen1Click();
    const int row = static_cast<int>(game.listedWords().indexOf(QStringLiteral("Baum")));
    QVERIFY(row >= 0);
    game.form4->ListBox1->selectRow(row);
    QTest::mouseClick(game.form4->Button1, Qt::LeftButton);

    QCOMPARE(game.dialogs.asked.size(), 1);
    QCOMPARE(game.state().WordTable.find("Baum"), 0);
    QCOMPARE(game.state().WordTable.firstEmptyEntry(), OldData::kWords);
    QVERIFY(!game.listedWords().contains(QStringLiteral("Baum")));

    QTest::mouseClick(game.form4->Button3, Qt::LeftButton);
    expectGameGoesOn();
}

void TestStorageFaults::recordStaysInTable() {
    FolderGame& game = *game_;
    game.form1->NeuesSpiel1Click();
    for (int round = 1; round <= 10; ++round) {
        QVERIFY2(game.state().CurrentWord >= 1, "a round without a word");
        solveWordOnBoard(*game.form1);
    }
    QVERIFY2(game.form2->isVisible(), "the game's end asks for the record's name");
    QVERIFY(!game.form1->isEnabled());
    const std::int32_t score = game.state().Score;
    typeText(game.form2->Edit1, QStringLiteral("Zoë"));
    QTest::mouseClick(game.form2->Button1, Qt::LeftButton);

    QVERIFY(!game.form2->isVisible());
    // A folder that takes small files only may take the 280 bytes of the table. Where the
    // save failed the player is told, as the settings window tells of its failed saves.
    QFile onDisk(folder_ + kDataFiles[2]);
    const bool saved =
        onDisk.open(QIODevice::ReadOnly) && onDisk.readAll() == imageOf(game.state().ScoreTable);
    QCOMPARE(game.dialogs.informed.filter(QStringLiteral("Rekorde.dat")).size(), saved ? 0 : 1);
    // Opening the high-score window reads no older file over the record.
    game.form1->Bestenlisteanzeigen1Click();
    QCOMPARE(game.form3->ScoreCells[1]->Caption(), QStringLiteral("Zoë"));
    game.form3->Button1Click();
    const ScoreEntry& first = game.state().ScoreTable[1];
    QCOMPARE(first.Name.text(), QStringLiteral("Zoë"));
    QCOMPARE(first.Date.bytes(), QByteArray("24.12.2025"));
    QCOMPARE(first.Points, score);
    QCOMPARE(game.state().ScoreTable[2].Points, old_.scores[1].Points);
    expectGameGoesOn();
}

void TestStorageFaults::optionsHoldAfterOk() {
    FolderGame& game = *game_;
    game.form1->Einstellungen1Click();
    QTest::mouseClick(game.form4->RadioButton2, Qt::LeftButton);
    QTest::mouseClick(game.form4->RadioButton4, Qt::LeftButton);
    QTest::mouseClick(game.form4->Button3, Qt::LeftButton);

    QVERIFY(!game.form4->isVisible());
    QCOMPARE(game.state().GameSettings.HelpMode, kHelpInOrder);
    QCOMPARE(game.state().GameSettings.LetterOrder, kLettersAlphabetical);
    expectGameGoesOn();
    // The options in memory rule the round: tiles in alphabetical order.
    const QByteArray& word = game.state().roundWord;
    const QVector<int> expected = alphabeticalLayout(word);
    for (int c = 1; c <= word.size(); ++c)
        QCOMPARE(game.state().board.tile(c).letter, expected[c - 1]);
}

int main(int argc, char* argv[]) {
    if (argc == 3 && qstrcmp(argv[1], kWriteOldFilesArgument) == 0)
        return writeOldFiles(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    QApplication application(argc, argv);
    TestStorageFaults test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_storage_faults.moc"
