// The update window's rules as the update tests drive them: a virtual clock, the scripted network,
// the memory that outlives the window, a folder of the game's own, and the player's desktop, which
// writes down what it is handed ("web: URL", "folder: PATH") and answers as told.
#pragma once

#include "platform/Texts.h"
#include "update/core/ScriptedNetwork.h"
#include "update/core/UpdateCheck.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace tz
{

class UpdateCheckFixture : public ::testing::Test
{
  protected:
    VirtualClock clock;
    ScriptedNetwork net{clock};
    UpdateMemory memory;
    QTemporaryDir folder;
    qint16 language = English;
    QString player = QStringLiteral("Ann");
    QStringList desktop;
    bool desktopOpens = true;
    // The build's settings and the game's folder the window opens with (set before open()).
    UpdateSite site;
    QString programFolder = folder.path();
    std::unique_ptr<UpdateCheck> check;

    // Opens the window anew over the same memory, as the player does.
    void open()
    {
        if (check)
            check->close();
        check = std::make_unique<UpdateCheck>(
            UpdateCheck::Setup{clock, net, memory, site, QStringLiteral("6.90"), programFolder,
                               [this] { return language; }, [this] { return player; },
                               [this](const QString& url) {
                                   desktop << QStringLiteral("web: ") + url;
                                   return desktopOpens;
                               },
                               [this](const QString& folder) {
                                   desktop << QStringLiteral("folder: ") + folder;
                                   return desktopOpens;
                               }});
        check->open();
    }
    const UpdateView& v() const { return check->view(); }
    QString dl(const char* name) const { return QDir(folder.path()).filePath(QString::fromUtf8(name)); }

    // Clicks UPDATE and lets the check run with this answer.
    void checkWith(const char* answerLine)
    {
        ASSERT_TRUE(net.command(QString::fromUtf8(answerLine)));
        check->clickUpdater();
        clock.advance(3000 + ScriptedNetwork::AnswerDelayMs);
    }
    // A newer version (7.0) known from an earlier check, then a failed check in a new window, then
    // UPDATE, which says yes at once and asks again.
    void updateWithANewerVersionKnown()
    {
        checkWith("answer page PackVer=7.0<br>");
        open();
        checkWith("answer page oops");
        ASSERT_EQ(v().LabelX3, QStringLiteral("There was a problem with the task try again !"));
        net.command(QStringLiteral("answer page PackVer=7.0<br>"));
        check->clickUpdater();
    }
    // A check that finds 6.95, then Download.
    void toDownload()
    {
        checkWith("answer page PackVer=6.95<br>");
        ASSERT_EQ(check->action(), UpdateCheck::Action::Download);
        check->clickUpdater();
    }
};

} // namespace tz
