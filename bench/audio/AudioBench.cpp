// Sound figures. Run on the dummy audio driver unless SDL_AUDIODRIVER says otherwise; the dummy
// driver asks for buffers at the pace of a real card, so latency and cost are those of the game.
//  - EffectLatency: from SonsHear to the mixer handing the buffer that holds the effect's first
//    sample to the device; /0 with the device running, /1 from a device paused because nothing
//    sounded (as it is whenever the game idles).
//  - OfflineSynthesis: a whole tune rendered by the synthesizer, as a multiple of real time.
//  - MusicCpu: the process's processor time while a tune plays and nothing else happens, as a
//    percentage of one core.
#include "media/ItemStore.h"
#include "media/MusicTunes.h"
#include "media/SoundBoard.h"
#include "media/audio/AudioDevice.h"
#include "media/audio/FluidSequencer.h"
#include "media/audio/MixEffectPlayer.h"

#include <QCoreApplication>
#include <QTimer>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace
{

using Steady = std::chrono::steady_clock;

std::atomic<bool> g_armed{false};
std::atomic<Steady::rep> g_firstMix{0};

void postMix(void*, Uint8*, int)
{
    if (g_armed.exchange(false))
        g_firstMix.store(Steady::now().time_since_epoch().count());
}

std::shared_ptr<tz::AudioDevice> openDevice()
{
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    return tz::AudioDevice::open();
}

void EffectLatency(benchmark::State& state)
{
    auto device = openDevice();
    if (!device)
        return state.SkipWithError("no audio device");
    const QString effect = QStringLiteral("ZelPSTxxx");
    if (!tz::ItemStore::exists(effect))
        return state.SkipWithError("the effects are not built");
    tz::SeededRandom random(1);
    tz::VirtualClock clock;
    tz::SoundBoard board(random, clock, std::make_unique<tz::MixEffectPlayer>(device));
    Mix_SetPostMix(postMix, nullptr);
    std::mt19937 phase(7);
    const bool fromPaused = state.range(0) == 1;
    std::vector<double> latencies;
    for (auto _ : state) {
        if (fromPaused) {
            state.PauseTiming();
            Mix_HaltChannel(-1);
            device->sleepIfQuiet();
            if (!device->paused())
                return state.SkipWithError("the device did not pause");
            state.ResumeTiming();
        }
        // Requests come at any moment of the device's cycle.
        std::this_thread::sleep_for(std::chrono::microseconds(phase() % 12000));
        g_firstMix.store(0);
        const auto t0 = Steady::now();
        board.playEffect(effect);
        // Every mix that starts after the play returned holds the effect (the mixer takes its
        // lock for both); one that finished in between would only make the figure larger.
        g_armed.store(true);
        while (g_firstMix.load() == 0)
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        const Steady::duration took(g_firstMix.load() - t0.time_since_epoch().count());
        latencies.push_back(std::chrono::duration<double>(took).count());
        state.SetIterationTime(latencies.back());
    }
    Mix_SetPostMix(nullptr, nullptr);
    std::sort(latencies.begin(), latencies.end());
    state.counters["p99_ms"] = 1000 * latencies[latencies.size() * 99 / 100];
    state.counters["max_ms"] = 1000 * latencies.back();
}
BENCHMARK(EffectLatency)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

void OfflineSynthesis(benchmark::State& state)
{
    const QString tune = tz::musicTunes().value(int(state.range(0)));
    const auto bytes = tz::ItemStore::load(tune);
    if (!bytes)
        return state.SkipWithError("the tunes are not built");
    constexpr int kRate = tz::AudioDevice::kSampleRate;
    auto seq = tz::FluidSequencer::create(kRate, QString::fromLatin1(tz::FluidSequencer::kSoundfont));
    if (!seq)
        return state.SkipWithError("no soundfont");
    std::vector<qint16> block(2 * 512);
    double seconds = 0;
    for (auto _ : state) {
        seq->open(*bytes);
        seq->play();
        qint64 frames = 0;
        while (seq->mode() == tz::SequencerMode::Playing) {
            seq->render(block.data(), 512);
            frames += 512;
        }
        seconds += double(frames) / kRate;
    }
    state.SetLabel(tune.toStdString());
    state.counters["x_realtime"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
}
BENCHMARK(OfflineSynthesis)->DenseRange(0, 13)->Iterations(1)->Unit(benchmark::kMillisecond);

double cpuSeconds()
{
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    auto s = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return s(use.ru_utime) + s(use.ru_stime);
}

void MusicCpu(benchmark::State& state)
{
    auto device = openDevice();
    if (!device)
        return state.SkipWithError("no audio device");
    const QString tune = tz::musicTunes().value(int(state.range(0)));
    if (!tz::ItemStore::exists(tune))
        return state.SkipWithError("the tunes are not built");
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    tz::RealClock clock;
    tz::SeededRandom seeded(1);
    tz::ScriptedRandom random(seeded);
    auto music = tz::FluidSequencer::create(device->sampleRate(),
                                            QString::fromLatin1(tz::FluidSequencer::kSoundfont), device);
    tz::SoundBoard board(random, clock, std::make_unique<tz::MixEffectPlayer>(device), std::move(music));
    constexpr int kSeconds = 15;
    for (auto _ : state) {
        random.push(int(state.range(0)) + 1);
        board.musicSwitchClicked(QStringLiteral("Turn On"), 0, tz::MusicContext::Tazzle);
        const double cpu0 = cpuSeconds();
        const auto t0 = Steady::now();
        QTimer::singleShot(kSeconds * 1000, &app, &QCoreApplication::quit);
        app.exec();
        const double wall = std::chrono::duration<double>(Steady::now() - t0).count();
        state.counters["cpu_percent"] = 100.0 * (cpuSeconds() - cpu0) / wall;
        board.musicSwitchClicked(QStringLiteral("OFF"), 0, tz::MusicContext::Tazzle);
    }
    state.SetLabel(tune.toStdString());
}
BENCHMARK(MusicCpu)->Arg(8)->Arg(11)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
