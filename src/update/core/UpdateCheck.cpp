/*
 * Keeps the update window's rules as changes to a view record. open and applyTexts fill the view,
 * clickUpdater acts by the current action, and each change ends with notify so the window redraws.
 * A check runs in two stages: TimerDownload ticks CheckStep from 0 to 2, then runQuery fetches the
 * version page and pageArrived parses it into the shared UpdateMemory and picks the next action.
 * During a download this object receives the network's events itself, while TimerCNT counts the
 * seconds. close, also run by the destructor, sets closed_, which makes the page and download
 * handlers return at once.
 */
#include "update/core/UpdateCheck.h"

#include "platform/Texts.h"
#include "update/core/VersionPage.h"

#include <QDir>
#include <cmath>

namespace tz
{

namespace
{
// Markers stored in UpdateMemory's texts; they are compared through is and written with
// fromLatin1.
const char* const YesInternet = "YesInternet";
const char* const NoInternet = "noInternet";
const char* const GotNewVersion = "gotNewVersion";
const char* const GotNewVersionYesInternet = "gotNewVersionYesInternet";
const char* const GotVerNum = "gotVerNum";
const char* const Error = "ERROR";

bool is(const QString& value, const char* text)
{
    return value == QLatin1String(text);
}

// A folder as the player reads it: under the home folder, from "~".
QString shownPath(const QString& path)
{
    const QString home = QDir::homePath();
    // A home of "/" is skipped, or every absolute path would start with "~". The slash after home
    // keeps /home/pat2 from being shortened under /home/pat; /home/pat/game/updates shows as
    // "~/game/updates".
    if (home != QLatin1String("/") && path.startsWith(home + QLatin1Char('/')))
        return QLatin1Char('~') + QDir::toNativeSeparators(path.mid(home.size()));
    return QDir::toNativeSeparators(path);
}
} // namespace

// Both timers tick every 1000 ms once started; the constructor only wires their handlers and
// starts neither.
UpdateCheck::UpdateCheck(Setup setup)
    : TimerDownload(setup.clock, QStringLiteral("TimerDownload"), 1000),
      TimerCNT(setup.clock, QStringLiteral("TimerCNT"), 1000), s_(std::move(setup))
{
    TimerDownload.onTick = [this] { checkTick(); };
    TimerCNT.onTick = [this] { countTick(); };
}

UpdateCheck::~UpdateCheck()
{
    // Closing here stops both timers and cancels the fetch and download, so no callback reaches an
    // object that is gone.
    close();
}

QString UpdateCheck::tr(const char* en, const char* fr) const
{
    return pick(s_.language(), en, fr);
}

QString UpdateCheck::caption(Action a) const
{
    switch (a) {
    case Action::Update:
        return tr("UPDATE", "Mise à Jour");
    case Action::Download:
        return tr("Download", "Télécharger");
    case Action::Stop:
        return tr("Stop", "Arrêt");
    case Action::Restart:
        return tr("Restart", "Recommencer");
    case Action::Finished:
        return tr("Finished", "Terminé");
    case Action::ReleasePage:
        return tr("What's new", "Nouveautés");
    }
    return {};
}

void UpdateCheck::setAction(Action a)
{
    action_ = a;
    view_.LblUpdater = caption(a);
}

void UpdateCheck::notify()
{
    // Without a changed handler the view is still updated but nothing is pushed to the window.
    if (changed)
        changed();
}

void UpdateCheck::open()
{
    closed_ = false;
    view_.FrameDownLoadVisible = false;
    view_.LblVerNow = s_.versionNow;
    view_.LblVerWhat = s_.memory.SiteVersion;
    // Step 6 makes the first Update click after opening always start a fresh check.
    CheckStep = 6;
    applyTexts();
}

void UpdateCheck::applyTexts()
{
    view_.LblCIV = tr("Your Game is Version  ", "Version que vous détenez  ") + s_.versionNow;
    view_.windowCaption = tr("Update Tazzlepack", "Mise à Jour Tazzlepack");
    view_.LblPeriodTtl = tr("Orvanto Tazzlepack - Update", "Tazzlepack  -  Mise à Jour");
    view_.LblADV = tr("Available Download  Version  ???", "Version disponible maintenant  ???");
    view_.LabelX1 = tr("Check available update for Tazzlepack", "Vérifier mise-à-jour: Orvanto Tazzlepack");
    // A language change puts the button back to Update, whatever stage was reached.
    setAction(Action::Update);
    // site.downloads chooses between downloading the package and only showing what the version
    // brings; showResult makes the same choice.
    view_.LabelX2 = s_.site.downloads ? tr("If available you will then be prompted to download it.",
                                           "Si disponible vous serez alors avisé de la télécharger.")
                                      : tr("If available you will then be shown what it brings.",
                                           "Si disponible vous verrez alors ce qu'elle apporte.");
    view_.LabelX6 = tr("Click on the smily to go           directly to the site now.",
                       "Cliquer sur le smily pour           aller directement au site.");
    view_.LabelEtat2 = transferText();
    view_.LblShowFolder = tr("Show it in the file manager", "Le voir dans le gestionnaire de fichiers");
    view_.sbStatus[0] = tr("0,00 MB", "0,00 MO");
    view_.sbStatus[1] = tr("speed  KB/s", "vitesse KO/s");
    notify();
}

QString UpdateCheck::clickSmiley() const
{
    // The smiley leads somewhere only once LabelX6 is on show; otherwise the empty text gives
    // nothing to open.
    return view_.LabelX6Visible ? s_.site.makerPage : QString();
}

QString UpdateCheck::packageName() const
{
    // Before any download starts, the name comes from the remembered site version; after that, the
    // started download's name is kept.
    return fileName_.isEmpty() ? s_.site.packageFileName(s_.memory.SiteVersion) : fileName_;
}

QString UpdateCheck::transferText() const
{
    // Nothing to name before a version is known; the download panel is not on show then.
    const QString name = packageName();
    return name.isEmpty() ? QString()
                          : tr("Transfering file %1 now...", "Transfert de %1 en cours").arg(name);
}

QString UpdateCheck::downloadFolder() const
{
    // Without the game's own folder there is nowhere to put the download: never the current folder.
    if (s_.programFolder.isEmpty())
        return {};
    // The subfolder's name follows the language, updates or MiseaJour, so a download after a
    // language change goes to the other folder.
    return QDir(s_.programFolder).filePath(tr("updates", "MiseaJour"));
}

void UpdateCheck::makeDownloadFolder()
{
    // A failure shows later, as the download's error.
    if (!downloadFolder().isEmpty())
        QDir().mkpath(downloadFolder());
}

void UpdateCheck::clickUpdater()
{
    // The button is disabled at once, so a second click does nothing until a stage enables it
    // again; Finished leaves it disabled.
    if (closed_ || !view_.LblUpdaterEnabled)
        return;
    view_.LblUpdaterEnabled = false;
    switch (action_) {
    case Action::Update:
        // A fresh check runs after opening (6), after no answer (5), or while no version is known;
        // only with a known version and another step does the click compare it to the running one.
        if (CheckStep == 6 || CheckStep == 5 || s_.memory.VersionKnown.isEmpty()) {
            startCheck();
        } else if (s_.memory.SiteVersion == s_.versionNow) {
            showNoUpdate();
        } else {
            // A different version is already known: the message says so at once, and a new check
            // still runs.
            view_.LabelX2Visible = false;
            view_.LabelX3 =
                tr("YES. There is an update available now", "OUI - Mise-à-Jour disponible maintenant");
            view_.LabelX3Visible = true;
            if (s_.site.downloads) {
                view_.Destination = s_.programFolder;
                makeDownloadFolder();
            }
            startCheck();
        }
        break;
    case Action::Download:
        view_.LabelX3Visible = false;
        // The download panel is hidden, then shown again in the same call; only the final value
        // reaches the window, since notify runs once at the end.
        view_.FrameDownLoadVisible = false;
        view_.Destination = downloadFolder();
        makeDownloadFolder();
        setAction(Action::Stop);
        view_.FrameDownLoadVisible = true;
        view_.fieldsLocked = true;
        startDownload();
        // Enabled again straight away so that the same button can stop the download; startDownload
        // may already have reported an error.
        view_.LblUpdaterEnabled = true;
        break;
    case Action::Stop:
        // The network reports downloadInterrupted for this stop, which sets the interruption
        // texts; the button then offers Restart.
        s_.network.stopDownload();
        TimerCNT.stop();
        setAction(Action::Restart);
        view_.LblUpdaterEnabled = true;
        break;
    case Action::Restart:
        view_.Destination = downloadFolder();
        makeDownloadFolder();
        setAction(Action::Stop);
        startDownload();
        view_.LblUpdaterEnabled = true;
        break;
    case Action::Finished:
        break;
    case Action::ReleasePage:
        openReleasePage();
        view_.LblUpdaterEnabled = true;
        break;
    }
    notify();
}

void UpdateCheck::openReleasePage()
{
    const QString page = s_.site.releasePageOf(s_.memory.SiteVersion);
    // With no openWebPage handler, or one that returns false, the message shows instead.
    if (s_.openWebPage && s_.openWebPage(page))
        return;
    view_.LabelX3 = tr("No web browser could be opened.", "Aucun navigateur web n'a pu être ouvert.");
    view_.LabelX3Visible = true;
}

void UpdateCheck::clickShowFolder()
{
    // LblShowFolderVisible is set only when a download completes and is cleared when one starts,
    // so this works only after a completed download.
    if (closed_ || !view_.FrameDownLoadVisible || !view_.LblShowFolderVisible)
        return;
    // The failure replaces the link's caption; the next completed download or a language change
    // puts the caption back.
    if (!s_.showFolder || !s_.showFolder(view_.Destination))
        view_.LblShowFolder =
            tr("No file manager could be opened.", "Aucun gestionnaire de fichiers n'a pu être ouvert.");
    notify();
}

void UpdateCheck::startDownload()
{
    // The package of the version the check found, saved under its own name.
    fileName_ = s_.site.packageFileName(s_.memory.SiteVersion);
    view_.Soorce = s_.site.packageUrl(s_.memory.SiteVersion).toString();
    view_.LblShowFolderVisible = false;
    view_.ProgressBar = 0;
    view_.sbStatus[1].clear();
    // The elapsed time shows 00 : 00 at once. TimerCNT starts even when an early error follows,
    // and downloadError stops it.
    view_.sbStatus[3] = timeText(0);
    ElapsedSeconds = 0;
    lastState_ = DownloadEvents::Idle;
    TimerCNT.start();
    if (view_.Destination.isEmpty()) {
        // Code 2 is the number of DownloadRefusal::NotWritten, but this text is passed as it
        // stands, in English.
        downloadError(2, QStringLiteral("no folder to write in"));
        return;
    }
    if (fileName_.isEmpty()) {
        downloadError(2, QStringLiteral("no package for version ") + s_.memory.SiteVersion);
        return;
    }
    // The file must be the one announced: the version page's checksum, else the build's.
    const QByteArray sum = s_.memory.SiteChecksum.isEmpty() ? s_.site.downloadSha256 : s_.memory.SiteChecksum;
    s_.network.startDownload(QUrl(view_.Soorce), QDir(view_.Destination).filePath(fileName_), this, sum);
}

void UpdateCheck::startCheck()
{
    CheckStep = 0;
    TimerDownload.start();
}

void UpdateCheck::checkTick()
{
    view_.LabelX3 = tr("Checking connection with ", "Vérifiant la liaison à ") + s_.site.siteName() +
                    QStringLiteral(" . . .");
    view_.LabelX3Visible = true;
    // Three ticks lead to the query: 0 becomes 1, 1 becomes 2, then at 2 the timer stops, so the
    // query runs about three seconds after the click.
    if (CheckStep == 2) {
        TimerDownload.stop();
        // The checking text is pushed before the query, whose answer always comes later.
        notify();
        runQuery();
        return;
    }
    if (CheckStep <= 1)
        ++CheckStep;
    notify();
}

void UpdateCheck::runQuery()
{
    // Without a session nothing more happens: the button stays disabled until the window closes.
    if (!s_.network.sessionAvailable())
        return;
    // The query carries the player's name and the remembered game name; the site builds the
    // address from them.
    const QUrl url = s_.site.versionQuery(s_.playerName(), s_.memory.AboutGameName);
    // this is captured as a raw pointer; close cancels the fetch, and a cancelled fetch's done is
    // never called.
    s_.network.fetchPage(url, [this](const PageAnswer& answer) { pageArrived(answer); });
}

void UpdateCheck::pageArrived(const PageAnswer& answer)
{
    if (closed_)
        return;
    UpdateMemory& m = s_.memory;
    m.Response = answer.kind == PageAnswer::Kind::Page ? answer.text : QByteArray();
    if (answer.kind != PageAnswer::Kind::NoAnswer) {
        // A server answered: whatever it said, this machine is connected. A page that is empty, too
        // large or cannot be trusted ends as a failed check below, since it holds no version.
        CheckStep = 3;
        // After a completed download, GotNewVersion becomes GotNewVersionYesInternet; any other
        // state becomes YesInternet.
        m.ConnectionState = QString::fromLatin1(
            is(m.ConnectionState, GotNewVersion) ? GotNewVersionYesInternet : YesInternet);
    } else {
        CheckStep = 5;
        view_.LblUpdaterEnabled = true;
        const QString notConnected = tr("This machine is not connected to the Internet !",
                                        "Cet appareil n'est pas relié à l'internet !");
        // Without an earlier download the failure shows in LabelX3; after one, LabelX2 says it,
        // LabelX3 asks to connect first, and the smiley is offered.
        if (!is(m.ConnectionState, GotNewVersion)) {
            view_.LabelX3 = notConnected;
            view_.LabelX3Visible = true;
            m.ConnectionState = QString::fromLatin1(NoInternet);
        } else {
            view_.LabelX2 = notConnected;
            view_.LabelX2Visible = true;
            view_.LabelX3 =
                tr("Connect to the Internet first then", "Relier-vous à l'internet avant tout puis");
            view_.LabelX3Visible = true;
            setAction(Action::Update);
            view_.LabelX6Visible = true;
            view_.ImgSmilyTooltip = tr("verify with the site", "vérifier sur le site maintenant");
        }
    }
    // After a completed download an answer is not parsed: the window asks to install, CheckStep
    // goes back to 0 and the state back to GotNewVersion, so the block below is skipped and the
    // next answered check shows the same.
    if (is(m.ConnectionState, GotNewVersionYesInternet)) {
        view_.LabelX2 = tr("Close game - Install newer version to replace older one",
                           "Fermer le jeu, Installer le nouveau pour remplacer l'ancien");
        view_.LabelX2Visible = true;
        setAction(Action::Update);
        view_.LblUpdaterEnabled = true;
        view_.LabelX6Visible = true;
        view_.ImgSmilyTooltip = tr("more software here", "plus de logiciels ici");
        CheckStep = 0;
        m.ConnectionState = QString::fromLatin1(GotNewVersion);
    }
    if (is(m.ConnectionState, YesInternet)) {
        // The checksum is replaced on every answer, so a page without one clears the earlier
        // checksum.
        m.SiteChecksum = readSiteChecksum(m.Response).value_or(QByteArray());
        // A page without a version sets CheckFailed; SiteVersion and VersionKnown keep their
        // earlier values.
        if (const auto version = readSiteVersion(m.Response)) {
            m.SiteVersion = *version;
            m.VersionKnown = QString::fromLatin1(GotVerNum);
            m.CheckFailed.clear();
        } else {
            m.CheckFailed = QString::fromLatin1(Error);
        }
        showResult();
    }
    notify();
}

void UpdateCheck::showNoUpdate()
{
    view_.LblADV =
        tr("Available Download  Version  ", "Version disponible maintenant  ") + s_.memory.SiteVersion;
    // Step 0 with a known version means the next Update click compares the remembered versions
    // again without a new query.
    CheckStep = 0;
    view_.LabelX3 =
        tr("There is no available update at this time !", "Aucune mise-à-jour de disponible en ce moment !");
    view_.LabelX3Visible = true;
    view_.LblUpdaterEnabled = true;
}

void UpdateCheck::showResult()
{
    UpdateMemory& m = s_.memory;
    if (is(m.CheckFailed, Error)) {
        setAction(Action::Update);
        view_.LblUpdaterTooltip = tr("Failure", "Échoué");
        view_.LabelX3 =
            tr("There was a problem with the task try again !", "Un problème est survenu essayer encore !");
        view_.LabelX3Visible = true;
        view_.LblUpdaterEnabled = true;
        // The failure shows once: CheckFailed is cleared, and with no version known the next click
        // runs a fresh check.
        CheckStep = 0;
        m.CheckFailed.clear();
        return;
    }
    if (m.VersionKnown.isEmpty())
        return;
    view_.LblVerWhat = m.SiteVersion;
    // A plain comparison of the texts: any difference is offered, even an older version.
    if (m.SiteVersion == s_.versionNow) {
        showNoUpdate();
        return;
    }
    CheckStep = 3;
    view_.LblADV = tr("Available Download  Version  ", "Version disponible maintenant  ") + m.SiteVersion;
    view_.LblUpdaterEnabled = true;
    view_.LabelX3 = tr("YES. There is an update available now", "OUI - Mise-à-Jour disponible maintenant");
    view_.LabelX3Visible = true;
    if (!s_.site.downloads) {
        // The distribution's package manager brings it: the button shows what it brings.
        setAction(Action::ReleasePage);
        view_.LabelX2 = tr("Your system's package manager brings new versions.",
                           "Le gestionnaire de paquets de votre système apporte les nouvelles versions.");
        view_.LabelX2Visible = true;
        return;
    }
    setAction(Action::Download);
    // The program folder is shown here; the Download click replaces it with the updates subfolder.
    view_.Destination = s_.programFolder;
    makeDownloadFolder();
}

void UpdateCheck::log(const QString& line)
{
    // The log is kept in French, whatever the language.
    view_.Infos += line + QLatin1Char('\n');
}

void UpdateCheck::downloadState(int state)
{
    if (closed_)
        return;
    const QString host = QUrl(view_.Soorce).host();
    // A blank line separates each connection's log from the one before.
    if (state == Connecting) {
        if (!view_.Infos.isEmpty())
            view_.Infos += QLatin1Char('\n');
        log(QStringLiteral("Connection à l'hote : ") + host);
        view_.LabelEtat1 = tr("Checking connection with ", "Vérifiant la liaison à ") + s_.site.siteName() +
                           QStringLiteral(" . . .");
        view_.LabelEtat2.clear();
    } else if (state == Connected) {
        log(QStringLiteral("Connecté à : ") + host);
        view_.LabelEtat1 = tr("Connected to  ", "Relié à  ") + s_.site.siteAddress();
    } else if (state == Receiving && lastState_ != Receiving) {
        log(QStringLiteral("Recuperation du fichier : ") + fileName_);
        view_.LabelEtat2 = transferText();
    }
    // lastState_ decides whether progress is shown: progress that arrives before a Receiving state
    // is ignored.
    lastState_ = state;
    notify();
}

void UpdateCheck::downloadProgress(qint64 received, qint64 total, const QString& statusText)
{
    if (closed_ || lastState_ != Receiving)
        return;
    // 750 of 3000 bytes gives 25; more than the total is capped at 100; an unknown total (0) shows
    // 0.
    const int percent = total > 0 ? int(std::min<qint64>(100, received * 100 / total)) : 0;
    view_.ProgressBar = percent;
    // Whole numbers round halves to the even neighbour.
    view_.lblTotSize = qint64(std::nearbyint(double(received) / 1000.0));
    // Below 1000 the count shows in KB; from 1000 it is divided by 1024: 2,048,000 bytes gives
    // 2048, shown as "2.00 MB", or "2,00 MO" in French.
    if (view_.lblTotSize < 1000) {
        view_.sbStatus[0] = QString::number(view_.lblTotSize) + tr(" KB", " KO");
    } else {
        QString mb = QString::number(double(view_.lblTotSize) / 1024.0, 'f', 2);
        if (s_.language() == French)
            mb.replace(QLatin1Char('.'), QLatin1Char(','));
        view_.sbStatus[0] = mb + tr(" MB", " MO");
    }
    // The raw byte counts and the network's own status, as in "500/1000 (receiving)".
    view_.sbStatus[1] = QString::number(received) + QLatin1Char('/') + QString::number(total) +
                        QStringLiteral(" (") + statusText + QLatin1Char(')');
    view_.sbStatus[2] = QString::number(percent) + QLatin1Char('%');
    view_.sbStatus[3] = timeText(ElapsedSeconds);
    notify();
}

void UpdateCheck::downloadCompleted()
{
    if (closed_)
        return;
    log(QStringLiteral("Téléchargement terminé..."));
    TimerCNT.stop();
    view_.LabelEtat1 =
        tr("File transfer successful. Download complete.", "Transfert de fichier par téléchargement réussi.");
    // The English text names the file; the French one names only the folder.
    view_.LabelEtat2 = pick(s_.language(), QStringLiteral("See updates folder: ") + fileName_,
                            QStringLiteral("Le dossier MiseaJour contient le fichier."));
    // Where the package is, and the offer to show it; the player installs it with the system's tools.
    view_.LabelX1 = tr("Saved in %1", "Enregistré dans %1").arg(shownPath(view_.Destination));
    view_.LblShowFolder = tr("Show it in the file manager", "Le voir dans le gestionnaire de fichiers");
    view_.LblShowFolderVisible = true;
    setAction(Action::Finished);
    view_.LblUpdaterEnabled = false;
    CheckStep = 5;
    view_.ProgressBar = 100;
    view_.sbStatus[2] = QStringLiteral("100%");
    // GotNewVersion stays in UpdateMemory after the window closes, so the next answered check
    // takes the install branch in pageArrived.
    s_.memory.ConnectionState = QString::fromLatin1(GotNewVersion);
    // stopRoutine stops the network only if it still reports a download; it also unlocks the
    // fields.
    stopRoutine();
    notify();
}

void UpdateCheck::downloadInterrupted()
{
    if (closed_)
        return;
    log(QStringLiteral("Telechargement incomplet ou interrompu par l'utilisateur..."));
    // Nothing is being received any more, so the elapsed time stops with it.
    TimerCNT.stop();
    view_.LabelEtat1 =
        tr("Download interrupted and incomplete...", "Téléchargement interrompu et incomplet...");
    // The action and the locked fields stay as they are; a Stop click that causes this sets
    // Restart itself.
    view_.LabelEtat2 = tr("Transfer of File was Not successful", "Le transfert du Fichier a échoué");
    notify();
}

void UpdateCheck::downloadError(int code, const QString& text)
{
    if (closed_)
        return;
    const QString what = QString::number(code) + QStringLiteral(" - ") + text;
    log(QStringLiteral("Erreur : ") + what);
    TimerCNT.stop();
    view_.LabelEtat1 = tr("Error: ", "Erreur: ") + what;
    const QString name =
        fileName_.isEmpty() ? QStringLiteral("Tazzlepack ") + s_.memory.SiteVersion : fileName_;
    view_.LabelEtat2 = tr("transfer of %1 failed", "Transfert de %1 échoué").arg(name);
    stopRoutine();
    notify();
}

void UpdateCheck::downloadRefused(DownloadRefusal why, const WriteResult& write)
{
    // Overrides the English default so refusals are worded in the player's language; the log line
    // gets the same text.
    downloadError(int(why), downloadRefusalText(why, write, s_.language()));
}

void UpdateCheck::stopRoutine()
{
    if (s_.network.downloading())
        s_.network.stopDownload();
    view_.sbStatus[1].clear();
    view_.fieldsLocked = false;
}

QString UpdateCheck::timeText(int seconds)
{
    // 125 seconds gives 2 and 5, shown as "02 : 05"; from 26 minutes (1560 seconds) it shows "00 :
    // 00".
    int m = seconds / 60;
    int r = seconds - 60 * m;
    if (m >= 26)
        m = r = 0;
    return QStringLiteral("%1 : %2").arg(m, 2, 10, QLatin1Char('0')).arg(r, 2, 10, QLatin1Char('0'));
}

void UpdateCheck::countTick()
{
    // The time is shown before the count goes up, so the first tick shows 00 : 00 again and the
    // display stays one second behind the count.
    view_.sbStatus[3] = timeText(ElapsedSeconds);
    ++ElapsedSeconds;
    notify();
}

void UpdateCheck::close()
{
    // A second close, such as the destructor's after an unload, does nothing.
    if (closed_)
        return;
    closed_ = true;
    TimerDownload.stop();
    TimerCNT.stop();
    // A cancelled fetch's done is never called; a stopped download still reports
    // downloadInterrupted, which returns at once since closed_ is already set.
    s_.network.cancelFetch();
    if (s_.network.downloading())
        s_.network.stopDownload();
}

} // namespace tz
