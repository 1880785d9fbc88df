// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FontWarmUp.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <clocale>
#include <fontconfig/fontconfig.h>

#include "Controls.h"
#include "Look.h"
#include "ProcessorToLeave.h"

namespace {

// Filling the database is the first font's work; finding the fallbacks depends on the family
// and on upright or italic, which the main window's captions both use.
void fillFontDatabase() {
    for (const bool italic : {false, true})
        QFontMetrics(pixelFont(Look::kArial, 16, true, italic)).height();
}

// Platforms that make their font database as the application is made; the headless one makes
// it at its first use, which the main thread might be making at the same moment.
bool databaseMadeWithApplication() {
    const QString platform = QGuiApplication::platformName();
    return platform == u"xcb" || platform.startsWith(u"wayland");
}

} // namespace

FontWarmUp::Steps FontWarmUp::systemSteps() {
    return {[] { FcInit(); }, databaseMadeWithApplication, fillFontDatabase};
}

FontWarmUp::FontWarmUp(Steps steps)
    : databaseMadeWithApplication_(steps.databaseMadeWithApplication) {
    // The locale is set first, as QApplication sets it, so that it does not change under the
    // thread while fontconfig reads the numbers in its files.
    std::setlocale(LC_ALL, "");
    reader_ = std::thread([withDatabase = withDatabase_.get_future(),
                           mainProcessor = ProcessorToLeave(), steps = std::move(steps)]() mutable {
        mainProcessor.leave();
        steps.readConfiguration();
        if (withDatabase.get())
            steps.fillDatabase();
    });
}

FontWarmUp::~FontWarmUp() {
    wait();
}

FontWarmUp::WhileApplicationLives FontWarmUp::applicationMade() {
    if (!told_) {
        told_ = true;
        withDatabase_.set_value(databaseMadeWithApplication_());
    }
    return WhileApplicationLives(*this);
}

void FontWarmUp::wait() {
    if (!told_) {
        told_ = true;
        withDatabase_.set_value(false);
    }
    if (reader_.joinable())
        reader_.join();
}
