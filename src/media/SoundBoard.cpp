// The sound side's rules: effects on request, and the music dispatcher with its tune rotation,
// restarts, switch and failure handling.
#include "media/SoundBoard.h"

#include "media/ItemStore.h"
#include "media/MusicTunes.h"
#include "platform/Texts.h"

namespace tz
{

namespace
{
const QString kSwitch = QStringLiteral("switch");
const QString kMidiError = QStringLiteral("midi-error");
} // namespace

QString musicContextText(MusicContext c)
{
    switch (c) {
    case MusicContext::Tazzle:
        return QStringLiteral("Tazzlemidi");
    case MusicContext::Jigsaw:
        return QStringLiteral("Jigsawmidi");
    case MusicContext::None:
        break;
    }
    return {};
}

SoundBoard::SoundBoard(Random& random, Clock& clock, std::unique_ptr<EffectPlayer> effects,
                       std::unique_ptr<Sequencer> sequencer, ItemSource items)
    : random_(random), effects_(std::move(effects)), sequencer_(std::move(sequencer)),
      items_(std::move(items)), statusTimer_(clock, QStringLiteral("MusicStatus"), kStatusIntervalMs)
{
    if (!effects_)
        effects_ = std::make_unique<SilentEffectPlayer>();
    if (!sequencer_)
        sequencer_ = std::make_unique<SilentSequencer>(clock);
    if (!items_)
        items_ = [](const QString& name) { return ItemStore::load(name); };
    statusTimer_.onTick = [this] { statusEvent(); };
}

SoundBoard::~SoundBoard() = default;

void SoundBoard::log(const QString& entry)
{
    if (requests_.size() >= kRequestLogSize)
        requests_.removeFirst();
    requests_ << entry;
}

void SoundBoard::SonsHear()
{
    // Played from the item's bytes: nothing is written to disk, and the player has its own copy
    // of the samples before play returns, so the next request may come at once.
    const std::optional<QByteArray> wave = items_(SoundName);
    bool played = false;
    if (wave)
        played = effects_->play(*wave);
    else
        effects_->stop(); // an unknown effect still cuts the one sounding, and plays nothing
    log(QStringLiteral("effect ") + SoundName + (played ? QString() : QStringLiteral(" failed")));
}

void SoundBoard::startButtonTune(MusicContext context)
{
    TuneWanted = tz::startButtonTune(random_.draw(8));
    MusicRequest = kSwitch;
    Context = context;
    xMidiJoue();
}

void SoundBoard::updateWindowTune(bool newVersion)
{
    MusicRequest = kSwitch;
    TuneWanted = tz::updateWindowTune(newVersion, random_.draw(8));
    xMidiJoue();
}

QString SoundBoard::musicSwitchClicked(const QString& tooltip, qint16 languageFlag, MusicContext ctx)
{
    if (tooltip == QLatin1String("Turn On") || tooltip == QLatin1String("Depart")) {
        MusicSwitchedOff.clear();
        MusicRequest = kSwitch;
        Context = ctx;
        TuneWanted = switchOnTune(random_.draw(14));
        deviceTypeSet_ = true;
        MusicPlaying = true;
        xMidiJoue();
        return pick(languageFlag, "OFF", "Arret");
    }
    if (tooltip == QLatin1String("OFF") || tooltip == QLatin1String("Arret")) {
        MusicSwitchedOff = QStringLiteral("OFF");
        MusicRequest.clear();
        MusicPlaying = false;
        log(QStringLiteral("music off"));
        xMidiJoue();
        return pick(languageFlag, "Turn On", "Depart");
    }
    return tooltip;
}

void SoundBoard::xMidiJoue()
{
    if (MusicRequest == kSwitch) {
        // Whatever plays stops; the wanted tune starts again from its first note.
        MusicPlaying = false;
        TuneLoaded.clear();
        if (sequencer_->mode() != SequencerMode::NotOpen)
            closePlayer(true);
        MusicRequest.clear();
        MusicPlaying = true;
    }
    if (!MusicSwitchedOff.isEmpty())
        MusicPlaying = false;
    if (MusicPlaying)
        playTune();
    else
        stopOrNextTune();
}

void SoundBoard::playTune()
{
    const std::optional<QByteArray> tune = items_(TuneWanted);
    if (!tune)
        return tuneFailed();
    if (MusicPlaying) {
        if (sequencer_->mode() != SequencerMode::NotOpen && TuneLoaded != TuneWanted)
            closePlayer(false);
        if (TuneLoaded != TuneWanted) {
            TuneLoaded = TuneWanted;
            if (!sequencer_->open(*tune))
                return tuneFailed();
        }
        // A paused player resumes where it stood; otherwise the tune starts from its first note.
        if (sequencer_->mode() != SequencerMode::Paused && !sequencer_->prev())
            return tuneFailed();
        if (!sequencer_->play())
            return tuneFailed();
        statusTimer_.start();
        log(QStringLiteral("tune ") + TuneWanted);
    }
    MusicRequest.clear();
}

void SoundBoard::tuneFailed()
{
    // The first failure before the switch set the device type gets one more try with another
    // tune; any other failure silences the music until the next switch or start button.
    log(QStringLiteral("tune ") + TuneWanted + QStringLiteral(" failed"));
    if (deviceTypeSet_) {
        MusicRequest = kMidiError;
        log(kMidiError);
    } else {
        deviceTypeSet_ = true;
    }
    MusicPlaying = false;
    stopOrNextTune();
}

void SoundBoard::stopOrNextTune()
{
    if (!MusicPlaying) {
        TuneLoaded.clear();
        if (sequencer_->mode() != SequencerMode::NotOpen)
            closePlayer(true);
        if (!MusicSwitchedOff.isEmpty() || MusicRequest == kMidiError)
            return;
    }
    NextTuneChosen = false;
    if (Context == MusicContext::None)
        return;
    // Each of the 13 other tunes is equally likely: a draw of the tune just heard is drawn again.
    const QString previous = TuneWanted;
    // The draws are bounded: a generator stuck on the tune just heard (a scripted one, say) must not
    // hang the game. After that many draws the rotation's next other tune is taken.
    constexpr int kMostDraws = 28;
    for (int tries = 0; tries < kMostDraws && !NextTuneChosen; ++tries) {
        const QString next = nextTuneForDraw(random_.draw(28));
        if (next != previous) {
            TuneWanted = next;
            NextTuneChosen = true;
        }
    }
    for (int draw = 1; draw <= 28 && !NextTuneChosen; ++draw) {
        if (nextTuneForDraw(draw) != previous) {
            TuneWanted = nextTuneForDraw(draw);
            NextTuneChosen = true;
        }
    }
    MusicPlaying = true;
    xMidiJoue();
}

void SoundBoard::statusEvent()
{
    // The end of a tune is its last tick; the next one is drawn at once.
    if (MusicPlaying && sequencer_->positionMs() >= sequencer_->lengthMs()) {
        MusicPlaying = false;
        stopOrNextTune();
    }
}

void SoundBoard::closePlayer(bool stopFirst)
{
    if (stopFirst)
        sequencer_->stop();
    sequencer_->close();
    statusTimer_.stop();
}

void SoundBoard::shutdown()
{
    if (sequencer_->mode() != SequencerMode::NotOpen)
        closePlayer(false);
    effects_->stop();
    log(QStringLiteral("close"));
}

} // namespace tz
