// The generator's WAVE writer and Microsoft ADPCM encoder, heard through SDL's decoder: lengths
// come out exact (the last, partly filled block included), channels stay apart, and the
// compressed sound stays close to what went in. And the header reader refuses broken files.
#include "MsAdpcm.h"
#include "SdlWave.h"
#include "WaveWriter.h"
#include "media/WaveInfo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tz
{
namespace
{

// A chirp on the left and a steady tone on the right, fading in and out.
std::vector<float> testSignal(int rate, int channels, int frames)
{
    std::vector<float> x;
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / rate;
        const double env = std::sin(M_PI * i / frames);
        x.push_back(float(0.7 * env * std::sin(2 * M_PI * (200 + 900 * t) * t)));
        if (channels == 2)
            x.push_back(float(0.5 * env * std::sin(2 * M_PI * 660 * t)));
    }
    return x;
}

double snrDb(const std::vector<float>& want, const std::vector<float>& got)
{
    double signal = 0, noise = 0;
    for (size_t i = 0; i < want.size(); ++i) {
        signal += double(want[i]) * want[i];
        noise += double(want[i] - got[i]) * (want[i] - got[i]);
    }
    return 10 * std::log10(signal / std::max(noise, 1e-12));
}

struct Case {
    tzgen::WaveCoding coding;
    int rate, channels, frames;
    double minSnrDb;
};

TEST(WaveEncoding, DecodesToWhatWentIn)
{
    const Case cases[] = {
        {tzgen::WaveCoding::MsAdpcm, 22050, 2, 12345, 22}, // ends in a partly filled block
        {tzgen::WaveCoding::MsAdpcm, 11025, 1, 4999, 22},  // an odd count: half a byte left over
        {tzgen::WaveCoding::MsAdpcm, 8000, 1, 500, 22},    // exactly one block
        {tzgen::WaveCoding::Pcm8, 11025, 2, 3001, 35},     {tzgen::WaveCoding::Pcm16, 8000, 1, 2000, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.coding) << " " << c.rate << " Hz x" << c.channels);
        const std::vector<float> in = testSignal(c.rate, c.channels, c.frames);
        const QByteArray wave = tzgen::encodeWave(c.coding, c.rate, c.channels, in);
        const auto info = WaveInfo::read(wave);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->frames, c.frames);
        const test::Decoded out = test::decodeWithSdl(wave);
        ASSERT_TRUE(out.ok) << SDL_GetError();
        ASSERT_EQ(out.frames(), c.frames);
        EXPECT_GT(snrDb(in, out.samples), c.minSnrDb);
    }
}

TEST(WaveEncoding, AdpcmFollowsSuddenJumpsAndFullScale)
{
    // Square waves at full scale are the hardest case for the step adaptation.
    std::vector<float> in;
    for (int i = 0; i < 3000; ++i)
        in.push_back((i / 40) % 2 ? 0.95f : -0.95f);
    const test::Decoded out =
        test::decodeWithSdl(tzgen::encodeWave(tzgen::WaveCoding::MsAdpcm, 11025, 1, in));
    ASSERT_TRUE(out.ok);
    EXPECT_GT(snrDb(in, out.samples), 10);
}

TEST(WaveInfo, RefusesBrokenHeaders)
{
    const QByteArray good =
        tzgen::encodeWave(tzgen::WaveCoding::Pcm8, 8000, 1, std::vector<float>(100, 0.1f));
    ASSERT_TRUE(WaveInfo::read(good));
    QByteArray noData = good;
    noData.replace("data", "junk");
    QByteArray zeroChannels = good;
    zeroChannels[22] = 0;
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"not RIFF", "RIFX" + good.mid(4)},
        {"cut inside the data", good.left(good.size() - 10)},
        {"cut inside the format", good.left(30)},
        {"no data chunk", noData},
        {"no channels", zeroChannels},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(WaveInfo::read(c.bytes, &error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
    }
}

} // namespace
} // namespace tz
