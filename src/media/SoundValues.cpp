/*
 * Registers the sound board's model values. Each reader and writer calls the board getter anew on
 * every access, so while it returns null a value reads as nothing and a text write returns false.
 * Five text fields can be read and written. The flags, device type, context and request log are
 * read-only, given as texts.
 */
#include "media/SoundValues.h"

#include "media/SoundBoard.h"
#include "platform/ModelValues.h"

namespace tz
{

void addSoundValues(ModelValues& values, std::function<SoundBoard*()> board)
{
    // Binds one QString member through a member pointer. The same pair of lambdas then serves any
    // text field, read by copy and written by assignment.
    auto text = [&values, board](const char* name, QString SoundBoard::*field) {
        values.add(
            QString::fromLatin1(name),
            [board, field]() -> std::optional<QString> {
                if (SoundBoard* b = board())
                    return b->*field;
                return std::nullopt;
            },
            [board, field](const QString& t) {
                SoundBoard* b = board();
                if (!b)
                    return false;
                b->*field = t;
                return true;
            });
    };
    text("SoundName", &SoundBoard::SoundName);
    text("TuneWanted", &SoundBoard::TuneWanted);
    text("MusicRequest", &SoundBoard::MusicRequest);
    text("TuneLoaded", &SoundBoard::TuneLoaded);
    text("MusicSwitchedOff", &SoundBoard::MusicSwitchedOff);
    // The flags as the game writes them: MusicPlaying -1 or 0, NextTuneChosen "OK" or empty.
    values.add(QStringLiteral("MusicPlaying"), [board]() -> std::optional<QString> {
        if (SoundBoard* b = board())
            return b->MusicPlaying ? QStringLiteral("-1") : QStringLiteral("0");
        return std::nullopt;
    });
    values.add(QStringLiteral("NextTuneChosen"), [board]() -> std::optional<QString> {
        if (SoundBoard* b = board())
            return b->NextTuneChosen ? QStringLiteral("OK") : QString();
        return std::nullopt;
    });
    // Empty until the music switch is turned on or a first tune failure sets the device type, then
    // "Sequencer".
    values.add(QStringLiteral("DeviceType"), [board]() -> std::optional<QString> {
        if (SoundBoard* b = board())
            return b->deviceType();
        return std::nullopt;
    });
    values.add(QStringLiteral("MusicContext"), [board]() -> std::optional<QString> {
        if (SoundBoard* b = board())
            return musicContextText(b->Context);
        return std::nullopt;
    });
    // The request log joined with "; ", for example "effect ZelFrmz; music off", holding at most
    // kRequestLogSize entries.
    values.add(QStringLiteral("Sounds"), [board]() -> std::optional<QString> {
        if (SoundBoard* b = board())
            return b->requests().join(QLatin1String("; "));
        return std::nullopt;
    });
}

} // namespace tz
