// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FontWarmUp.h"

#include <clocale>
#include <fontconfig/fontconfig.h>

FontWarmUp::FontWarmUp() {
    // The locale is set first, as QApplication sets it, so that it does not change under the
    // thread while fontconfig reads the numbers in its files.
    std::setlocale(LC_ALL, "");
    reader_ = std::thread([] { FcInit(); });
}

FontWarmUp::~FontWarmUp() {
    wait();
}

void FontWarmUp::wait() {
    if (reader_.joinable())
        reader_.join();
}
