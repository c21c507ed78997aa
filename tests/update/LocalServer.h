// A small web server for the network tests, on 127.0.0.1 only: HTTPS with a certificate made for
// this run (trusted by nobody but the tests), or plain HTTP. Each path answers as its route says:
// a page, slowly, in slow pieces, a redirect, or a body cut off before its announced end.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSslCertificate>
#include <QSslKey>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>

namespace tz::test
{

// A certificate and key for 127.0.0.1, made by openssl in a temporary folder.
struct TestCertificate {
    QSslCertificate certificate;
    QSslKey key;
    QString error; // why it could not be made
    static const TestCertificate& get();
};

struct Route {
    Route(QByteArray b = {}, int s = 200) : body(std::move(b)), status(s) {}
    QByteArray body;
    int status = 200;
    bool announceLength = true; // send Content-Length (else the body ends when the connection closes)
    int headerDelayMs = 0;      // wait before answering at all
    int pieceBytes = 0;         // send the body in pieces of this size ...
    int pieceDelayMs = 0;       // ... this far apart
    qint64 cutAfter = -1;       // close the connection after this many body bytes
    QByteArray location;        // a redirect's target
};

class LocalServer : public QTcpServer
{
  public:
    // tls: HTTPS with the test certificate, else plain HTTP.
    explicit LocalServer(bool tls);
    bool start(); // listens on 127.0.0.1, on a free port
    QString base() const;
    QMap<QString, Route> routes;
    QStringList requests; // the request lines' targets ("/path?query"), in order

  protected:
    void incomingConnection(qintptr socket) override;

  private:
    bool tls_;
};

} // namespace tz::test
