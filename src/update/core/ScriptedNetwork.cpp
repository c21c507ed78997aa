/*
 * Plays the network from script lines instead of a server. A fetch stores its callback and
 * restarts a timer, so the reply comes on the clock AnswerDelayMs later. startDownload only
 * records the address, path, checksum and events target. command then drives the download: connect
 * and receive report states and progress, while complete, refuse, interrupt and error each end it
 * by clearing events_ before the one final call, so downloading() is already false inside that
 * call. Only complete and stopDownload touch the disk.
 */
#include "update/core/ScriptedNetwork.h"

#include <QMap>

namespace tz
{

ScriptedNetwork::ScriptedNetwork(Clock& clock)
    : answerTimer_(clock, QStringLiteral("NetworkAnswer"), AnswerDelayMs)
{
    // Stopping the timer makes it fire once per fetch. The callback is moved out and pending_ is
    // cleared before the call, since a moved-from std::function need not be empty, so a done that
    // starts a new fetch keeps its fresh pending_.
    answerTimer_.onTick = [this] {
        answerTimer_.stop();
        auto done = std::move(pending_);
        pending_ = nullptr;
        if (done)
            done(answer);
    };
}

void ScriptedNetwork::fetchPage(const QUrl& url, std::function<void(const PageAnswer&)> done)
{
    fetched << url.toString(QUrl::FullyEncoded);
    pending_ = std::move(done);
    // Stopping before starting restarts the delay, so a second fetch within AnswerDelayMs replaces
    // the first and only the newest done is called.
    answerTimer_.stop();
    answerTimer_.start();
}

void ScriptedNetwork::cancelFetch()
{
    answerTimer_.stop();
    // Clearing pending_ as well as stopping the timer means a cancelled done can never run.
    pending_ = nullptr;
}

void ScriptedNetwork::startDownload(const QUrl& url, const QString& path, DownloadEvents* events,
                                    const QByteArray& sha256)
{
    // Nothing is sent here; the download waits for script lines. received_ is reset, so a complete
    // with no receive before it writes an empty file.
    url_ = url.toString();
    path_ = path;
    sum_ = sha256;
    received_ = 0;
    events_ = events;
}

void ScriptedNetwork::stopDownload()
{
    // events_ is cleared first, so downloading() reads false inside downloadInterrupted and a
    // second stop does nothing. Only the part file is removed; a finished file of the same name
    // stays.
    if (DownloadEvents* e = std::exchange(events_, nullptr)) {
        QFile::remove(partialDownloadPath(path_));
        e->downloadInterrupted();
    }
}

bool ScriptedNetwork::command(const QString& line)
{
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return false;
    const QString& verb = words[0];
    if (verb == QLatin1String("session") && words.size() == 2) {
        // Any word other than yes turns the session off: "session maybe" sets session to false and
        // still returns false.
        session = words[1] == QLatin1String("yes");
        return session || words[1] == QLatin1String("no");
    }
    if (verb == QLatin1String("answer") && words.size() >= 2) {
        if (words[1] == QLatin1String("none"))
            answer = {PageAnswer::Kind::NoAnswer, {}, QStringLiteral("no answer")};
        else if (words[1] == QLatin1String("unusable"))
            answer = {PageAnswer::Kind::Unusable, {}, QStringLiteral("refused")};
        else if (words[1] == QLatin1String("page"))
            answer = {PageAnswer::Kind::Page, line.section(QLatin1Char(' '), 2).toUtf8(), {}};
        else
            return false;
        return true;
    }
    // Every verb below is a download event and is refused when no download is under way.
    if (!events_)
        return false;
    if (verb == QLatin1String("connect")) {
        events_->downloadState(DownloadEvents::Connecting);
        // A handler of the first state may end the download, which clears events_, so the pointer
        // is checked again before the second event.
        if (events_)
            events_->downloadState(DownloadEvents::Connected);
        return true;
    }
    if (verb == QLatin1String("receive") && words.size() == 3) {
        bool okR = false, okT = false;
        const qint64 r = words[1].toLongLong(&okR), t = words[2].toLongLong(&okT);
        // Non-numeric or negative counts are refused; a received count larger than the total is
        // accepted.
        if (!okR || !okT || r < 0 || t < 0)
            return false;
        received_ = r;
        events_->downloadState(DownloadEvents::Receiving);
        if (events_)
            events_->downloadProgress(r, t, QStringLiteral("receiving"));
        return true;
    }
    if (verb == QLatin1String("complete")) {
        // The file is written under its part name and renamed once whole, like the real one, through
        // the same writer: a full disk keeps the earlier file and says so.
        const std::unique_ptr<FileWriting> part = writer().begin(path_, partialDownloadPath(path_));
        // The content is received_ bytes of 'x': "receive 500 1000" then "complete" writes 500
        // bytes. No checksum is compared here.
        part->write(QByteArray(received_, 'x'));
        const WriteResult kept = part->commit();
        // The download ends before the handler runs, so a stop asked from inside the handler finds
        // nothing under way.
        DownloadEvents* e = std::exchange(events_, nullptr);
        if (kept.ok())
            e->downloadCompleted();
        else
            e->downloadRefused(DownloadRefusal::NotWritten, kept);
        return true;
    }
    if (verb == QLatin1String("refuse") && words.size() == 2) {
        // NotWritten has no word here; it comes only from a complete whose write fails.
        static const QMap<QString, DownloadRefusal> refusals{
            {QStringLiteral("http"), DownloadRefusal::PlainHttp},
            {QStringLiteral("large"), DownloadRefusal::TooLarge},
            {QStringLiteral("damaged"), DownloadRefusal::Damaged},
            {QStringLiteral("untrusted"), DownloadRefusal::Untrusted},
            {QStringLiteral("redirect"), DownloadRefusal::RedirectToPlain}};
        if (!refusals.contains(words[1]))
            return false;
        DownloadEvents* e = std::exchange(events_, nullptr);
        // No write result is given, so the default empty WriteResult goes with the refusal.
        e->downloadRefused(refusals.value(words[1]));
        return true;
    }
    if (verb == QLatin1String("interrupt")) {
        // Unlike stopDownload, an interrupt here leaves any part file where it is.
        DownloadEvents* e = std::exchange(events_, nullptr);
        e->downloadInterrupted();
        return true;
    }
    if (verb == QLatin1String("error") && words.size() >= 2) {
        DownloadEvents* e = std::exchange(events_, nullptr);
        // A code that is not a number becomes 0; the text is everything after the code, spaces
        // kept.
        e->downloadError(words[1].toInt(), line.section(QLatin1Char(' '), 2));
        return true;
    }
    return false;
}

} // namespace tz
