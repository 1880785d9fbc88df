// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoundLog.h"

Q_LOGGING_CATEGORY(lcSound, "mirelo.sound")
