// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How the pictures are read: only the image plugin of a picture's own format is loaded,
// pictures decoded in advance are the pictures read at once, in their order, and a control
// takes a picture that is still being made when it first needs it.
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTest>

#include "Controls.h"
#include "Pictures.h"

namespace {

const char* const kBackground = ":/pictures/Background.jpg";

// The image plugins this process has loaded, by file name.
QStringList loadedImagePlugins() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no /proc/self/maps)")};
    QStringList plugins;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype at = line.indexOf("/imageformats/");
        if (at < 0)
            continue;
        const QString name = QString::fromLocal8Bit(line.mid(at + 14));
        if (!plugins.contains(name))
            plugins << name;
    }
    return plugins;
}

bool samePicture(const QPixmap& a, const QPixmap& b) {
    return a.size() == b.size() && a.devicePixelRatio() == b.devicePixelRatio() &&
           a.toImage().convertToFormat(QImage::Format_ARGB32) ==
               b.toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT
  private slots:
    // First: a picture read earlier in this process would have loaded the plugins already.
    void onlyThePluginOfThePicturesFormatIsLoaded() {
        const QString plugins =
            QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/imageformats");
        const QStringList installed = QDir(plugins).entryList({QStringLiteral("*.so")});
        if (!installed.contains(QStringLiteral("libqjpeg.so")) || installed.size() < 2)
            QSKIP("needs the JPEG plugin and another image plugin installed");
        QCOMPARE(loadedImagePlugins(), QStringList());

        // Bitmaps and PNG pictures are read by Qt itself: no plugin at all.
        QVERIFY(!loadPicture(QStringLiteral(":/pictures/Letter01.bmp"), 1.0).isNull());
        QVERIFY(!loadPicture(QStringLiteral(":/pictures/Letter01.bmp"), 2.0).isNull());
        QVERIFY(!loadPicture(QStringLiteral(":/icon/Mirelo.png"), 1.0).isNull());
        QCOMPARE(loadedImagePlugins(), QStringList());

        // The JPEG background loads the JPEG plugin, and that one only.
        QVERIFY(!PictureInAdvance(QLatin1String(kBackground)).take().isNull());
        QCOMPARE(loadedImagePlugins(), QStringList{QStringLiteral("libqjpeg.so")});
    }

    void aPictureInAdvanceIsThePictureReadAtOnce_data() {
        QTest::addColumn<QString>("resource");
        QTest::newRow("the JPEG background") << QString::fromLatin1(kBackground);
        QTest::newRow("a letter bitmap") << QStringLiteral(":/pictures/Letter27.bmp");
        QTest::newRow("the arrow") << QStringLiteral(":/pictures/Arrow.bmp");
        QTest::newRow("no such picture") << QStringLiteral(":/pictures/Missing.bmp");
    }
    void aPictureInAdvanceIsThePictureReadAtOnce() {
        QFETCH(QString, resource);
        PictureInAdvance inAdvance(resource);
        const QPixmap read = loadPicture(resource);
        const QPixmap taken = inAdvance.take();
        QVERIFY(samePicture(taken, read));
        QCOMPARE(taken.isNull(), resource.contains(QLatin1String("Missing")));
        QVERIFY(inAdvance.take().isNull()); // given once
    }

    void picturesInAdvanceComeInTheOrderNamed() {
        // A missing picture keeps its place, so that the others keep their numbers.
        const QStringList names{
            QStringLiteral(":/pictures/Letter03.bmp"), QStringLiteral(":/pictures/Missing.bmp"),
            QStringLiteral(":/pictures/Letter00.bmp"), QStringLiteral(":/pictures/Letter28.bmp")};
        PicturesInAdvance inAdvance(names);
        const std::vector<QPixmap> taken = inAdvance.take();
        QCOMPARE(taken.size(), size_t(names.size()));
        for (int i = 0; i < names.size(); ++i) {
            const QPixmap read = loadPicture(names[i]);
            QVERIFY2(samePicture(taken[size_t(i)], read), qPrintable(names[i]));
            QCOMPARE(taken[size_t(i)].isNull(), i == 1);
        }
        QVERIFY(!samePicture(taken[0], taken[2])); // not one picture given for all
        QVERIFY(inAdvance.take().empty());         // given once
    }

    void aPictureInAdvanceNeverTakenEndsWithItsOwner() {
        // Its thread is waited for: nothing is left decoding into a destroyed object.
        for (int i = 0; i < 5; ++i)
            PictureInAdvance(QLatin1String(kBackground));
    }

    void aLaterPictureIsTakenWhenFirstNeeded() {
        QWidget window;
        auto* picture = new TPicture(&window);
        picture->setGeometry(0, 0, 40, 60);
        const QPixmap letter = loadPicture(QStringLiteral(":/pictures/Letter05.bmp"), 1.0);
        int asked = 0;
        picture->setPicture([&] {
            ++asked;
            return letter;
        });
        QCOMPARE(asked, 0);

        // The first paint takes it, and keeps it.
        const QImage painted = picture->grab().toImage();
        QCOMPARE(asked, 1);
        QCOMPARE(painted.convertToFormat(QImage::Format_ARGB32),
                 letter.toImage().convertToFormat(QImage::Format_ARGB32));
        QVERIFY(samePicture(picture->Picture(), letter));
        picture->grab();
        QCOMPARE(asked, 1);

        // A picture set later replaces one still to come.
        picture->setPicture([&] {
            ++asked;
            return letter;
        });
        const QPixmap arrow = loadPicture(QStringLiteral(":/pictures/Arrow.bmp"), 1.0);
        picture->setPicture(arrow);
        QVERIFY(samePicture(picture->Picture(), arrow));
        QCOMPARE(asked, 1);
    }
};

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
