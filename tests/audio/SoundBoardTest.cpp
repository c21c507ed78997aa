// The music dispatcher and the effect requests, driven with recording players, scripted draws and
// a virtual clock.
#include "media/SoundBoard.h"
#include "QtPrinters.h"
#include "RecordingPlayers.h"
#include "media/MusicTunes.h"
#include "platform/Texts.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tz::test
{
namespace
{

// Each test gets a fresh board whose players log into `fx` and `seq`, whose draws come only from
// `script`, and whose status events fire only when `clock` is advanced.
class SoundBoardTest : public ::testing::Test
{
  protected:
    SoundBoardTest()
    {
        auto effects = std::make_unique<RecordingEffectPlayer>();
        auto sequencer = std::make_unique<RecordingSequencer>();
        // The raw pointers are taken before the moves below empty the unique_ptrs; the board then
        // owns both players, so `fx` and `seq` stay valid only as long as `board` lives.
        fx = effects.get();
        seq = sequencer.get();
        // The item lambda captures `this`, so every lookup reads `broken` and `missing` as they
        // are at that moment; a test may fill them after the board is built, as the effect test
        // does with "ZelWA".
        board = std::make_unique<SoundBoard>(random, clock, std::move(effects), std::move(sequencer),
                                             [this](const QString& name) { return item(name); });
    }

    // Tunes answer with their name (lower case, as the game names them), effects with theirs in
    // upper case; names in `broken` give undecodable bytes, names in `missing` nothing.
    std::optional<QByteArray> item(const QString& name)
    {
        // `missing` is checked first and compared in upper case, so a name listed in both
        // `missing` and `broken` gives nothing at all, and "prdmapl2m52s" matches however it is
        // spelled.
        const QString key = name.toUpper();
        for (const QString& m : missing)
            if (m.toUpper() == key)
                return std::nullopt;
        const bool bad = broken.contains(name, Qt::CaseInsensitive);
        // A broken tune gets the prefix "bad ", which `RecordingSequencer::open` refuses; a broken
        // effect gets "BAD ", which `RecordingEffectPlayer::play` refuses. Either way the name
        // stays in the bytes and shows up in the log.
        if (musicTunes().contains(name, Qt::CaseInsensitive))
            return (bad ? QByteArray("bad ") : QByteArray()) + name.toLower().toLatin1();
        if (effects.contains(key))
            return (bad ? QByteArray("BAD ") : QByteArray()) + key.toLatin1();
        // Names that are neither a tune nor one of the three effects, such as "ZelNoSuch", give
        // nothing.
        return std::nullopt;
    }

    // Draws are queued in order. Any draw the board makes beyond them reaches `noMore` and fails
    // the test, so a script also pins down how many draws a step may take.
    void script(std::initializer_list<int> draws)
    {
        for (int d : draws)
            random.push(d);
    }

    // Presses the main board's start button with the draw that picks `draw8`'s tune.
    void startButton(int draw8)
    {
        // `startButton(4)` therefore yields prdrondo1m27s, as the table in the four-tunes test
        // shows.
        script({draw8});
        board->startButtonTune(MusicContext::Tazzle);
    }

    // The tune now playing reaches its last tick and the status event comes round.
    void tuneEnds()
    {
        // Only a position equal to the length counts as the end; `length - 1` leaves the tune
        // running, as the last-tick test checks.
        seq->position = seq->length;
        clock.advance(SoundBoard::kStatusIntervalMs);
    }

    QStringList takeCommands()
    {
        // The log is taken and cleared, so each expectation sees only the commands sent since the
        // previous take.
        QStringList out = seq->log;
        seq->log.clear();
        return out;
    }

    // `random` refers to `noMore`, so `noMore` must be declared first. `board` is declared after
    // everything it borrows, so it is destroyed before `random` and `clock`.
    NoMoreDraws noMore;
    ScriptedRandom random{noMore};
    VirtualClock clock;
    RecordingEffectPlayer* fx = nullptr;
    RecordingSequencer* seq = nullptr;
    std::unique_ptr<SoundBoard> board;
    QStringList broken;
    QStringList missing;
    const QStringList effects = {"ZELFRMZ", "ZELPSTXXX", "ZELWA"};
};

using Commands = QStringList;

TEST_F(SoundBoardTest, EffectsPlayByNameInAnyCaseAndAnUnknownOneOnlyCutsTheLast)
{
    // Trace: "ZelFrmz" plays ZELFRMZ. The `SoundName`/`SonsHear` pair plays ZELPSTXXX. "ZelNoSuch"
    // has no bytes, so it only stops the last effect. The broken "ZelWA" reaches the player as
    // "BAD ZELWA", which the player refuses. Requests keep each name in the caller's case.
    board->playEffect(QStringLiteral("ZelFrmz"));
    board->SoundName = QStringLiteral("zelpstxxx");
    board->SonsHear();
    board->playEffect(QStringLiteral("ZelNoSuch"));
    broken << QStringLiteral("ZelWA");
    board->playEffect(QStringLiteral("ZelWA"));

    EXPECT_EQ(fx->log, (QStringList{"play ZELFRMZ", "play ZELPSTXXX", "stop", "play BAD ZELWA"}));
    EXPECT_EQ(board->requests(), (QStringList{"effect ZelFrmz", "effect zelpstxxx", "effect ZelNoSuch failed",
                                              "effect ZelWA failed"}));
    EXPECT_TRUE(seq->log.isEmpty()); // effects never touch the music
}

TEST_F(SoundBoardTest, StartButtonDrawsOneOfFourTunesAndPlaysItFromTheFirstNote)
{
    // Each of the four tunes answers two of the eight draws: 1 and 3 give cane, 2 and 8 give ding,
    // 4 and 6 give rondo, 5 and 7 give mapl.
    const QString expected[] = {"prdcane2m52s", "mididing22s",   "prdcane2m52s", "prdrondo1m27s",
                                "prdmapl2m52s", "prdrondo1m27s", "prdmapl2m52s", "mididing22s"};
    for (int draw = 1; draw <= 8; ++draw) {
        SCOPED_TRACE(draw);
        // `shutdown` and `takeCommands` reset the board and the log, so each draw starts from a
        // closed player with nothing logged.
        board->shutdown();
        takeCommands();
        startButton(draw);
        EXPECT_EQ(board->TuneWanted, expected[draw - 1]);
        // "prev" comes between "open" and "play", so the tune starts from its first note.
        EXPECT_EQ(takeCommands(), (Commands{"open " + expected[draw - 1], "prev", "play"}));
        EXPECT_TRUE(board->MusicPlaying);
        EXPECT_EQ(board->TuneLoaded, expected[draw - 1]);
        EXPECT_TRUE(board->MusicRequest.isEmpty());
        EXPECT_EQ(board->requests().last(), "tune " + expected[draw - 1]);
    }
    EXPECT_EQ(musicContextText(board->Context), "Tazzlemidi");
}

TEST_F(SoundBoardTest, ASwitchRequestWhilePlayingRestartsTheWantedTuneFromItsFirstNote)
{
    startButton(4); // prdrondo1m27s
    // The tune is moved mid-way, so the restart below must bring it back to 0.
    // `RecordingSequencer::open` resets the position.
    seq->position = 30000;
    takeCommands();

    startButton(6); // the same tune again
    EXPECT_EQ(takeCommands(), (Commands{"stop", "close", "open prdrondo1m27s", "prev", "play"}));
    EXPECT_EQ(seq->position, 0);

    // With a newer version waiting, draw 8 picks mididfois40s, per the table in the update-window
    // test.
    script({8}); // the update window, with a newer version waiting
    board->updateWindowTune(true);
    EXPECT_EQ(takeCommands(), (Commands{"stop", "close", "open mididfois40s", "prev", "play"}));
}

TEST_F(SoundBoardTest, APausedPlayerResumesWhereItStood)
{
    startButton(4);
    // In the paused mode only "play" is sent. The recording sequencer changes its mode but not its
    // position, so 12000 shows that nothing rewound.
    seq->modeNow = SequencerMode::Paused;
    seq->position = 12000;
    takeCommands();

    board->xMidiJoue();
    EXPECT_EQ(takeCommands(), (Commands{"play"}));
    EXPECT_EQ(seq->position, 12000);
}

TEST_F(SoundBoardTest, TheSwitchTakesEitherLanguagesTooltipAndAnswersInTheCurrentOne)
{
    struct Case {
        const char* tooltip;
        qint16 language;
        const char* answer;
        bool turnsOn;
    };
    // The cases run in turn on one board, so the first "Depart" arrives while the music is already
    // on. Each case still expects one draw (9) when it turns the music on, and none when it turns
    // it off.
    const Case cases[] = {
        {"Turn On", English, "OFF", true},  {"Depart", English, "OFF", true},
        {"Turn On", French, "Arret", true}, {"Depart", French, "Arret", true},
        {"OFF", English, "Turn On", false}, {"Arret", English, "Turn On", false},
        {"OFF", French, "Depart", false},   {"Arret", French, "Depart", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tooltip + QStringLiteral(" ") + QString::number(c.language));
        if (c.turnsOn)
            script({9});
        EXPECT_EQ(board->musicSwitchClicked(c.tooltip, c.language, MusicContext::Jigsaw), c.answer);
        EXPECT_EQ(board->MusicSwitchedOff, c.turnsOn ? "" : "OFF");
        EXPECT_EQ(board->MusicPlaying, c.turnsOn);
        EXPECT_EQ(seq->modeNow, c.turnsOn ? SequencerMode::Playing : SequencerMode::NotOpen);
    }
}

TEST_F(SoundBoardTest, SwitchingOnDrawsAnyOfTheFourteenThePreviousOneIncluded)
{
    // The switch's draw of 1..14 (8 here) may give back the tune just heard; only the end-of-tune
    // choice avoids repeats.
    startButton(4); // prdrondo1m27s, eighth in the switch's order
    board->musicSwitchClicked(QStringLiteral("OFF"), English, MusicContext::Tazzle);
    takeCommands();

    script({8});
    EXPECT_EQ(board->musicSwitchClicked(QStringLiteral("Turn On"), English, MusicContext::Jigsaw), "OFF");
    EXPECT_EQ(board->TuneWanted, "prdrondo1m27s");
    EXPECT_EQ(takeCommands(), (Commands{"open prdrondo1m27s", "prev", "play"}));
    EXPECT_EQ(musicContextText(board->Context), "Jigsawmidi");

    for (int draw : {1, 14}) {
        board->musicSwitchClicked(QStringLiteral("OFF"), English, MusicContext::Tazzle);
        script({draw});
        board->musicSwitchClicked(QStringLiteral("Turn On"), English, MusicContext::Tazzle);
        // The two ends of the switch's order: draw 1 gives menupre1m16s, draw 14 gives
        // midiinstr25s.
        EXPECT_EQ(board->TuneWanted, draw == 1 ? "menupre1m16s" : "midiinstr25s");
    }
}

TEST_F(SoundBoardTest, SwitchingOffStopsAndClosesThePlayerAtOnceAndEndsTheStatusEvents)
{
    startButton(2);
    takeCommands();
    EXPECT_EQ(board->musicSwitchClicked(QStringLiteral("OFF"), French, MusicContext::Tazzle), "Depart");
    EXPECT_EQ(takeCommands(), (Commands{"stop", "close"}));
    EXPECT_TRUE(board->TuneLoaded.isEmpty());
    // No timer is left armed, so the ten minutes below fire no status event and send no command.
    EXPECT_FALSE(clock.anyArmed());
    EXPECT_EQ(board->requests().last(), "music off");

    clock.advance(10 * 60 * 1000);
    EXPECT_TRUE(takeCommands().isEmpty());
}

TEST_F(SoundBoardTest, AnyOtherTooltipLeavesTheSwitchAsItIs)
{
    // Matching is exact: lower case, a trailing space or an empty tooltip is returned unchanged.
    // No draw is made either, or `noMore` would fail the test.
    for (const char* tooltip : {"", "Musique", "off", "turn on", "OFF "}) {
        SCOPED_TRACE(tooltip);
        EXPECT_EQ(board->musicSwitchClicked(tooltip, English, MusicContext::Tazzle), tooltip);
    }
    EXPECT_TRUE(seq->log.isEmpty());
    EXPECT_TRUE(board->MusicSwitchedOff.isEmpty());
    EXPECT_TRUE(board->TuneWanted.isEmpty());
    EXPECT_TRUE(board->requests().isEmpty());
}

TEST_F(SoundBoardTest, AStartButtonWhileTheMusicIsOffPicksATuneButPlaysNothing)
{
    startButton(4);
    board->musicSwitchClicked(QStringLiteral("OFF"), English, MusicContext::Tazzle);
    takeCommands();

    // Draw 1 is still consumed and recorded as the wanted tune (cane), yet nothing is opened.
    startButton(1);
    EXPECT_EQ(board->TuneWanted, "prdcane2m52s");
    EXPECT_FALSE(board->MusicPlaying);
    EXPECT_EQ(seq->modeNow, SequencerMode::NotOpen);
    // The caller has set the switch to "OFF"; its first click keeps the music off.
    EXPECT_EQ(board->musicSwitchClicked(QStringLiteral("OFF"), English, MusicContext::Tazzle), "Turn On");
    EXPECT_EQ(seq->modeNow, SequencerMode::NotOpen);
    EXPECT_TRUE(std::none_of(seq->log.begin(), seq->log.end(),
                             [](const QString& c) { return c.startsWith("open") || c == "play"; }));
}

TEST_F(SoundBoardTest, EachOfTheTwentyEightRotationDrawsBelongsToOneTune)
{
    // Each of the fourteen tunes fills exactly two of the 28 draws. For example, prdrondo1m27s
    // answers 1 and 20, and prdcane2m52s answers 5 and 15. The end-of-tune tests below rely on
    // these pairs.
    const char* expected[] = {
        "prdrondo1m27s", "prd5th6m30s",   "prdmapl2m52s",  "prdmoon6m27s",  "prdcane2m52s", "menupre1m16s",
        "menucar1m6s",   "menucmoll1m7s", "midinquiet36s", "miditata57s",   "mididfois40s", "malegro1m15s",
        "mididing22s",   "midiinstr25s",  "prdcane2m52s",  "menucmoll1m7s", "prdmoon6m27s", "malegro1m15s",
        "miditata57s",   "prdrondo1m27s", "menupre1m16s",  "midiinstr25s",  "mididfois40s", "menucar1m6s",
        "prd5th6m30s",   "prdmapl2m52s",  "mididing22s",   "midinquiet36s"};
    for (int draw = 1; draw <= 28; ++draw)
        EXPECT_EQ(nextTuneForDraw(draw), expected[draw - 1]) << draw;
}

TEST_F(SoundBoardTest, AtItsLastTickATuneGivesWayToAnotherNeverTheSameOne)
{
    startButton(4); // prdrondo1m27s
    takeCommands();

    // One millisecond short of the end sends no command.
    seq->position = seq->length - 1;
    clock.advance(SoundBoard::kStatusIntervalMs);
    EXPECT_TRUE(takeCommands().isEmpty());

    // Draws 1 and 20 both give prdrondo1m27s and are passed over, then 5 gives prdcane2m52s.
    // `pending()` being false shows all three were used.
    script({1, 20, 5}); // both draws of the tune just heard are drawn again
    tuneEnds();
    EXPECT_EQ(board->TuneWanted, "prdcane2m52s");
    EXPECT_TRUE(board->NextTuneChosen);
    EXPECT_EQ(takeCommands(), (Commands{"stop", "close", "open prdcane2m52s", "prev", "play"}));
    EXPECT_FALSE(random.pending());

    // Draw 15 gives the cane again and is passed over; draw 13 gives mididing22s.
    script({15, 13}); // and so on, tune after tune
    tuneEnds();
    EXPECT_EQ(board->TuneWanted, "mididing22s");
    EXPECT_EQ(board->requests().mid(board->requests().size() - 3),
              (QStringList{"tune prdrondo1m27s", "tune prdcane2m52s", "tune mididing22s"}));
}

TEST_F(SoundBoardTest, AGeneratorStuckOnTheTuneJustHeardDoesNotHangTheNextChoice)
{
    startButton(4); // prdrondo1m27s
    takeCommands();
    // Twenty-eight draws of the same tune are all spent; the board then takes the next entry of
    // the rotation without drawing again, or `noMore` would fail the test.
    for (int i = 0; i < 28; ++i)
        script({1}); // prdrondo1m27s again, every time
    tuneEnds();
    EXPECT_FALSE(random.pending());
    // The rotation's next other tune: draw 2.
    EXPECT_EQ(board->TuneWanted, "prd5th6m30s");
    EXPECT_EQ(takeCommands(), (Commands{"stop", "close", "open prd5th6m30s", "prev", "play"}));
}

TEST_F(SoundBoardTest, AFailureBeforeTheSwitchWasUsedGetsOneTryWithAnotherTune)
{
    broken << QStringLiteral("prdcane2m52s");
    // Draw 1 gives the broken cane, so open fails; the single retry draws 3, mapl, which opens.
    script({1, 3}); // the start button's draw, then the retry's: prdmapl2m52s
    board->startButtonTune(MusicContext::Tazzle);
    EXPECT_EQ(takeCommands(), (Commands{"open bad prdcane2m52s", "open prdmapl2m52s", "prev", "play"}));
    EXPECT_TRUE(board->MusicRequest.isEmpty());
    EXPECT_EQ(board->TuneLoaded, "prdmapl2m52s");
    EXPECT_TRUE(board->requests().contains("tune prdcane2m52s failed"));
}

TEST_F(SoundBoardTest, ASecondFailureSilencesTheMusicUntilTheNextStartButton)
{
    // Every way the player can fail: a tune missing from the items, a tune the player cannot
    // open, and a player that refuses to play.
    broken << QStringLiteral("prdcane2m52s");
    // The retry's tune has no bytes at all, so it never reaches `open`.
    missing << QStringLiteral("prdmapl2m52s");
    script({1, 3});
    board->startButtonTune(MusicContext::Tazzle);
    EXPECT_EQ(board->MusicRequest, "midi-error");
    EXPECT_FALSE(board->MusicPlaying);
    EXPECT_EQ(seq->modeNow, SequencerMode::NotOpen);
    EXPECT_FALSE(clock.anyArmed());
    EXPECT_FALSE(random.pending());

    // After the error, neither time nor `xMidiJoue` clears `MusicRequest`; only a new start button
    // does.
    clock.advance(10 * 60 * 1000); // no status event, no draw (NoMoreDraws would complain)
    board->xMidiJoue();
    EXPECT_EQ(board->MusicRequest, "midi-error");

    takeCommands();
    startButton(4);
    EXPECT_TRUE(board->MusicRequest.isEmpty());
    EXPECT_EQ(takeCommands(), (Commands{"open prdrondo1m27s", "prev", "play"}));

    // From now on the device type is set: the first failure is final.
    seq->refusePlay = true;
    startButton(6);
    EXPECT_EQ(board->MusicRequest, "midi-error");
    EXPECT_EQ(board->requests().mid(board->requests().size() - 2),
              (QStringList{"tune prdrondo1m27s failed", "midi-error"}));
}

TEST_F(SoundBoardTest, AfterAMidiErrorSwitchingOffAndOnBringsTheMusicBack)
{
    broken << QStringLiteral("menupre1m16s");
    // Turning the switch on counts as setting the device type, so this first failure already gives
    // "midi-error" without a retry.
    script({1});
    board->musicSwitchClicked(QStringLiteral("Turn On"), English, MusicContext::Tazzle);
    EXPECT_EQ(board->MusicRequest, "midi-error"); // the switch set the device type: no retry

    board->musicSwitchClicked(QStringLiteral("OFF"), English, MusicContext::Tazzle);
    takeCommands();
    // Draw 2 gives menucar1m6s, second in the switch's order.
    script({2});
    board->musicSwitchClicked(QStringLiteral("Turn On"), English, MusicContext::Tazzle);
    EXPECT_TRUE(board->MusicRequest.isEmpty());
    EXPECT_EQ(takeCommands(), (Commands{"open menucar1m6s", "prev", "play"}));
}

TEST_F(SoundBoardTest, UpdateWindowTunesDependOnWhetherANewVersionWaits)
{
    // With a newer version waiting the draws give ding or dfois; without one, nquiet or malegro,
    // in the same pattern of draws.
    const char* newer[] = {"mididing22s",  "mididing22s", "mididfois40s", "mididing22s",
                           "mididfois40s", "mididing22s", "mididfois40s", "mididfois40s"};
    const char* same[] = {"midinquiet36s", "midinquiet36s", "malegro1m15s", "midinquiet36s",
                          "malegro1m15s",  "midinquiet36s", "malegro1m15s", "malegro1m15s"};
    for (int draw = 1; draw <= 8; ++draw) {
        EXPECT_EQ(updateWindowTune(true, draw), newer[draw - 1]) << draw;
        EXPECT_EQ(updateWindowTune(false, draw), same[draw - 1]) << draw;
    }
}

TEST_F(SoundBoardTest, ShutdownClosesAnOpenPlayer)
{
    // With nothing open, shutdown sends the sequencer no command.
    board->shutdown();
    EXPECT_EQ(takeCommands(), Commands{});
    startButton(2);
    takeCommands();
    board->shutdown();
    // An open tune is closed without a "stop" first, the effect player is stopped, and no timer
    // stays armed.
    EXPECT_EQ(takeCommands(), (Commands{"close"}));
    EXPECT_EQ(fx->log.last(), "stop");
    EXPECT_FALSE(clock.anyArmed());
}

} // namespace
} // namespace tz::test
