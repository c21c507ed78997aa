// The network, an outside service like the clock and the dice: the update window asks it for the
// version page and for the download of the new version. The game uses the Qt Network one
// (update/net/QtNetwork.h); tests and scenario scripts answer through ScriptedNetwork.
#pragma once

#include "platform/FileWriter.h"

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

// Why the game itself ended a download; the value is the error number shown. These causes are the
// game's own, so the window says them in the player's language.
enum class DownloadRefusal {
    PlainHttp = 1,        // an http address: only https is used
    NotWritten = 2,       // the file could not be written (the write problem says why)
    TooLarge = 3,         // larger than the limit
    Damaged = 4,          // every byte arrived, but they are not the file announced (checksum)
    Untrusted = 6,        // a server on the way has a certificate that cannot be trusted
    RedirectToPlain = 11, // a redirect from https to plain http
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
    // The game refused or could not keep the download; write says why a file could not be written.
    virtual void downloadRefused(DownloadRefusal why, const WriteResult& write = {});
};

// The refusal in the player's words: "the disk is full", "the server's certificate cannot be trusted".
QString downloadRefusalText(DownloadRefusal why, const WriteResult& write, qint16 languageFlag);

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

    // Downloads url into the file at path: the bytes go to a part file beside it, created anew
    // (never opened through a name that was there), and it takes the name only when complete: the
    // server said how long the file is and every byte arrived, and, when sha256 is given (32 bytes),
    // the file's SHA-256 is that. Otherwise an existing file of that name stays as it was. The file
    // is never made executable. Events go to events until the download ends or is stopped.
    virtual void startDownload(const QUrl& url, const QString& path, DownloadEvents* events,
                               const QByteArray& sha256 = {}) = 0;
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
