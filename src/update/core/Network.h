// The network, an outside service like the clock and the dice: the update window asks it for the
// version page and for the download of the new version. The game uses the Qt Network one
// (update/net/QtNetwork.h); tests and scenario scripts answer through ScriptedNetwork.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>

namespace tz
{

// How a request for the version page ended.
struct PageAnswer {
    enum class Kind {
        Page,     // the server answered with a page (its text may still be empty)
        NoAnswer, // no server could be reached: no network, refused, timed out
        Unusable, // a server answered, but not with a page we can trust (certificate, a redirect to plain
                  // HTTP, an error status, a page larger than the limit)
    };
    Kind kind = Kind::NoAnswer;
    QByteArray text;
    QString reason; // why, for the log; empty for a page
};

// What a download tells the window, as it goes. States are the download's own codes.
class DownloadEvents
{
  public:
    enum State : int { Receiving = 1, Connecting = 3, Connected = 7, Idle = 0 };
    virtual ~DownloadEvents() = default;
    virtual void downloadState(int state) = 0;
    // total is 0 while the server has not said how large the file is.
    virtual void downloadProgress(qint64 received, qint64 total, const QString& statusText) = 0;
    // The file is complete under its final name.
    virtual void downloadCompleted() = 0;
    // Stopped by the player, or the server stopped sending before the end.
    virtual void downloadInterrupted() = 0;
    virtual void downloadError(int code, const QString& text) = 0;
};

class Network
{
  public:
    // The largest version page read; a longer page is refused.
    static constexpr qint64 PageLimit = 64 * 1024;

    virtual ~Network() = default;

    // Whether an internet session can be opened at all. When it cannot, the check does nothing.
    virtual bool sessionAvailable() = 0;

    // Fetches the page at url; done is called once, later, on the game's thread (never from inside
    // this call). Only https addresses are fetched; a new fetch cancels the one before.
    virtual void fetchPage(const QUrl& url, std::function<void(const PageAnswer&)> done) = 0;
    // Cancels the fetch under way: its done is never called.
    virtual void cancelFetch() = 0;

    // Downloads url into the file at path: the bytes go to a temporary name beside it, renamed to
    // path only when complete (an existing file of that name is replaced); the file is never made
    // executable. Events go to events until the download ends or is stopped.
    virtual void startDownload(const QUrl& url, const QString& path, DownloadEvents* events) = 0;
    // Stops the download under way; it reports downloadInterrupted and leaves no file behind.
    virtual void stopDownload() = 0;
    virtual bool downloading() const = 0;
};

// The name of the temporary file a download fills before it is complete.
inline QString partialDownloadPath(const QString& path)
{
    return path + QStringLiteral(".part");
}

} // namespace tz
