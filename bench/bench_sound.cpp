// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How long PlayCue keeps a mouse or timer handler waiting, and how much of one core the
// welcome music costs. Run: build/bench/bench_sound [Song1.mid]
//
// PlayCue is timed on SDL's dummy device (unless SDL_AUDIODRIVER names another) with the
// music playing, so the device's callback renders the song meanwhile, as on the welcome
// screen. Its baseline is Mix_Playing, which takes the same mixer lock and does nothing
// else. The music's share is the CPU time of rendering a minute of the song in the blocks
// the feed thread renders, over the minute it lasts; its baseline fills the same blocks
// with silence.
#include <QFileInfo>
#include <QString>
#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <thread>
#include <vector>

#include "MidiFeed.h"
#include "MidiMusic.h"
#include "SoundOutput.h"

namespace {

using Clock = std::chrono::steady_clock;

struct CallTimes {
    double meanMicros = 0;
    double worstMicros = 0;
};

// Calls `call` every 200 microseconds for `seconds`, timing each call alone; the gaps let
// the calls fall on every phase of the device's callback.
CallTimes timeCalls(const std::function<void(int)>& call, double seconds) {
    std::vector<double> micros;
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    for (int i = 0; Clock::now() < end; ++i) {
        const auto start = Clock::now();
        call(i);
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    CallTimes t;
    for (double m : micros)
        t.meanMicros += m;
    t.meanMicros /= double(std::max<std::size_t>(1, micros.size()));
    t.worstMicros = *std::max_element(micros.begin(), micros.end());
    return t;
}

double threadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

void printFigure(const char* name, double value, const char* unit, const char* baselineName,
                 double baseline) {
    std::printf("%s: %.4g %s (baseline %s: %.4g %s, ratio %.3g)\n", name, value, unit, baselineName,
                baseline, unit, baseline > 0 ? value / baseline : 0.0);
}

} // namespace

int main(int argc, char* argv[]) {
    const QString song = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() +
                                        QStringLiteral("/../assets/music/Song1.mid");
    if (!std::getenv("SDL_AUDIODRIVER"))
        setenv("SDL_AUDIODRIVER", "dummy", 1);

    {
        SoundOutput sound;
        if (!sound.hasDevice()) {
            std::fprintf(stderr, "no audio device, not even the dummy one\n");
            return 1;
        }
        if (!sound.music().Open(song)) {
            std::fprintf(stderr, "cannot open %s\n", qPrintable(song));
            return 1;
        }
        sound.music().Play();
        std::this_thread::sleep_for(std::chrono::milliseconds(300)); // into the song
        const CallTimes cue = timeCalls(
            [&](int i) { sound.cues().PlayCue(static_cast<Cue>(kFirstCue + i % kLastCue)); }, 3.0);
        const CallTimes playing = timeCalls([](int) { Mix_Playing(0); }, 3.0);
        printFigure("playcue_mean", cue.meanMicros, "us", "mix_playing_mean", playing.meanMicros);
        printFigure("playcue_worst", cue.worstMicros, "us", "mix_playing_worst",
                    playing.worstMicros);
    }

    // How late a cue reaches its channel when the device had closed in the silence before
    // it, beside a cue on the open device. Either way the device's next buffer mixes it; a
    // device just opened asks for its first buffer at once.
    {
        SoundOutput sound(std::chrono::milliseconds(200));
        if (!sound.hasDevice())
            return 1;
        auto untilPlaying = [&] {
            const auto start = Clock::now();
            sound.cues().PlayCue(Cue::StatusBlink);
            while (!sound.isDeviceOpen())
                std::this_thread::yield();
            for (;;) {
                SDL_AudioDeviceID device = 0;
                for (SDL_AudioDeviceID id = 1; id < 64 && !device; ++id)
                    if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING)
                        device = id;
                SDL_LockAudioDevice(device);
                const bool playing = Mix_Playing(0) != 0;
                SDL_UnlockAudioDevice(device);
                if (playing)
                    break;
                std::this_thread::yield();
            }
            return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        };
        std::vector<double> closed, open;
        for (int i = 0; i < 10; ++i) {
            while (sound.isDeviceOpen())
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            std::this_thread::sleep_for(std::chrono::milliseconds(100)); // silent a while
            closed.push_back(untilPlaying());
            std::this_thread::sleep_for(std::chrono::milliseconds(600)); // the cue has ended
            open.push_back(untilPlaying());
        }
        std::sort(closed.begin(), closed.end());
        std::sort(open.begin(), open.end());
        printFigure("cue_to_channel_after_silence_median", closed[closed.size() / 2], "us",
                    "cue_to_channel_device_open_median", open[open.size() / 2]);
        printFigure("cue_to_channel_after_silence_worst", closed.back(), "us",
                    "cue_to_channel_device_open_worst", open.back());
    }

    constexpr int kRate = 44100;
    constexpr int kFrames = MidiFeed::kRenderFrames;
    constexpr int kBufferBytes = kFrames * 4; // 16-bit stereo
    constexpr double kSeconds = 60.0;
    const int buffers = int(kSeconds * kRate / kFrames);
    std::vector<std::int16_t> buffer(2 * kFrames);

    MidiMusic music(kRate, defaultSoundFontPath());
    if (!music.hasSoundFont() || !music.Open(song)) {
        std::fprintf(stderr, "no soundfont or no song\n");
        return 1;
    }
    music.Play();
    double start = threadCpuSeconds();
    for (int i = 0; i < buffers; ++i)
        music.render(buffer.data(), kFrames);
    const double renderShare = (threadCpuSeconds() - start) / kSeconds * 100;

    start = threadCpuSeconds();
    for (int i = 0; i < buffers; ++i) {
        std::memset(buffer.data(), 0, kBufferBytes);
        asm volatile("" : : "r"(buffer.data()) : "memory"); // keep the fill
    }
    const double silenceShare = (threadCpuSeconds() - start) / kSeconds * 100;
    printFigure("music_render_cpu_share", renderShare, "%", "silence_fill_cpu_share", silenceShare);
    return 0;
}
