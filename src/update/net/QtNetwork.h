// The game's network, on Qt Network: the version page and the download over HTTPS only, with the
// certificates checked and any redirect to plain HTTP refused. The version page has a deadline of
// its own besides the idle one; a download is kept only when it is whole.
#pragma once

#include "update/core/Network.h"

#include <QCryptographicHash>
#include <QList>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QSslCertificate>
#include <memory>

class QNetworkReply;
class QTimer;

namespace tz
{

class QtNetwork final : public Network
{
  public:
    struct Options {
        // Certificates trusted besides the system's (the tests' own certificate authority).
        QList<QSslCertificate> extraTrust;
        // A version page that receives nothing for this long, or has not arrived whole in the
        // second time (a server dripping a byte at a time), counts as no answer.
        int pageTimeoutMs = 20000;
        int pageDeadlineMs = 20000;
        // A download that receives nothing for this long ends with an error.
        int downloadStallMs = 60000;
        // A download larger than this is refused (the installer is a few megabytes).
        qint64 downloadLimit = 512LL * 1024 * 1024;
        // Writes the download (the game's file writer, else the real file system).
        FileWriter* writer = nullptr;
    };
    QtNetwork();
    explicit QtNetwork(Options options);
    ~QtNetwork() override;

    bool sessionAvailable() override { return true; }
    void fetchPage(const QUrl& url, std::function<void(const PageAnswer&)> done) override;
    void cancelFetch() override;
    void startDownload(const QUrl& url, const QString& path, DownloadEvents* events,
                       const QByteArray& sha256 = {}) override;
    void stopDownload() override;
    bool downloading() const override { return events_ != nullptr; }

  private:
    QNetworkRequest request(const QUrl& url, int timeoutMs) const;
    void pageFinished();
    void downloadData();
    void downloadFinished();
    void refuseDownloadLater(DownloadRefusal why, const WriteResult& write = {});
    void dropPartial();

    Options options_;
    QNetworkAccessManager manager_;

    QPointer<QNetworkReply> page_;
    std::function<void(const PageAnswer&)> pageDone_;
    QByteArray pageText_;
    bool pageTooLarge_ = false;
    QTimer* pageDeadline_ = nullptr;

    QPointer<QNetworkReply> download_;
    DownloadEvents* events_ = nullptr;
    std::unique_ptr<FileWriting> part_;
    QCryptographicHash sum_{QCryptographicHash::Sha256};
    QByteArray expectedSum_;
    QString path_;
    qint64 received_ = 0;
    int state_ = DownloadEvents::Idle;
    bool tooLarge_ = false;
    bool writeFailed_ = false;
};

} // namespace tz
