#include "app/Form1.h"

#include "app/Form2.h"
#include "app/Game.h"
#include "platform/Clock.h"
#include "scenery/MainScenery.h"

namespace tz {

Form1::Form1(Game& game)
    : Form(game.stage(), QStringLiteral("Form1")), game_(game),
      timerSetupz_(std::make_unique<Timer>(game.clock(), QStringLiteral("TimerSetupz"), 1500)),
      notice_(std::make_unique<NoticeFade>(game.clock(), game.random())),
      countdown_(std::make_unique<CloseCountdown>(game.clock()))
{
    setBackColor(Qt::white);
    registerTimer(timerSetupz_.get());
    registerTimer(&notice_->timer());
    registerTimer(&countdown_->timer());
    timerSetupz_->onTick = [this] { setupTick(); };

    buildTitleStrip();
    buildStartWindow();
    buildPlayArea();
    buildLeftPanel();
    buildOptionsPanel();
    buildQuitPanel();
    PictureTazzle->raise();
    PicTopBrdr->raise();

    Option1Agree->onClick = [this] { agree(); };
    Option2Disagree->onClick = [this] { disagree(); };
    LblTranslate->onClick = [this] { switchLanguage(); };
    LblLtsPlay->onClick = [this] { play(); };
    ImgCloseWndw->onClick = [this] { closeClicked(); };
    LblCancel->onClick = [this] { cancelClicked(); };
    LblMusic->onClick = [this] {
        LblMusic->setBold(false);
        LblMusic->setToolTip(game_.sound().musicSwitchClicked(LblMusic->toolTip(), game_.state.LanguageFlag,
                                                              MusicContext::Tazzle));
    };
    LblDifficulty[0]->onClick = [this] { difficultyClicked(0); };
    LblDifficulty[1]->onClick = [this] { difficultyClicked(1); };
    LblPix[0]->onClick = [this] {
        LblPix[0]->setBold(false);
        game_.form2()->showFromMainBoard();
    };
    wireHover();
    wireNotice();
    wireScores();
    game_.scenery().buildControls(*this);
}

Form1::~Form1() = default;

void Form1::playEffect(const QString& name) { game_.sound().playEffect(name); }

void Form1::unload()
{
    timerSetupz_->stop();
    notice_->timer().stop();
    countdown_->timer().stop();
    game_.state.MainBoardLoaded = 0;
}

}  // namespace tz
