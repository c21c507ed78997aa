// A network that tests and scenario scripts answer: the version page the next checks get, and the
// download's events one by one. Answers arrive on the game's clock, never inside the call that asked.
#pragma once

#include "platform/Clock.h"
#include "update/core/Network.h"

#include <QStringList>

namespace tz
{

class ScriptedNetwork final : public Network
{
  public:
    explicit ScriptedNetwork(Clock& clock);

    // Whether a session opens (default yes), and the answer every fetch gets from now on (default:
    // no answer). A fetch is answered AnswerDelayMs after it was asked.
    static constexpr int AnswerDelayMs = 10;
    bool session = true;
    PageAnswer answer;
    // Every address fetched, in order.
    QStringList fetched;

    // A script line: "session yes|no", "answer none", "answer unusable", "answer page TEXT",
    // "connect" (connecting, then connected), "receive R T" (receiving R of T bytes), "complete"
    // (the file arrives: R bytes of the last "receive", written through the writer), "interrupt",
    // "error CODE TEXT", "refuse http|large|damaged|untrusted|redirect" (the game refuses it).
    // False for a line it does not understand, or a download event with no download under way.
    bool command(const QString& line);
    // The address, file and checksum of the download under way (or of the last one).
    QString downloadUrl() const { return url_; }
    QString downloadPath() const { return path_; }
    QByteArray downloadSum() const { return sum_; }
    // Writes the completed file: the real file system unless another was set.
    void setWriter(FileWriter* writer) { writer_ = writer; }

    bool sessionAvailable() override { return session; }
    void fetchPage(const QUrl& url, std::function<void(const PageAnswer&)> done) override;
    void cancelFetch() override;
    void startDownload(const QUrl& url, const QString& path, DownloadEvents* events,
                       const QByteArray& sha256 = {}) override;
    void stopDownload() override;
    bool downloading() const override { return events_ != nullptr; }

  private:
    Timer answerTimer_;
    std::function<void(const PageAnswer&)> pending_;
    DownloadEvents* events_ = nullptr;
    FileWriter& writer() { return writer_ ? *writer_ : systemFileWriter(); }
    FileWriter* writer_ = nullptr;
    QString url_, path_;
    QByteArray sum_;
    qint64 received_ = 0;
};

} // namespace tz
