// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <functional>
#include <future>
#include <vector>

// The program's pictures come in two sizes: the one the windows are laid out in, and one drawn
// at twice that size for screens with more device pixels per logical pixel. The larger one
// carries "@2x" before the suffix of the name (and is a PNG where the small one is a bitmap).

// The name of the picture drawn at twice the size of the one named, as found in the
// resources, or an empty string where there is none.
QString doubleSizePictureName(const QString& resource);

// Loads a picture for a screen of the given device pixel ratio: the double-size picture
// above a ratio of 1, marked as such, so that it covers the same logical pixels as the small
// one; otherwise, or where there is no double-size picture, the small one.
QPixmap loadPicture(const QString& resource, qreal devicePixelRatio);

// The same, for the application's screens (the highest ratio among them).
QPixmap loadPicture(const QString& resource);

// What a helper thread runs first, made on the thread that starts it (the program moves its
// helpers off that thread's processor, app/ProcessorToLeave.h); empty: nothing.
using HelperThreadStart = std::function<void()>;

// Pictures decoded one after another on a thread of their own from the moment this is made,
// each chosen for the application's screens as loadPicture chooses it, so that the windows
// are built meanwhile. Its end waits for the thread.
class PicturesInAdvance {
  public:
    explicit PicturesInAdvance(const QStringList& resources, HelperThreadStart start = {});

    // Waits for the pictures, in the order named; the first call only (none after it).
    std::vector<QPixmap> take();

  private:
    std::future<std::vector<QImage>> images_;
};

// The same for one picture; a null picture after the first call of take().
class PictureInAdvance {
  public:
    explicit PictureInAdvance(const QString& resource, HelperThreadStart start = {});

    QPixmap take();

  private:
    PicturesInAdvance picture_;
};
