// Small hand-made sound files for the tests: a WAVE of 8-bit PCM, and a MIDI tune of a few notes
// at a chosen tempo, with or without a tempo change halfway.
#pragma once

#include <QByteArray>
#include <QtEndian>
#include <cmath>

namespace tz::test
{

inline void putLe(QByteArray& b, quint32 v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

inline void putBe(QByteArray& b, quint32 v, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

// A sine of the given length as unsigned 8-bit PCM.
inline QByteArray waveFixture(double seconds, int rate = 11025, int channels = 1)
{
    const int frames = int(seconds * rate);
    QByteArray samples;
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            samples.append(char(128 + int(100 * std::sin(i * 2 * M_PI * 440.0 / rate))));
    QByteArray b("RIFF");
    putLe(b, 4 + 24 + 8 + quint32(samples.size()), 4);
    b.append("WAVEfmt ");
    putLe(b, 16, 4);
    putLe(b, 1, 2); // linear PCM
    putLe(b, quint32(channels), 2);
    putLe(b, quint32(rate), 4);
    putLe(b, quint32(rate * channels), 4);
    putLe(b, quint32(channels), 2);
    putLe(b, 8, 2);
    b.append("data");
    putLe(b, quint32(samples.size()), 4);
    return b + samples;
}

inline void putDelta(QByteArray& b, quint32 v)
{
    QByteArray bytes;
    bytes.prepend(char(v & 0x7F));
    while (v >>= 7)
        bytes.prepend(char(0x80 | (v & 0x7F)));
    b += bytes;
}

inline QByteArray chunk(const char* type, const QByteArray& body)
{
    QByteArray b(type);
    putBe(b, quint32(body.size()), 4);
    return b + body;
}

// Format 1, 96 ticks per quarter: a tempo track, and a piano track of `notes` quarter notes. With
// `secondTempoUs` the tempo changes after the first half of the notes.
inline QByteArray midiFixture(int notes, int tempoUs = 500000, int secondTempoUs = 0)
{
    constexpr int kDivision = 96;
    QByteArray tempo;
    auto setTempo = [&tempo](quint32 delta, int us) {
        putDelta(tempo, delta);
        tempo.append("\xFF\x51\x03", 3);
        putBe(tempo, quint32(us), 3);
    };
    setTempo(0, tempoUs);
    if (secondTempoUs)
        setTempo(quint32(notes / 2 * kDivision), secondTempoUs);
    tempo.append("\x00\xFF\x2F\x00", 4);

    QByteArray piano;
    piano.append("\x00\xC0\x00", 3); // acoustic grand piano
    for (int i = 0; i < notes; ++i) {
        const char key = char(60 + (i * 4) % 12);
        putDelta(piano, 0);
        piano.append(char(0x90)).append(key).append(char(100));
        putDelta(piano, kDivision);
        piano.append(char(0x80)).append(key).append(char(0));
    }
    piano.append("\x00\xFF\x2F\x00", 4);

    QByteArray header;
    putBe(header, 1, 2);
    putBe(header, 2, 2);
    putBe(header, kDivision, 2);
    return chunk("MThd", header) + chunk("MTrk", tempo) + chunk("MTrk", piano);
}

} // namespace tz::test
