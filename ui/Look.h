// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QString>

// The colours and typefaces the four windows are designed with, by the names the design
// gives them. A window's source file opens the namespace with a using-directive.
namespace Look {

inline const QColor kBlack(0, 0, 0);
inline const QColor kWhite(255, 255, 255);
inline const QColor kMaroon(128, 0, 0);
inline const QColor kGreen(0, 128, 0);
inline const QColor kNavy(0, 0, 128);
inline const QColor kPurple(128, 0, 128);
inline const QColor kRed(255, 0, 0);
inline const QColor kYellow(255, 255, 0);
inline const QColor kBlue(0, 0, 255);
inline const QColor kSilver(192, 192, 192);
inline const QColor kMoneyGreen(192, 220, 192);
inline const QColor kButtonFace(240, 240, 240);
// The two edges of a bevel: light where the light falls on a raised edge, dark in its shade.
inline const QColor kBevelLight(255, 255, 255);
inline const QColor kBevelDark(160, 160, 160);

inline const QString kArial = QStringLiteral("Arial");
inline const QString kSansSerif = QStringLiteral("MS Sans Serif");

} // namespace Look
