/*
 * Checks the rules the main window's state keeps by itself: the narrowest screen it accepts, tags
 * and tooltips that read back to the values they show, when the difficulty may change or applies,
 * when closing can be cancelled, and what reloading the window resets.
 */
#include "app/core/MainWindowState.h"

#include <gtest/gtest.h>

using namespace tz;

TEST(MainWindowState, TheScreenMustBeAtLeast800PixelsWide)
{
    MainWindowState s;
    // 800 is accepted, so the bound is inclusive; a width of 0 counts as too narrow.
    for (auto [width, wide] : {std::pair{799, false}, {800, true}, {1024, true}, {0, false}}) {
        s.screenWidthPx = width;
        EXPECT_EQ(s.screenWideEnough(), wide) << width;
    }
}

TEST(MainWindowState, TagsReadBackAsTheStateTheyShow)
{
    MainWindowState s;
    for (ActiveGame g : {ActiveGame::Tazzle, ActiveGame::Pairs, ActiveGame::Puzzle}) {
        s.activeGame = g;
        EXPECT_EQ(MainWindowState::activeGameFromTag(s.activeGameTag()), g);
    }
    EXPECT_EQ(MainWindowState{}.activeGameTag(), "Tazzle");
    s.activeGame = ActiveGame::Pairs;
    // The tags are the French-named strings, so "Pairs" is not read back, and the difficulty tags
    // refuse a lower-case "easy".
    EXPECT_EQ(s.activeGameTag(), "Paires");
    EXPECT_FALSE(MainWindowState::activeGameFromTag("Pairs").has_value());
    for (Difficulty d : {Difficulty::Easy, Difficulty::Difficult}) {
        s.difficulty = d;
        EXPECT_EQ(MainWindowState::difficultyFromTag(s.difficultyTag()), d);
    }
    EXPECT_FALSE(MainWindowState::difficultyFromTag("easy").has_value());
}

TEST(MainWindowState, TheMusicSwitchTooltipSaysWhatAClickDoes)
{
    struct Case {
        MusicSwitch music;
        qint16 lang;
        const char* tooltip;
    };
    // The tooltip names what a click would do, so On shows "OFF" (or "Arret" in French); an
    // untouched switch shows none, and the empty tooltip reads back as Untouched.
    for (const Case& c : {Case{MusicSwitch::Untouched, 0, ""}, Case{MusicSwitch::On, 0, "OFF"},
                          Case{MusicSwitch::On, -1, "Arret"}, Case{MusicSwitch::Off, 0, "Turn On"},
                          Case{MusicSwitch::Off, -1, "Depart"}}) {
        MainWindowState s;
        s.music = c.music;
        EXPECT_EQ(s.musicTooltip(c.lang), c.tooltip);
        EXPECT_EQ(MainWindowState::musicFromTooltip(c.tooltip), c.music);
    }
}

TEST(MainWindowState, RulesOfTheOptionsPanelAndTheCloseBox)
{
    MainWindowState s;
    // Closing can be cancelled only after the terms are agreed; a running level blocks a
    // difficulty change, and the puzzle ignores difficulty.
    EXPECT_FALSE(s.closeCanBeCancelled());
    s.termsAgreed = true;
    EXPECT_TRUE(s.closeCanBeCancelled());
    EXPECT_TRUE(s.difficultyCanChange());
    s.levelRunning = true;
    EXPECT_FALSE(s.difficultyCanChange());
    EXPECT_TRUE(s.difficultyApplies());
    s.activeGame = ActiveGame::Puzzle;
    EXPECT_FALSE(s.difficultyApplies());
}

TEST(MainWindowState, AReloadedWindowStartsAfreshButRemembersPlay)
{
    MainWindowState s;
    s.difficulty = Difficulty::Difficult;
    s.activeGame = ActiveGame::Puzzle;
    s.levelRunning = true;
    s.termsAgreed = true;
    s.music = MusicSwitch::Off;
    s.secondCopy = true;
    s.playPressedThisRun = true;
    // Every field set above returns to its start value except playPressedThisRun, which lasts the
    // whole run.
    s.windowLoaded();
    EXPECT_EQ(s.difficulty, Difficulty::Easy);
    EXPECT_EQ(s.activeGame, ActiveGame::Tazzle);
    EXPECT_FALSE(s.levelRunning);
    EXPECT_FALSE(s.termsAgreed);
    EXPECT_EQ(s.music, MusicSwitch::Untouched);
    EXPECT_FALSE(s.secondCopy);
    EXPECT_TRUE(s.playPressedThisRun);
}
