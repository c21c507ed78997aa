/*
 * Implements the game's network service with Qt: fetching version pages and downloading packages,
 * both only over https. `fetchPage` keeps one page request at a time. It collects at most
 * `PageLimit` bytes under an idle timeout and an overall deadline, and `pageFinished` sorts the
 * result into Page, NoAnswer or Unusable for the callback. `startDownload` opens a part file
 * through the writer, then hashes and writes each arriving chunk in `downloadData`.
 * `downloadFinished` commits the file only when its length and checksum match, or drops it, and
 * reports the outcome to the `DownloadEvents` listener. `events_` is cleared before that final
 * report, so later reply signals reach no one.
 */
#include "update/net/QtNetwork.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTimer>

namespace tz
{

namespace
{
bool secure(const QUrl& url)
{
    // Anything but a valid https address is refused before a request is made.
    return url.isValid() && url.scheme() == QLatin1String("https");
}

// Errors where no server was reached at all.
bool unreachable(QNetworkReply::NetworkError e)
{
    // `pageFinished` turns these errors into NoAnswer and every other error into Unusable.
    // `OperationCanceledError` is listed, so a page aborted by the deadline reads as NoAnswer.
    switch (e) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return true;
    default:
        return false;
    }
}

int httpStatus(QNetworkReply* r)
{
    // Gives 0 when the reply carries no HTTP status, as when no server answered;
    // `downloadFinished` then reports the network error instead of a status.
    return r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}
} // namespace

QtNetwork::QtNetwork() : QtNetwork(Options{}) {}

QtNetwork::QtNetwork(Options options) : options_(std::move(options))
{
    manager_.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    // From here on `options_.writer` is never null.
    if (!options_.writer)
        options_.writer = &systemFileWriter();
    // The deadline timer is a child of `manager_` and goes with it.
    pageDeadline_ = new QTimer(&manager_);
    pageDeadline_->setSingleShot(true);
    // The idle limit starts again with every byte; this one does not.
    QObject::connect(pageDeadline_, &QTimer::timeout, &manager_, [this] {
        // Aborting makes the reply finish, so `pageFinished` still answers the callback.
        if (QNetworkReply* r = page_)
            r->abort();
    });
}

QtNetwork::~QtNetwork()
{
    // Unlike `stopDownload`, the listener is cleared and the reply disconnected before the abort,
    // so destruction sends no event; the part file is then removed.
    cancelFetch();
    if (download_) {
        events_ = nullptr;
        download_->disconnect();
        download_->abort();
        delete download_;
    }
    dropPartial();
}

QNetworkRequest QtNetwork::request(const QUrl& url, int timeoutMs) const
{
    QNetworkRequest req(url);
    // Never from https to http; the certificate of every server on the way is checked.
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // A chain of more than five redirects fails the request.
    req.setMaximumRedirectsAllowed(5);
    // The timeout applies to idle time between data, not to the whole transfer.
    req.setTransferTimeout(timeoutMs);
    // The session is named after the game.
    const QString version = QCoreApplication::applicationVersion();
    req.setHeader(QNetworkRequest::UserAgentHeader,
                  version.isEmpty() ? QStringLiteral("Tazzlepack") : QStringLiteral("Tazzlepack/") + version);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // The extra certificates are added to the default ones, not put in their place.
    if (!options_.extraTrust.isEmpty())
        tls.addCaCertificates(options_.extraTrust);
    req.setSslConfiguration(tls);
    return req;
}

void QtNetwork::fetchPage(const QUrl& url, std::function<void(const PageAnswer&)> done)
{
    // An earlier page request is dropped, and its callback is never called.
    cancelFetch();
    pageDone_ = std::move(done);
    if (!secure(url)) {
        // The refusal arrives on a later turn of the event loop, after `fetchPage` has returned.
        QTimer::singleShot(0, &manager_, [this] {
            if (auto d = std::exchange(pageDone_, nullptr))
                d({PageAnswer::Kind::Unusable, {}, QStringLiteral("only https addresses are asked")});
        });
        return;
    }
    pageText_.clear();
    pageTooLarge_ = false;
    page_ = manager_.get(request(url, options_.pageTimeoutMs));
    QNetworkReply* r = page_;
    QObject::connect(r, &QNetworkReply::metaDataChanged, r, [this, r] {
        const QVariant length = r->header(QNetworkRequest::ContentLengthHeader);
        // A declared length over the limit stops the page before any of its body is read.
        if (length.isValid() && length.toLongLong() > PageLimit) {
            pageTooLarge_ = true;
            r->abort();
        }
    });
    QObject::connect(r, &QNetworkReply::readyRead, r, [this, r] {
        // At most `PageLimit` + 1 bytes are kept in all, enough to tell the page is too large. For
        // example, with a limit of 100 and 10 bytes held, at most 91 more are read.
        pageText_ += r->read(PageLimit + 1 - pageText_.size());
        if (pageText_.size() > PageLimit) {
            pageTooLarge_ = true;
            r->abort();
        }
    });
    QObject::connect(r, &QNetworkReply::finished, r, [this] { pageFinished(); });
    // Unlike the idle timeout, this deadline counts from the request's start, however much data
    // arrives.
    pageDeadline_->start(options_.pageDeadlineMs);
}

void QtNetwork::pageFinished()
{
    QNetworkReply* r = page_;
    // `page_` is cleared first, so neither the deadline nor `cancelFetch` touches this reply
    // again. It is deleted later because this runs inside its own finished signal.
    page_ = nullptr;
    pageDeadline_->stop();
    if (!r)
        return;
    r->deleteLater();
    PageAnswer answer;
    // Too large is checked first: the abort leaves a cancel error that would otherwise read as
    // NoAnswer.
    if (pageTooLarge_) {
        answer = {PageAnswer::Kind::Unusable, {}, QStringLiteral("page larger than %1 bytes").arg(PageLimit)};
    } else if (r->error() == QNetworkReply::NoError && httpStatus(r) == 200) {
        // Bytes still buffered when the reply finished.
        pageText_ += r->read(PageLimit + 1 - pageText_.size());
        if (pageText_.size() > PageLimit)
            answer = {
                PageAnswer::Kind::Unusable, {}, QStringLiteral("page larger than %1 bytes").arg(PageLimit)};
        else
            answer = {PageAnswer::Kind::Page, pageText_, {}};
    } else if (unreachable(r->error())) {
        answer = {PageAnswer::Kind::NoAnswer, {}, r->errorString()};
    } else {
        answer = {PageAnswer::Kind::Unusable, {}, r->errorString()};
    }
    pageText_.clear();
    // The callback is taken out before it runs, so a new `fetchPage` started from inside it keeps
    // its own callback.
    if (auto d = std::exchange(pageDone_, nullptr))
        d(answer);
}

void QtNetwork::cancelFetch()
{
    pageDone_ = nullptr;
    pageDeadline_->stop();
    if (QNetworkReply* r = page_) {
        page_ = nullptr;
        // Disconnected before the abort, so `finished` does not reach `pageFinished`.
        r->disconnect();
        r->abort();
        r->deleteLater();
    }
}

void QtNetwork::refuseDownloadLater(DownloadRefusal why, const WriteResult& write)
{
    // Nothing is delivered if `stopDownload` cleared the listener in the meantime.
    QTimer::singleShot(0, &manager_, [this, why, write] {
        if (DownloadEvents* e = std::exchange(events_, nullptr))
            e->downloadRefused(why, write);
    });
}

void QtNetwork::startDownload(const QUrl& url, const QString& path, DownloadEvents* events,
                              const QByteArray& sha256)
{
    // The previous listener, if any, is told `downloadInterrupted` before the new one is set.
    stopDownload();
    events_ = events;
    path_ = path;
    received_ = 0;
    state_ = DownloadEvents::Connecting;
    tooLarge_ = writeFailed_ = false;
    sum_.reset();
    // The checksum is checked only when exactly 32 bytes are given; otherwise none is checked.
    expectedSum_ = sha256.size() == 32 ? sha256 : QByteArray();
    // Reported before any check, so a refused download still shows Connecting, then its refusal.
    events_->downloadState(DownloadEvents::Connecting);
    if (!secure(url)) {
        refuseDownloadLater(DownloadRefusal::PlainHttp);
        return;
    }
    // Created anew beside the file: whatever stood under the part file's name is removed first
    // (a link itself, never what it points to), so nothing is written through an existing name.
    part_ = options_.writer->begin(path, partialDownloadPath(path));
    if (!part_->problem().ok()) {
        const WriteResult why = part_->problem();
        part_.reset();
        refuseDownloadLater(DownloadRefusal::NotWritten, why);
        return;
    }
    download_ = manager_.get(request(url, options_.downloadStallMs));
    QNetworkReply* r = download_;
    QObject::connect(r, &QNetworkReply::metaDataChanged, r, [this, r] {
        // The first headers move the state from Connecting to Connected, once.
        if (state_ == DownloadEvents::Connecting && events_) {
            state_ = DownloadEvents::Connected;
            events_->downloadState(DownloadEvents::Connected);
        }
        const QVariant length = r->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > options_.downloadLimit) {
            tooLarge_ = true;
            r->abort();
        }
    });
    QObject::connect(r, &QNetworkReply::readyRead, r, [this] { downloadData(); });
    QObject::connect(r, &QNetworkReply::downloadProgress, r, [this](qint64 got, qint64 total) {
        // Progress is reported only once data flows, and an unknown total (negative) is reported
        // as 0.
        if (events_ && state_ == DownloadEvents::Receiving)
            events_->downloadProgress(got, std::max<qint64>(total, 0), QStringLiteral("receiving"));
    });
    QObject::connect(r, &QNetworkReply::finished, r, [this] { downloadFinished(); });
}

void QtNetwork::downloadData()
{
    QNetworkReply* r = download_;
    if (!r || !part_)
        return;
    const QByteArray bytes = r->readAll();
    if (bytes.isEmpty())
        return;
    // When data comes before the headers signal, Connected is still reported before Receiving.
    if (state_ != DownloadEvents::Receiving && events_) {
        if (state_ == DownloadEvents::Connecting)
            events_->downloadState(DownloadEvents::Connected);
        state_ = DownloadEvents::Receiving;
        events_->downloadState(DownloadEvents::Receiving);
    }
    received_ += bytes.size();
    // The limit counts bytes actually received, so a server that sends no length is stopped too.
    // The chunk that crosses it is neither hashed nor written.
    if (received_ > options_.downloadLimit) {
        tooLarge_ = true;
        r->abort();
        return;
    }
    sum_.addData(bytes);
    if (!part_->write(bytes)) {
        writeFailed_ = true;
        r->abort();
    }
}

void QtNetwork::downloadFinished()
{
    QNetworkReply* r = download_;
    download_ = nullptr;
    if (!r)
        return;
    r->deleteLater();
    // Takes the last buffered bytes into the file and the hash before judging.
    downloadData();
    DownloadEvents* e = std::exchange(events_, nullptr);
    // Whole only when the server said how long the file is and every byte of it arrived: a server
    // that sends no length and closes early must not leave a cut file under the name.
    const QVariant length = r->header(QNetworkRequest::ContentLengthHeader);
    // With Content-Length 1000, the file is whole only when all 1000 bytes came. Without the
    // header it is never whole, and a good transfer ends as `downloadInterrupted`.
    const bool whole = length.isValid() && received_ == length.toLongLong();
    const auto error = r->error();
    const int status = httpStatus(r);
    const bool received = !tooLarge_ && !writeFailed_ && error == QNetworkReply::NoError && status == 200;

    if (received && whole) {
        // On a checksum mismatch the part file is removed and nothing is committed.
        if (!expectedSum_.isEmpty() && sum_.result() != expectedSum_) {
            dropPartial();
            if (e)
                e->downloadRefused(DownloadRefusal::Damaged);
            return;
        }
        // Flushed to the disk and checked before it takes the name; on failure the earlier file
        // stays as it was.
        const WriteResult kept = part_->commit();
        part_.reset();
        if (e) {
            if (kept.ok())
                e->downloadCompleted();
            else
                e->downloadRefused(DownloadRefusal::NotWritten, kept);
        }
        return;
    }
    // Read before `dropPartial` resets `part_`.
    const WriteResult writeProblem = part_ ? part_->problem() : WriteResult{};
    dropPartial();
    if (!e)
        return;
    // The download's own reasons come first, since its aborts leave a cancel error behind.
    if (tooLarge_)
        e->downloadRefused(DownloadRefusal::TooLarge);
    else if (writeFailed_)
        e->downloadRefused(DownloadRefusal::NotWritten, writeProblem);
    else if (received || error == QNetworkReply::RemoteHostClosedError)
        e->downloadInterrupted(); // the server stopped before the end, or never said where the end was
    else if (error == QNetworkReply::SslHandshakeFailedError)
        e->downloadRefused(
            DownloadRefusal::Untrusted); // also after a redirect: not the first answer's status
    else if (error == QNetworkReply::InsecureRedirectError)
        e->downloadRefused(DownloadRefusal::RedirectToPlain);
    else if (status != 0 && status != 200)
        e->downloadError(status, r->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    else
        e->downloadError(int(error), r->errorString());
}

void QtNetwork::dropPartial()
{
    // Dropping an uncommitted writing removes the part file.
    part_.reset();
}

void QtNetwork::stopDownload()
{
    DownloadEvents* e = std::exchange(events_, nullptr);
    if (QNetworkReply* r = download_) {
        download_ = nullptr;
        // Disconnected before the abort, so `downloadFinished` does not run. Instead the listener,
        // if one was set, gets `downloadInterrupted`.
        r->disconnect();
        r->abort();
        r->deleteLater();
    }
    dropPartial();
    if (e)
        e->downloadInterrupted();
}

} // namespace tz
