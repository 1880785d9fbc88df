// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit's controls and timer are told apart by their type: a cast to the wrong
// control, or a search for children of one type, finds nothing of another.
#include <QTest>
#include <functional>

#include "Controls.h"
#include "TBevel.h"
#include "VclTimer.h"

namespace {

// The new object belongs to parent, which deletes it when the row ends. An unlisted name gives
// nullptr, so a type added to the rows must be added here as well.
QObject* make(const QString& type, QWidget* parent) {
    if (type == QLatin1String("TPanel"))
        return new TPanel(parent);
    if (type == QLatin1String("TPicture"))
        return new TPicture(parent);
    if (type == QLatin1String("TLabel"))
        return new TLabel(parent);
    if (type == QLatin1String("TBevel"))
        return new TBevel(parent);
    if (type == QLatin1String("VclTimer"))
        return new VclTimer(
            500, [] {}, parent);
    if (type == QLatin1String("QWidget"))
        return new QWidget(parent);
    return nullptr;
}

} // namespace

class ControlsTest : public QObject {
    Q_OBJECT
  private slots:
    void typesAreExact_data() {
        QTest::addColumn<QString>("type");
        for (const char* type : {"TPanel", "TPicture", "TLabel", "TBevel", "VclTimer", "QWidget"})
            QTest::newRow(type) << QString::fromLatin1(type);
    }
    void typesAreExact() {
        QFETCH(QString, type);
        QWidget parent;
        QObject* made = make(type, &parent);
        QVERIFY(made);
        // A class without its own Q_OBJECT would report its base's name here, and a cast to it
        // could not tell it from that base.
        QCOMPARE(QString::fromLatin1(made->metaObject()->className()), type);

        const auto is = [&](const char* name) { return type == QLatin1String(name); };
        QCOMPARE(qobject_cast<TPanel*>(made) != nullptr, is("TPanel"));
        QCOMPARE(qobject_cast<TPicture*>(made) != nullptr, is("TPicture"));
        QCOMPARE(qobject_cast<TLabel*>(made) != nullptr, is("TLabel"));
        QCOMPARE(qobject_cast<TBevel*>(made) != nullptr, is("TBevel"));
        QCOMPARE(qobject_cast<VclTimer*>(made) != nullptr, is("VclTimer"));
        // MouseControl is a shared base of three of the types; the bevel, the timer and a plain
        // widget must stay outside it.
        QCOMPARE(qobject_cast<MouseControl*>(made) != nullptr,
                 is("TPanel") || is("TPicture") || is("TLabel"));

        // Without a name, findChild() goes by type alone, and the made object is the one child the
        // test gives to parent.
        QCOMPARE(parent.findChild<TPanel*>() != nullptr, is("TPanel"));
        QCOMPARE(parent.findChild<TLabel*>() != nullptr, is("TLabel"));
        QCOMPARE(parent.findChild<VclTimer*>() != nullptr, is("VclTimer"));
    }
};

// Widgets need a QApplication, which this main creates; with the guiless one the first QWidget
// would abort the test.
QTEST_MAIN(ControlsTest)
#include "tst_controls.moc"
