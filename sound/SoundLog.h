// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLoggingCategory>

// Why there is no sound: the audio device that does not open, a cue that does not decode,
// the soundfont that does not load. Silent in a run where all of it works; switched off
// with QT_LOGGING_RULES="mirelo.sound.warning=false".
Q_DECLARE_LOGGING_CATEGORY(lcSound)
