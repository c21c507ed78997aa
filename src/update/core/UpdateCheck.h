// The update window's rules: which version the player has, the check with the update server, and
// the download of the newer version's package with its progress, stop and restart, after which the
// window offers to show the package in the file manager (the game never installs or runs it). In a
// build without the download the check offers the release page instead. A plain model driven by the
// game's clock and the network service; the window frmUpdate shows its view and passes clicks in.
#pragma once

#include "platform/Clock.h"
#include "update/core/Network.h"
#include "update/core/UpdateSite.h"

#include <QString>
#include <functional>

namespace tz
{

// What outlives the window for the rest of the run: reopening it does not query again until UPDATE
// is clicked, and a completed download is remembered.
struct UpdateMemory {
    static constexpr const char* NoSiteVersion = "Version # on Site";
    QString SiteVersion = QString::fromLatin1(NoSiteVersion);
    // "", "YesInternet", "noInternet", "gotNewVersion" (a download completed during this run), and
    // "gotNewVersionYesInternet" for a moment while a check runs after such a download.
    QString ConnectionState;
    QString VersionKnown;    // "gotVerNum" once the site's version has been read
    QString CheckFailed;     // "ERROR" while the last check failed to find the version
    QByteArray Response;     // the last version page
    QByteArray SiteChecksum; // the SHA-256 of the download the last page announced (32 bytes), if any
    // The game named in the version query: the one recorded when an about panel was last opened
    // ("Tazzle", "Paires", "Puzzle", "Puzzle Mixer", "Puzzle Scrambler"), empty if none was.
    QString AboutGameName;
};

// What the window shows, control by control.
struct UpdateView {
    QString windowCaption, LblPeriodTtl, LblCIV, LblADV, LabelX1, LabelX2, LabelX3, LabelX6;
    bool LabelX2Visible = true, LabelX3Visible = false, LabelX6Visible = false;
    QString LblUpdater, LblUpdaterTooltip;
    bool LblUpdaterEnabled = true;
    QString ImgSmilyTooltip;
    QString LblVerNow, LblVerWhat;
    // The download panel.
    bool FrameDownLoadVisible = false;
    QString LabelEtat1, LabelEtat2;
    // After a download: the offer to show the download folder in the file manager.
    QString LblShowFolder;
    bool LblShowFolderVisible = false;
    int ProgressBar = 0;
    QString sbStatus[4];
    qint64 lblTotSize = 0;
    QString Soorce, Destination, Infos;
    bool fieldsLocked = false; // the source, the destination and the quit button, while downloading
};

class UpdateCheck final : public DownloadEvents
{
  public:
    // What the button does next; its caption says it. ReleasePage takes Download's place in a build
    // without the download.
    enum class Action { Update, Download, Stop, Restart, Finished, ReleasePage };

    struct Setup {
        Clock& clock;
        Network& network;
        UpdateMemory& memory;
        UpdateSite site;
        QString versionNow;    // "6.90"
        QString programFolder; // the download folders go in it
        std::function<qint16()> language;
        std::function<QString()> playerName;
        // The player's desktop: the release page in the browser, the download folder in the file
        // manager. Each answers false when nothing could be opened.
        std::function<bool(const QString& url)> openWebPage = {};
        std::function<bool(const QString& folder)> showFolder = {};
    };
    explicit UpdateCheck(Setup setup);
    ~UpdateCheck() override;

    // The window opens: this version's texts, the texts of the current language, CheckStep 6.
    void open();
    // Puts every fixed text in the current language (the window's language pass).
    void applyTexts();
    // The action button was clicked.
    void clickUpdater();
    // The smiley was clicked: the address to open, or empty when the smiley does nothing now.
    QString clickSmiley() const;
    // The offer after a download was clicked: the download folder is shown in the file manager.
    void clickShowFolder();
    // The window closes: the query under way and the download are cancelled.
    void close();

    const UpdateView& view() const { return view_; }
    Action action() const { return action_; }
    qint16 checkStep() const { return CheckStep; }
    int elapsedSeconds() const { return ElapsedSeconds; }
    // The download folder of the current language, in the program's folder.
    QString downloadFolder() const;
    // The name the newer version's package is saved under: the one being (or last) downloaded, else
    // the one of the site's version; empty while neither names one.
    QString packageName() const;
    // The time text of s seconds: "00 : 07", "12 : 30"; from 26 minutes on "00 : 00".
    static QString timeText(int seconds);

    // Called after every change of the view.
    std::function<void()> changed;

    Timer TimerDownload; // the check's ticks
    Timer TimerCNT;      // the download's elapsed seconds

    // The download's events.
    void downloadState(int state) override;
    void downloadProgress(qint64 received, qint64 total, const QString& statusText) override;
    void downloadCompleted() override;
    void downloadInterrupted() override;
    void downloadError(int code, const QString& text) override;
    void downloadRefused(DownloadRefusal why, const WriteResult& write) override;

  private:
    QString tr(const char* en, const char* fr) const;
    QString caption(Action a) const;
    void setAction(Action a);
    void startCheck();
    void checkTick();
    void runQuery();
    void pageArrived(const PageAnswer& answer);
    void showResult();
    void showNoUpdate();
    void makeDownloadFolder();
    void startDownload();
    void openReleasePage();
    QString transferText() const;
    void stopRoutine();
    void countTick();
    void log(const QString& line);
    void notify();

    Setup s_;
    UpdateView view_;
    Action action_ = Action::Update;
    qint16 CheckStep = 6;
    int ElapsedSeconds = 0;
    int lastState_ = DownloadEvents::Idle;
    QString fileName_; // the package being (or last) downloaded
    bool closed_ = false;
};

} // namespace tz
