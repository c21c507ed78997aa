// The chooser's window as the player meets it. Its file view, over a small tree of files: it opens
// listing what its folder holds then, a drive that is not ready asks whether to try again and goes
// back to the home folder on No, a file that cannot be read asks too and is refused by BEGIN, and a
// picture too small for the pieces is refused. The puzzle board's about panel on the same window:
// five seconds from its first showing, closed by a click, and the chooser back as it was when the
// panel came up over it.
#include "app/Game.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/ScreenInfo.h"
#include "puzzle/FormPuzzBoard.h"
#include "puzzle/Frm2PuzzPix.h"
#include "puzzle/PuzzleParts.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

using namespace tz;

namespace
{

// The questions asked, and the answers given in advance (No once they run out).
class RecordingAsk final : public Ask
{
  public:
    QStringList answers;
    QStringList asked;
    std::function<void()> onAsk; // what happens while the question is up
    bool yesNo(const QString& title, const QString& question) override
    {
        asked << title + ": " + question;
        if (onAsk)
            onAsk();
        return !answers.isEmpty() && answers.takeFirst() == QLatin1String("yes");
    }
    std::optional<QString> saveFile(const SaveFileRequest&) override { return {}; }
    void tellError(const QString&, const QString&) override {}
    bool openWebPage(const QString&) override { return false; }
    bool showFolder(const QString&) override { return false; }
};

QByteArray picture(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

struct ChooserWindow : ::testing::Test {
    VirtualClock clock;
    SeededRandom random{5};
    RecordingAsk ask;
    ScriptedFiles files;
    Game game{clock, random, ask, [this] { return std::make_unique<SoundBoard>(random, clock); }, [](int) {}};
    Frm2PuzzPix* chooser = nullptr;

    ChooserWindow()
    {
        ScreenInfo::setOverride(QSize(1024, 768));
        files.setHome("/home/zoe");
        files.addFile("/home/zoe/lake.png", picture(480, 480));
        files.addFile("/home/zoe/tiny.png", picture(60, 60));
        files.addVolume("CARD", "/media/zoe/CARD", false);
        game.setFiles(&files);
        game.openSound();
        installPuzzleBoard(game);
        game.load("FormPuzzBoard");
        // Nine pieces, as the board's list would set them.
        game.setValue("PuzzleColumns", "3");
        game.setValue("PuzzleRows", "3");
        chooser = static_cast<Frm2PuzzPix*>(game.load("Frm2PuzzPix"));
        chooser->openChooser();
        chooser->showFileView();
    }
    ~ChooserWindow() override
    {
        game.unload("Frm2PuzzPix");
        game.unload("FormPuzzBoard");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ScreenInfo::setOverride({});
    }
    void clickFile(const QString& name)
    {
        chooser->File1->setListIndex(chooser->File1->items().indexOf(name));
    }
    int driveEntry(const QString& name)
    {
        for (int i = 0; i < chooser->Drive1->count(); ++i)
            if (chooser->Drive1->itemText(i) == name)
                return i;
        return -1;
    }
};

TEST_F(ChooserWindow, ADriveNotReadyAsksAndNoGoesBackToTheHomeFolder)
{
    chooser->Dir1->setListIndex(1); // up to /home
    ASSERT_EQ(chooser->Dir1->toolTip(), "/home");
    ask.answers = {"yes", "no"};
    chooser->Drive1->setListIndex(driveEntry("CARD"));
    EXPECT_EQ(ask.asked, QStringList(2, "Error: The drive CARD is not ready! Try again?"));
    EXPECT_EQ(chooser->Dir1->toolTip(), "/home/zoe");
    EXPECT_EQ(chooser->Drive1->text(), "/home/zoe");
    EXPECT_EQ(chooser->File1->items(), (QStringList{"lake.png", "tiny.png"}));
    EXPECT_EQ(chooser->Dir1->text(), "    zoe");
}

TEST_F(ChooserWindow, ADriveMadeReadyWhileTheQuestionIsUpOpensOnYes)
{
    files.addFile("/media/zoe/CARD/dunes.png", picture(300, 300));
    ask.answers = {"yes"};
    ask.onAsk = [this] { files.setReady("/media/zoe/CARD", true); };
    chooser->Drive1->setListIndex(driveEntry("CARD"));
    EXPECT_EQ(ask.asked.size(), 1);
    EXPECT_EQ(chooser->Dir1->toolTip(), "/media/zoe/CARD");
    EXPECT_EQ(chooser->File1->items(), QStringList{"dunes.png"});
}

TEST_F(ChooserWindow, TheFileViewOpensListingWhatItsFolderHoldsNow)
{
    // A picture put in the folder since the view last showed it.
    chooser->showLibraryView();
    files.addFile("/home/zoe/dunes.png", picture(300, 300));
    chooser->showFileView();
    EXPECT_EQ(chooser->Dir1->toolTip(), "/home/zoe");
    EXPECT_EQ(chooser->File1->items(), (QStringList{"dunes.png", "lake.png", "tiny.png"}));
    // A card taken out meanwhile: the view opens at home.
    files.addFile("/media/zoe/CARD/moon.png", picture(300, 300));
    files.setReady("/media/zoe/CARD", true);
    chooser->Drive1->setListIndex(driveEntry("CARD"));
    ASSERT_EQ(chooser->File1->items(), QStringList{"moon.png"});
    chooser->showLibraryView();
    files.setReady("/media/zoe/CARD", false);
    chooser->showFileView();
    EXPECT_EQ(chooser->Dir1->toolTip(), "/home/zoe");
    EXPECT_EQ(chooser->Drive1->text(), "/home/zoe");
    EXPECT_EQ(chooser->File1->items(), (QStringList{"dunes.png", "lake.png", "tiny.png"}));
}

TEST_F(ChooserWindow, AFileThatCannotBeReadAsksAndBeginRefusesIt)
{
    files.setUnreadable("/home/zoe/lake.png");
    ask.answers = {"no"};
    clickFile("lake.png");
    EXPECT_EQ(ask.asked, QStringList{"Error: That File is not ready! Try again?"});
    EXPECT_EQ(chooser->LblChoixPuzPix->tag, "ImageNoGood");
    EXPECT_TRUE(chooser->File1->isEnabled());
    chooser->beginClicked();
    EXPECT_EQ(chooser->LblChoixPuzPix->caption(), "Choose an image for the Puzzle once again Please");
    EXPECT_FALSE(chooser->isHidden());
    EXPECT_EQ(game.value("ChosenResource").value_or(""), "");
}

TEST_F(ChooserWindow, AFileGoneBeforeBeginIsRefusedAndTheChooserStays)
{
    clickFile("lake.png");
    ASSERT_EQ(chooser->LblChoixPuzPix->tag, "");
    files.remove("/home/zoe/lake.png");
    chooser->beginClicked();
    EXPECT_EQ(chooser->LblChoixPuzPix->caption(), "Choose an image for the Puzzle once again Please");
    EXPECT_FALSE(chooser->isHidden());
    EXPECT_TRUE(chooser->LblPickDone->isEnabled());
}

TEST_F(ChooserWindow, APictureTooSmallForThePiecesIsRefused)
{
    // 60 pixels over 3 columns make pieces of 20, under 24.
    clickFile("tiny.png");
    EXPECT_EQ(chooser->LblChoixPuzPix->caption(), "This image is too small for a Puzzle with 9 pieces");
    chooser->beginClicked();
    EXPECT_EQ(chooser->LblChoixPuzPix->caption(), "Choose an image for the Puzzle once again Please");
    // A picture that fits is taken at the size it is played, and shown as the board's hint.
    clickFile("lake.png");
    chooser->beginClicked();
    EXPECT_TRUE(chooser->isHidden());
    EXPECT_EQ(game.value("ChosenResource").value_or(""), "/home/zoe/lake.png");
    const auto* board = game.window<FormPuzzBoard>();
    EXPECT_FALSE(board->ImgPzzChx->isHidden());
    // Larger than the board's play frame, it is played on the play surface beside the board, whose
    // information line then says the maker's name.
    EXPECT_TRUE(game.isLoaded("FormPuzzShapes"));
    EXPECT_EQ(board->Lblinfo->caption(), "Orvanto");
}

TEST_F(ChooserWindow, TheAboutPanelHidesFiveSecondsAfterItFirstShowed)
{
    chooser->hide();
    chooser->showAbout();
    const Control* frame = chooser->control("FrameAbout");
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->isHidden());
    EXPECT_FALSE(game.window<FormPuzzBoard>()->isEnabled());
    clock.advance(3000);
    // Shown again meanwhile (a finished puzzle's, say): the five seconds still count from the first.
    chooser->showAbout();
    clock.advance(1999);
    EXPECT_FALSE(frame->isHidden());
    clock.advance(1);
    EXPECT_TRUE(frame->isHidden());
    EXPECT_TRUE(chooser->isHidden());
    EXPECT_TRUE(game.window<FormPuzzBoard>()->isEnabled());
}

TEST_F(ChooserWindow, TheChooserComesBackAsItWasAfterTheAboutPanel)
{
    clickFile("lake.png");
    chooser->showAbout();
    EXPECT_TRUE(chooser->FramePuzzleOps->isHidden());
    EXPECT_EQ(chooser->twWidth(), 3360);
    clock.advance(5000);
    EXPECT_FALSE(chooser->isHidden());
    EXPECT_FALSE(chooser->FramePuzzleOps->isHidden());
    EXPECT_TRUE(chooser->control("FrameAbout")->isHidden());
    // The file view, its choice and its size.
    EXPECT_EQ(chooser->twHeight(), 4300);
    EXPECT_EQ(chooser->File1->text(), "lake.png");
    EXPECT_EQ(game.value("ChoiceSource").value_or(""), "drive");
}

TEST_F(ChooserWindow, AClickOnTheAboutPanelClosesItAndTheChooserComesBack)
{
    clickFile("lake.png");
    chooser->showAbout();
    clock.advance(1000);
    QTest::mouseClick(chooser->control("Label30"), Qt::LeftButton);
    EXPECT_TRUE(chooser->control("FrameAbout")->isHidden());
    EXPECT_FALSE(chooser->TimerAbout().enabled());
    EXPECT_TRUE(game.window<FormPuzzBoard>()->isEnabled());
    EXPECT_FALSE(chooser->isHidden());
    EXPECT_FALSE(chooser->FramePuzzleOps->isHidden());
    EXPECT_EQ(chooser->File1->text(), "lake.png");
}

} // namespace
