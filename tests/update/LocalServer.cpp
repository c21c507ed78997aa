/*
 * Serves HTTP or HTTPS to tests on the loopback address at a port the system picks. Each
 * connection gets an Exchange, which waits for the request head, records its target in the
 * server's requests and looks up a route by path, without the query. It then answers after the
 * route's delays, either whole or in timed pieces, cut short or without a length when the route
 * asks. For TLS, a self-signed certificate is made once with the openssl command line and kept for
 * the rest of the process.
 */
#include "LocalServer.h"

#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QSslSocket>
#include <QTimer>
#include <memory>

namespace tz::test
{

const TestCertificate& TestCertificate::get()
{
    // The certificate is made on first use and kept in a function-local static. A failure stays in
    // error and is not retried.
    static const TestCertificate made = [] {
        TestCertificate c;
        // The temporary directory is removed when the lambda returns, after the key and
        // certificate have been read into memory.
        QTemporaryDir dir;
        const QString key = dir.filePath(QStringLiteral("key.pem")),
                      cert = dir.filePath(QStringLiteral("cert.pem"));
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                       QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                       QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
                       QStringLiteral("/CN=Tazzlepack test server"), QStringLiteral("-addext"),
                       QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"), key,
                       QStringLiteral("-out"), cert});
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) {
            c.error =
                QStringLiteral("openssl failed: ") + QString::fromLocal8Bit(openssl.readAllStandardError());
            return c;
        }
        QFile k(key), p(cert);
        if (!k.open(QIODevice::ReadOnly) || !p.open(QIODevice::ReadOnly)) {
            c.error = QStringLiteral("cannot read the certificate");
            return c;
        }
        c.key = QSslKey(k.readAll(), QSsl::Ec);
        c.certificate = QSslCertificate(p.readAll());
        if (c.key.isNull() || c.certificate.isNull())
            c.error = QStringLiteral("the certificate does not load");
        return c;
    }();
    return made;
}

LocalServer::LocalServer(bool tls) : tls_(tls) {}

bool LocalServer::start()
{
    // Port 0 lets the system choose a free port, and serverPort() then reports it.
    return listen(QHostAddress::LocalHost, 0);
}

QString LocalServer::base() const
{
    return QStringLiteral("%1://127.0.0.1:%2")
        .arg(tls_ ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(serverPort());
}

namespace
{

// One connection: reads the request, then answers as the route says.
class Exchange : public QObject
{
  public:
    // The Exchange is a child of its socket, so it goes when the socket is deleted. Any TLS error
    // aborts the connection. Socket errors other than the peer closing delete the socket.
    Exchange(QSslSocket* socket, LocalServer& server) : QObject(socket), socket_(socket), server_(server)
    {
        connect(socket, &QSslSocket::readyRead, this, [this] { readRequest(); });
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QSslSocket::sslErrors, socket, [socket] { socket->abort(); });
        connect(socket, &QSslSocket::errorOccurred, socket, [socket](QAbstractSocket::SocketError e) {
            if (e != QAbstractSocket::RemoteHostClosedError)
                socket->deleteLater();
        });
    }

  private:
    void readRequest()
    {
        // Once a head has been seen, later bytes are ignored, and a request body is never read.
        if (answered_)
            return;
        request_ += socket_->readAll();
        if (!request_.contains("\r\n\r\n"))
            return;
        answered_ = true;
        // The request line, such as "GET /v?x=1 HTTP/1.1", is split on spaces, and its second word
        // is the target.
        const QList<QByteArray> line = request_.left(request_.indexOf("\r\n")).split(' ');
        const QString target = line.size() > 1 ? QString::fromLatin1(line[1]) : QString();
        server_.requests << target;
        // An unknown path gets a 404 with the body "not here".
        route_ = server_.routes.value(target.section(QLatin1Char('?'), 0, 0), Route{"not here", 404});
        QTimer::singleShot(route_.headerDelayMs, this, [this] { answer(); });
    }

    void answer()
    {
        // Any status other than 200 or 404 gets the reason "Moved".
        QByteArray head = "HTTP/1.1 " + QByteArray::number(route_.status) + " " +
                          (route_.status == 200   ? "OK"
                           : route_.status == 404 ? "Not Found"
                                                  : "Moved") +
                          "\r\n";
        if (!route_.location.isEmpty())
            head += "Location: " + route_.location + "\r\n";
        // Without Content-Length, the client can only find the body's end when the connection
        // closes.
        if (route_.announceLength)
            head += "Content-Length: " + QByteArray::number(route_.body.size()) + "\r\n";
        head += "Content-Type: text/html\r\nConnection: close\r\n\r\n";
        socket_->write(head);
        // A cutAfter of 0 or more sends only that many bytes. The announced length stays the full
        // size, so the body arrives short.
        body_ = route_.cutAfter >= 0 ? route_.body.left(route_.cutAfter) : route_.body;
        sendMore();
    }

    void sendMore()
    {
        // A pieceBytes of 0 or less sends the body at once. Otherwise, a 10-byte body with pieces
        // of 4 goes out as 4, 4 and 2, with pieceDelayMs between them.
        const qsizetype n = route_.pieceBytes > 0 ? route_.pieceBytes : body_.size();
        socket_->write(body_.left(n));
        body_.remove(0, n);
        if (body_.isEmpty()) {
            // The connection closes after the last piece, as the Connection: close header says.
            socket_->disconnectFromHost();
            return;
        }
        QTimer::singleShot(route_.pieceDelayMs, this, [this] { sendMore(); });
    }

    QSslSocket* socket_;
    LocalServer& server_;
    QByteArray request_, body_;
    Route route_;
    bool answered_ = false;
};

} // namespace

void LocalServer::incomingConnection(qintptr descriptor)
{
    // The server is the socket's parent. A descriptor that cannot be taken over is closed by
    // deleting the socket.
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    // The Exchange is made before encryption starts, so its handlers already exist for handshake
    // errors and the first data.
    new Exchange(socket, *this);
    if (tls_) {
        const TestCertificate& c = TestCertificate::get();
        socket->setLocalCertificate(c.certificate);
        socket->setPrivateKey(c.key);
        socket->startServerEncryption();
    }
}

} // namespace tz::test
