// Players that record what the music routines ask of them, in order, and whose mode, position and
// failures a test sets; and a random source that fails the test when drawn from unexpectedly.
#pragma once

#include "media/EffectPlayer.h"
#include "media/Sequencer.h"
#include "platform/Random.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace tz::test
{

// The effect's bytes are its name in the tests' item source, so the log reads "play ZELFRMZ".
class RecordingEffectPlayer final : public EffectPlayer
{
  public:
    bool play(const QByteArray& wave) override
    {
        log << QStringLiteral("play ") + QString::fromLatin1(wave);
        return !wave.startsWith("BAD");
    }
    void stop() override { log << QStringLiteral("stop"); }
    QStringList log;
};

// A tune's bytes are its name, so the log reads "open prdrondo1m27s". Tunes whose bytes start
// with "bad" cannot be opened.
class RecordingSequencer final : public Sequencer
{
  public:
    bool open(const QByteArray& midi) override
    {
        log << QStringLiteral("open ") + QString::fromLatin1(midi);
        if (midi.startsWith("bad"))
            return false;
        modeNow = SequencerMode::Stopped;
        position = 0;
        return true;
    }
    bool prev() override { return command("prev", modeNow); }
    bool play() override
    {
        if (!refusePlay)
            return command("play", SequencerMode::Playing);
        log << QStringLiteral("play");
        return false;
    }
    bool pause() override { return command("pause", SequencerMode::Paused); }
    bool stop() override { return command("stop", SequencerMode::Stopped); }
    void close() override
    {
        log << QStringLiteral("close");
        modeNow = SequencerMode::NotOpen;
    }
    SequencerMode mode() const override { return modeNow; }
    qint64 positionMs() const override { return position; }
    qint64 lengthMs() const override { return length; }

    QStringList log;
    SequencerMode modeNow = SequencerMode::NotOpen;
    qint64 position = 0;
    qint64 length = 60000;
    bool refusePlay = false;

  private:
    bool command(const char* name, SequencerMode to)
    {
        log << QString::fromLatin1(name);
        if (modeNow == SequencerMode::NotOpen)
            return false;
        modeNow = to;
        return true;
    }
};

// Every draw a test did not script is a fault of the rules under test.
class NoMoreDraws final : public Random
{
  public:
    int draw(int n) override
    {
        ADD_FAILURE() << "unexpected draw of 1.." << n;
        return 1;
    }
};

} // namespace tz::test
