// The real network, through Qt Network, against a local server on 127.0.0.1: the version check's
// outcomes end to end, the safe forms (certificates checked, no way down to plain HTTP, a capped
// page), and downloads that finish, crawl, are stopped or are cut off.
#include "update/net/QtNetwork.h"
#include "LocalServer.h"
#include "platform/Texts.h"
#include "update/core/UpdateCheck.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <cerrno>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <sys/stat.h>

namespace tz
{
namespace
{

using test::LocalServer;
using test::Route;
using test::TestCertificate;

// Runs the event loop until done() holds, for at most limitMs.
bool waitFor(const std::function<bool()>& done, int limitMs = 10000)
{
    // The loop checks done() before pumping, so a condition that already holds returns at once.
    // Each pass lets Qt run sockets, timers and the local servers' handlers for up to 20 ms;
    // nothing else drives them in this thread.
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // done() is asked once more so that a condition met on the last pass still counts; false means
    // the limit ran out first.
    return done();
}

// These options accept the run's own certificate, so the HTTPS server is reachable. The page and
// stall limits are 2 s, so failing cases end well inside waitFor's 10 s.
QtNetwork::Options trusting()
{
    QtNetwork::Options o;
    o.extraTrust = {TestCertificate::get().certificate};
    o.pageTimeoutMs = 2000;
    o.downloadStallMs = 2000;
    return o;
}

// The bytes are fixed for a given size. Each byte is 7·i plus i/251, kept to its low 8 bits, so
// the pattern shifts every 251 bytes instead of repeating every 256. For example, i=1 gives 7 and
// i=251 gives 1758 & 0xff = 222. A cut, padded or shifted copy therefore compares unequal.
QByteArray installer(qsizetype size)
{
    QByteArray b(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        b[i] = char((i * 7 + i / 251) & 0xff);
    return b;
}

// Each test gets both servers on fresh ports and a network that trusts the test certificate. A
// test may replace net with other options.
class QtNetworkTest : public ::testing::Test
{
  protected:
    LocalServer https{true};
    LocalServer http{false};
    std::unique_ptr<QtNetwork> net;

    void SetUp() override
    {
        // If the certificate could not be made, its error text is printed and the test stops
        // before any server starts.
        ASSERT_TRUE(TestCertificate::get().error.isEmpty()) << TestCertificate::get().error.toStdString();
        ASSERT_TRUE(https.start());
        ASSERT_TRUE(http.start());
        net = std::make_unique<QtNetwork>(trusting());
    }

    // This first checks that fetchPage never answers inside the call, then pumps events until the
    // callback fills got. On timeout it returns a default PageAnswer, so the caller's own
    // expectations fail instead of reading an empty optional.
    PageAnswer fetch(const QString& url)
    {
        std::optional<PageAnswer> got;
        net->fetchPage(QUrl(url), [&](const PageAnswer& a) { got = a; });
        EXPECT_FALSE(got.has_value()) << "answers come later, never inside the call";
        EXPECT_TRUE(waitFor([&] { return got.has_value(); }));
        return got.value_or(PageAnswer{});
    }
};

// The check of the update window, played against the local server.
struct ServerOutcome {
    const char* name;
    Route route;
    // This is the window's status text expected once the check has ended.
    const char* labelX3;
    UpdateCheck::Action action;
    // It is English unless a case sets French.
    qint16 language = English;
};

// This gives gtest the case's name for messages instead of a dump of its bytes.
void PrintTo(const ServerOutcome& o, std::ostream* os)
{
    *os << o.name;
}

class CheckAgainstServer : public QtNetworkTest, public ::testing::WithParamInterface<ServerOutcome>
{
};

// A real check runs against the HTTPS route. Advancing the virtual clock by 3000 ms passes the
// window's ticks up to the query. The real event loop then runs until the button is enabled again,
// which happens once the answer is in. The player's name has "&" and "#", which would split the
// query or start a fragment unless encoded. Reading it back decoded proves it arrived whole.
TEST_P(CheckAgainstServer, EndsInItsOutcome)
{
    const ServerOutcome& o = GetParam();
    https.routes[QStringLiteral("/Tazzle/version.php")] = o.route;
    VirtualClock clock;
    UpdateMemory memory;
    memory.AboutGameName = QStringLiteral("Tazzle");
    QTemporaryDir folder;
    UpdateCheck check({clock, *net, memory,
                       UpdateSite{QUrl(https.base()), QStringLiteral("/Tazzle/version.php"), QString()},
                       QStringLiteral("6.90"), folder.path(), [&o] { return o.language; },
                       [] { return QStringLiteral("Tom & Jerry #1"); }});
    check.open();
    check.clickUpdater();
    clock.advance(3000);
    ASSERT_TRUE(waitFor([&] { return check.view().LblUpdaterEnabled; }));
    EXPECT_EQ(check.view().LabelX3, QString::fromUtf8(o.labelX3));
    EXPECT_EQ(check.action(), o.action);
    ASSERT_EQ(https.requests.size(), 1);
    // The server records the raw target, so the query is parsed in its encoded form and each value
    // is decoded on its own.
    const QUrlQuery q(QUrl(https.requests[0]).query(QUrl::FullyEncoded));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("PlyrName"), QUrl::FullyDecoded),
              QStringLiteral("Tom & Jerry #1"));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("GameName"), QUrl::FullyDecoded), QStringLiteral("Tazzle"));
}

// These are the English status texts shared by the case list.
const char* const Yes = "YES. There is an update available now";
const char* const NoUpdate = "There is no available update at this time !";
const char* const Problem = "There was a problem with the task try again !";
const char* const NotConnected = "This machine is not connected to the Internet !";
using A = UpdateCheck::Action;

Route page(const QByteArray& body)
{
    return Route{body};
}
// The body is 10 MiB plus a version line, sent in 256 KiB pieces, with or without Content-Length.
// Both forms are expected to end as a problem, so the page cap must hold whether or not the size
// is announced.
Route bigPage(bool announced)
{
    Route r{"PackVer=6.95<br>" + QByteArray(10 * 1024 * 1024, 'x')};
    r.announceLength = announced;
    r.pieceBytes = 256 * 1024;
    return r;
}
// The 4000 ms wait before any header is beyond trusting()'s 2000 ms page limit, so the check sees
// no server. The cancel test also uses it to keep a fetch pending.
Route slowPage()
{
    Route r{"PackVer=6.95<br>"};
    r.headerDelayMs = 4000;
    return r;
}
Route missing()
{
    return Route{"<html>gone</html>", 404};
}

// "short_form" (6.9) and "older" (6.85) both lead to Download. Any version text that differs from
// 6.90 is offered, not only a higher one.
INSTANTIATE_TEST_SUITE_P(
    Pages, CheckAgainstServer,
    ::testing::Values(ServerOutcome{"newer", page("<html>PackVer=6.95<br></html>"), Yes, A::Download},
                      ServerOutcome{"same", page("PackVer=6.90<br>"), NoUpdate, A::Update},
                      ServerOutcome{"short_form", page("PackVer=6.9<br>"), Yes, A::Download},
                      ServerOutcome{"older", page("PackVer=6.85<br>"), Yes, A::Download},
                      ServerOutcome{"no_field", page("<html>Welcome</html>"), Problem, A::Update},
                      ServerOutcome{"empty", page(""), Problem, A::Update},
                      ServerOutcome{"ten_megabytes", bigPage(true), Problem, A::Update},
                      ServerOutcome{"ten_megabytes_unannounced", bigPage(false), Problem, A::Update},
                      ServerOutcome{"error_status", missing(), Problem, A::Update},
                      ServerOutcome{"too_slow", slowPage(), NotConnected, A::Update},
                      ServerOutcome{"newer_fr", page("PackVer=6.95<br>"),
                                    "OUI - Mise-à-Jour disponible maintenant", A::Download, French},
                      ServerOutcome{"same_fr", page("PackVer=6.90<br>"),
                                    "Aucune mise-à-jour de disponible en ce moment !", A::Update, French},
                      ServerOutcome{"no_field_fr", page("<html>Bienvenue</html>"),
                                    "Un problème est survenu essayer encore !", A::Update, French}),
    [](const auto& info) { return std::string(info.param.name); });

// A body of exactly Network::PageLimit bytes, unannounced and sent in 1000-byte pieces, must come
// back whole. Reaching the cap is allowed; only going past it is refused.
TEST_F(QtNetworkTest, APageAtTheLimitIsReadWhole)
{
    QByteArray body = "PackVer=7.1<br>";
    // The version line is 15 bytes, so PageLimit − 15 'y' bytes make the total exactly PageLimit.
    body += QByteArray(Network::PageLimit - body.size(), 'y');
    Route pieces{body};
    pieces.announceLength = false;
    pieces.pieceBytes = 1000;
    pieces.pieceDelayMs = 5;
    https.routes[QStringLiteral("/v")] = pieces;
    const PageAnswer a = fetch(https.base() + QStringLiteral("/v"));
    EXPECT_EQ(a.kind, PageAnswer::Kind::Page) << a.reason.toStdString();
    EXPECT_EQ(a.text, body);
}

TEST_F(QtNetworkTest, UntrustedOrPlainServersAreRefused)
{
    https.routes[QStringLiteral("/v")] = page("PackVer=6.95<br>");
    http.routes[QStringLiteral("/v")] = page("PackVer=6.95<br>");
    // This 302 points from the HTTPS server to the plain one.
    Route down{"", 302};
    down.location = (http.base() + QStringLiteral("/v")).toLatin1();
    https.routes[QStringLiteral("/down")] = down;

    EXPECT_EQ(fetch(https.base() + QStringLiteral("/down")).kind, PageAnswer::Kind::Unusable)
        << "a redirect to plain HTTP is refused";
    EXPECT_EQ(fetch(http.base() + QStringLiteral("/v")).kind, PageAnswer::Kind::Unusable);
    // An empty request list proves the redirect was refused before it was followed, and the direct
    // plain URL was refused before connecting.
    EXPECT_TRUE(http.requests.isEmpty()) << "nothing is ever asked over plain HTTP";

    // Default options drop the extra trust, so the same server that answered before is now
    // untrusted. No text from it may leak into the answer.
    net = std::make_unique<QtNetwork>(QtNetwork::Options{}); // trusts only the system's authorities
    const PageAnswer untrusted = fetch(https.base() + QStringLiteral("/v"));
    EXPECT_EQ(untrusted.kind, PageAnswer::Kind::Unusable);
    EXPECT_TRUE(untrusted.text.isEmpty());
}

// A server that drips its page a byte at a time never lets the idle limit run out; the check still
// ends at its deadline, as a check that reached no server.
TEST_F(QtNetworkTest, ADrippingServerMeetsTheCheckDeadline)
{
    // The idle limit is 2000 ms and the overall deadline is 1500 ms. One byte every 100 ms never
    // leaves the connection idle for 2000 ms, so only the deadline can end the fetch.
    QtNetwork::Options o = trusting();
    o.pageTimeoutMs = 2000;
    o.pageDeadlineMs = 1500;
    net = std::make_unique<QtNetwork>(o);
    Route drip{"PackVer=6.95<br>" + QByteArray(200, ' ')};
    drip.pieceBytes = 1;
    drip.pieceDelayMs = 100; // 20 s for the whole page
    https.routes[QStringLiteral("/v")] = drip;
    QElapsedTimer t;
    t.start();
    const PageAnswer a = fetch(https.base() + QStringLiteral("/v"));
    EXPECT_EQ(a.kind, PageAnswer::Kind::NoAnswer);
    // 10 s is far below the drip's full time yet leaves generous room above the 1.5 s deadline.
    EXPECT_LT(t.elapsed(), 10000) << "the page would have taken 20 s";
}

TEST_F(QtNetworkTest, NoServerListeningIsNoAnswer)
{
    // The base URL is taken before closing, so the request goes to a port where nothing listens
    // any more.
    const QString base = https.base();
    https.close();
    EXPECT_EQ(fetch(base + QStringLiteral("/v")).kind, PageAnswer::Kind::NoAnswer);
}

TEST_F(QtNetworkTest, CancelledFetchNeverAnswers)
{
    https.routes[QStringLiteral("/v")] = slowPage();
    bool answered = false;
    net->fetchPage(QUrl(https.base() + QStringLiteral("/v")), [&](const PageAnswer&) { answered = true; });
    // Waiting until the server has logged the request makes the cancel hit a fetch that is in
    // flight, not one still being set up.
    waitFor([&] { return !https.requests.isEmpty(); });
    net->cancelFetch();
    // A condition that never holds turns waitFor into a plain 300 ms event pump, which gives a
    // late answer time to arrive if cancelling failed.
    waitFor([] { return false; }, 300);
    EXPECT_FALSE(answered);
}

// Records a download's events.
struct Events : DownloadEvents {
    QList<int> states;
    QList<std::pair<qint64, qint64>> progress;
    // Exactly one of the three ending callbacks sets this. ended() waits for it to become
    // non-empty, so it must be empty before each download.
    QString end;  // "completed", "interrupted", "error CODE"
    QString text; // the error's text
    void downloadState(int s) override { states << s; }
    void downloadProgress(qint64 r, qint64 t, const QString&) override { progress.append({r, t}); }
    void downloadCompleted() override { end = QStringLiteral("completed"); }
    void downloadInterrupted() override { end = QStringLiteral("interrupted"); }
    void downloadError(int code, const QString& t) override
    {
        end = QStringLiteral("error %1").arg(code);
        text = t;
    }
};

class DownloadTest : public QtNetworkTest
{
  protected:
    QTemporaryDir folder;
    Events events;
    // Every download writes to the same target name inside this test's temporary folder.
    QString target() const { return QDir(folder.path()).filePath(QStringLiteral("Tazzlepack.exe")); }
    void download(const char* path)
    {
        net->startDownload(QUrl(https.base() + QString::fromLatin1(path)), target(), &events);
    }
    bool ended()
    {
        return waitFor([&] { return !events.end.isEmpty(); });
    }
};

// 300 KB in 30 KB pieces 150 ms apart makes about ten pieces over 1.5 s, enough for several
// progress reports.
TEST_F(DownloadTest, ASlowDownloadReportsItsProgressAndLandsWhole)
{
    const QByteArray file = installer(300 * 1000);
    Route slow{file};
    slow.pieceBytes = 30 * 1000;
    slow.pieceDelayMs = 150;
    https.routes[QStringLiteral("/Tazzle/Tazzlepack.exe")] = slow;
    download("/Tazzle/Tazzlepack.exe");
    EXPECT_TRUE(net->downloading());
    ASSERT_TRUE(ended());
    EXPECT_EQ(events.end, QStringLiteral("completed"));
    EXPECT_FALSE(net->downloading());
    ASSERT_GE(events.states.size(), 3);
    EXPECT_EQ(events.states.mid(0, 3),
              (QList<int>{DownloadEvents::Connecting, DownloadEvents::Connected, DownloadEvents::Receiving}));
    ASSERT_GE(events.progress.size(), 3) << "progress arrives while the file trickles in";
    // Received counts must never go down between reports.
    for (qsizetype i = 1; i < events.progress.size(); ++i)
        EXPECT_LE(events.progress[i - 1].first, events.progress[i].first);
    // The last report carries the full size as both the received and the total count.
    EXPECT_EQ(events.progress.back(), std::make_pair(qint64(file.size()), qint64(file.size())));
    QFile got(target());
    ASSERT_TRUE(got.open(QIODevice::ReadOnly));
    EXPECT_EQ(got.readAll(), file);
    // The saved file must carry no execute permission for anyone.
    EXPECT_FALSE(got.permissions() & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
    EXPECT_FALSE(QFile::exists(partialDownloadPath(target())));
}

// Each of the four endings must leave the earlier file's bytes as they were and no part file
// behind.
TEST_F(DownloadTest, ACutOffStoppedOrFailedDownloadLeavesTheOldFileAlone)
{
    {
        QFile old(target());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the version before");
    }
    Route cut{installer(200 * 1000)};
    // Content-Length announces 200 KB, but the connection closes after 50 KB, which is expected to
    // end as "interrupted".
    cut.cutAfter = 50 * 1000;
    https.routes[QStringLiteral("/cut")] = cut;
    Route crawl{installer(200 * 1000)};
    // At 1000 bytes every 100 ms, 200 KB would take 200 s. Only the player's stop ends this case.
    crawl.pieceBytes = 1000;
    crawl.pieceDelayMs = 100;
    https.routes[QStringLiteral("/crawl")] = crawl;
    http.routes[QStringLiteral("/plain")] = Route{installer(1000)};
    Route down{"", 302};
    down.location = (http.base() + QStringLiteral("/plain")).toLatin1();
    https.routes[QStringLiteral("/down")] = down;

    const struct {
        const char* path;
        QString end;
        bool stopByPlayer;
    } cases[] = {{"/cut", QStringLiteral("interrupted"), false},
                 {"/crawl", QStringLiteral("interrupted"), true},
                 {"/missing", QStringLiteral("error 404"), false},
                 {"/down", QStringLiteral("error %1").arg(int(QNetworkReply::InsecureRedirectError)), false}};
    // "/missing" has no route, so the server's 404 status is expected as the error code.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Events is reset for each case because ended() treats any non-empty end as finished.
        events = Events{};
        download(c.path);
        if (c.stopByPlayer) {
            // Stopping only after the first progress report makes it stop a running transfer.
            ASSERT_TRUE(waitFor([&] { return !events.progress.isEmpty(); }));
            net->stopDownload();
        }
        ASSERT_TRUE(ended());
        EXPECT_EQ(events.end, c.end);
        EXPECT_FALSE(net->downloading());
        QFile old(target());
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), QByteArray("the version before"));
        EXPECT_FALSE(QFile::exists(partialDownloadPath(target())));
    }
    // Following the redirect in "/down" must not reach the plain server.
    EXPECT_TRUE(http.requests.isEmpty());
}

TEST_F(DownloadTest, AFileOverTheLimitIsRefusedAnnouncedOrNot)
{
    // The limit of 10000 bytes is half the 20000-byte file. The announced copy can be refused from
    // its length. The unannounced one passes the limit with its third 4000-byte piece (12000
    // bytes).
    QtNetwork::Options small = trusting();
    small.downloadLimit = 10000;
    net = std::make_unique<QtNetwork>(small);
    https.routes[QStringLiteral("/announced")] = Route{installer(20000)};
    Route unannounced{installer(20000)};
    unannounced.announceLength = false;
    unannounced.pieceBytes = 4000;
    https.routes[QStringLiteral("/unannounced")] = unannounced;
    for (const char* path : {"/announced", "/unannounced"}) {
        SCOPED_TRACE(path);
        events = Events{};
        download(path);
        ASSERT_TRUE(ended());
        EXPECT_EQ(events.end, QStringLiteral("error 3"));
        // No earlier file exists here, so neither the target nor the part file may appear.
        EXPECT_FALSE(QFile::exists(target()));
        EXPECT_FALSE(QFile::exists(partialDownloadPath(target())));
    }
}

// Complete means: the server said how long the file is, every byte of it arrived, and the file is
// the one announced when a checksum is given. Anything else keeps nothing under the name.
TEST_F(DownloadTest, OnlyAWholeAndTrueFileIsKept)
{
    // The SHA-256 digest is the one a true copy must match; the last case passes it.
    const QByteArray file = installer(60 * 1000);
    const QByteArray sum = QCryptographicHash::hash(file, QCryptographicHash::Sha256);
    Route unannouncedCut{file};
    unannouncedCut.announceLength = false;
    // With no length announced, a close after 20 KB cannot be told apart from a file's end by size
    // alone.
    unannouncedCut.cutAfter = 20 * 1000;
    https.routes[QStringLiteral("/cut-unannounced")] = unannouncedCut;
    Route unannounced{file};
    unannounced.announceLength = false;
    // Even the whole file, sent unannounced, is expected as "interrupted", because completeness
    // cannot be proven without a length.
    https.routes[QStringLiteral("/unannounced")] = unannounced;
    https.routes[QStringLiteral("/whole")] = Route{file};
    const struct {
        const char* path;
        QByteArray sum;
        QString end;
    } cases[] = {{"/cut-unannounced", {}, QStringLiteral("interrupted")},
                 {"/unannounced", {}, QStringLiteral("interrupted")},
                 {"/whole", QCryptographicHash::hash("another file", QCryptographicHash::Sha256),
                  QStringLiteral("error 4")},
                 {"/whole", sum, QStringLiteral("completed")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        {
            QFile old(target());
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("the version before");
        }
        events = Events{};
        net->startDownload(QUrl(https.base() + QString::fromLatin1(c.path)), target(), &events, c.sum);
        ASSERT_TRUE(ended());
        EXPECT_EQ(events.end, c.end);
        QFile got(target());
        ASSERT_TRUE(got.open(QIODevice::ReadOnly));
        // Only a completed case may replace the earlier bytes.
        EXPECT_EQ(got.readAll(),
                  c.end == QLatin1String("completed") ? file : QByteArray("the version before"));
        EXPECT_FALSE(QFile::exists(partialDownloadPath(target())));
    }
}

// A redirect to a server whose certificate is not good for its name fails on the certificate, and
// says so: not as the first answer's "302 - Found".
TEST_F(DownloadTest, ARedirectToABadlyCertifiedServerNamesTheCertificate)
{
    https.routes[QStringLiteral("/Tazzle/Tazzlepack.exe")] = Route{installer(1000)};
    Route away{"", 302};
    // The test certificate is made for 127.0.0.1, not for "localhost".
    away.location =
        QStringLiteral("https://localhost:%1/Tazzle/Tazzlepack.exe").arg(https.serverPort()).toLatin1();
    https.routes[QStringLiteral("/away")] = away;
    download("/away");
    ASSERT_TRUE(ended());
    EXPECT_EQ(events.end, QStringLiteral("error 6"));
    EXPECT_EQ(events.text, "the server's certificate cannot be trusted");
    // This checks the French text that the same refusal gives.
    EXPECT_EQ(downloadRefusalText(DownloadRefusal::Untrusted, {}, French),
              QString::fromUtf8("le certificat du serveur n'est pas fiable"));
}

// The part file is created anew: a link planted under its name is removed, never written through,
// and a full disk keeps the earlier download and names the cause.
TEST_F(DownloadTest, ThePartFileIsNeverOpenedThroughAPlantedLinkAndAFullDiskIsNamed)
{
    // The victim lies in another folder with mode 0600. The symlink at the part file's path points
    // at it.
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath("victim");
    {
        QFile v(victim);
        ASSERT_TRUE(v.open(QIODevice::WriteOnly));
        v.write("untouched");
        QFile old(target());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the version before");
    }
    ASSERT_EQ(::chmod(QFile::encodeName(victim).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(victim, partialDownloadPath(target())));
    https.routes[QStringLiteral("/Tazzle/Tazzlepack.exe")] = Route{installer(30 * 1000)};
    download("/Tazzle/Tazzlepack.exe");
    ASSERT_TRUE(ended());
    EXPECT_EQ(events.end, QStringLiteral("completed"));
    QFile v(victim);
    ASSERT_TRUE(v.open(QIODevice::ReadOnly));
    // Neither the victim's bytes nor its mode may change, which shows the part file was made anew
    // and not opened through the link.
    EXPECT_EQ(v.readAll(), "untouched");
    struct stat st {
    };
    ASSERT_EQ(::stat(QFile::encodeName(victim).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u) << "its mode is not changed";

    // This writer is scripted to fail writes with ENOSPC. It is given to a new network through the
    // options.
    ScriptedFileWriter full;
    full.failWrites(ENOSPC, 10 * 1000);
    QtNetwork::Options o = trusting();
    o.writer = &full;
    net = std::make_unique<QtNetwork>(o);
    // before holds the file the first download just completed. The failed download must leave
    // exactly that.
    const QByteArray before = [this] {
        QFile f(target());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    events = Events{};
    download("/Tazzle/Tazzlepack.exe");
    ASSERT_TRUE(ended());
    EXPECT_EQ(events.end, QStringLiteral("error 2"));
    EXPECT_EQ(events.text, "the disk is full");
    QFile kept(target());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), before);
    EXPECT_FALSE(QFile::exists(partialDownloadPath(target())));
}

TEST_F(DownloadTest, AnUnwritableFolderIsAnError)
{
    // The target's parent folders do not exist. The failure is expected as error 2, before any
    // request reaches the server.
    net->startDownload(QUrl(https.base() + QStringLiteral("/x")),
                       QDir(folder.path()).filePath("no/such/Tazzlepack.exe"), &events);
    ASSERT_TRUE(ended());
    EXPECT_EQ(events.end, QStringLiteral("error 2"));
    EXPECT_TRUE(https.requests.isEmpty());
}

} // namespace
} // namespace tz

int main(int argc, char** argv)
{
    // The QCoreApplication must exist before any socket, timer or processEvents call in the tests.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
