// The splash's first frame on screen is the whole splash: nothing is written on it after it was
// first painted, in either language.
#include "app/Form1.h"
#include "app/Form2.h"
#include "app/Game.h"
#include "app/WindowFramePanel.h"
#include "platform/Clock.h"
#include "platform/InstanceLock.h"
#include "platform/Random.h"
#include "platform/Texts.h"
#include "platform/UserSettings.h"
#include "platform/ui/Ask.h"
#include "platform/ui/Stage.h"

#include <gtest/gtest.h>

#include <QChildEvent>
#include <QEvent>
#include <QTemporaryDir>
#include <map>

namespace
{

using Texts = std::map<QString, QString>;

// Every caption, tooltip and visibility of the about panel's controls.
Texts panelTexts(const tz::Form& form)
{
    Texts texts;
    for (const QString& name : form.controlNames()) {
        const tz::Control* c = form.control(name);
        for (const char* prop : {"caption", "tooltip", "visible"}) {
            QString v;
            if (c->readProperty(QString::fromLatin1(prop), v))
                texts[name + QLatin1Char('.') + QLatin1String(prop)] = v;
        }
    }
    return texts;
}

// Records the about panel's texts at its first paint.
class FirstPaint : public QObject
{
  public:
    explicit FirstPaint(tz::Game& game) : game_(game) {}
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::ChildAdded && watched == &game_.stage())
            static_cast<QChildEvent*>(e)->child()->installEventFilter(this);
        if (e->type() == QEvent::Paint && !painted && game_.window<tz::Form2>() &&
            watched == game_.window<tz::Form2>()) {
            painted = true;
            texts = panelTexts(*game_.window<tz::Form2>());
        }
        return false;
    }
    bool painted = false;
    Texts texts;

  private:
    tz::Game& game_;
};

TEST(SplashTest, TheFirstPaintedFrameIsTheWholeSplash)
{
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    for (qint16 language : {qint16(tz::English), qint16(tz::French)}) {
        SCOPED_TRACE(language);
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        tz::UserSettings::setLanguage(language);

        tz::VirtualClock clock;
        tz::SeededRandom random(1);
        tz::ScriptedAsk ask;
        tz::Game game(
            clock, random, ask, [&] { return std::make_unique<tz::SoundBoard>(random, clock); }, [](int) {});
        tz::installGameParts(game);
        FirstPaint watch(game);
        game.stage().installEventFilter(&watch);
        game.start();

        ASSERT_TRUE(watch.painted) << "the splash is painted before start-up goes on";
        EXPECT_EQ(watch.texts, panelTexts(*game.window<tz::Form2>()));
        EXPECT_FALSE(watch.texts["Label30.caption"].isEmpty());
        game.endProgram(0);
    }
    qputenv("XDG_CONFIG_HOME", savedConfig);
}

} // namespace

namespace
{

// A second copy started while one runs says so on its title, past the language pass, and ends on
// its first stage tick.
TEST(SecondCopyTest, TheTitleSaysAnotherCopyIsOpen)
{
    tz::InstanceLock first;
    ASSERT_EQ(first.acquire(), tz::InstanceLock::Outcome::Held);
    tz::VirtualClock clock;
    tz::SeededRandom random(1);
    tz::ScriptedAsk ask;
    int endedWith = -1;
    tz::Game game(
        clock, random, ask, [&] { return std::make_unique<tz::SoundBoard>(random, clock); },
        [&](int code) { endedWith = code; });
    tz::installGameParts(game);
    game.start();
    tz::Form1* board = game.window<tz::Form1>();
    ASSERT_TRUE(board);
    EXPECT_EQ(board->frame().title(), "Tazzlepack is already Open ...");
    clock.advance(1500);
    EXPECT_EQ(endedWith, 0);
}

} // namespace
