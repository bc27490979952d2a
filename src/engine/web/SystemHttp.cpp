/*
 * Carries out HTTP requests with Qt's network classes on a worker thread and brings each result
 * back through a mailbox. `Send` files the callback under a ticket and queues `Start` on the
 * worker; once the reply finishes, `ResponseOf` turns it into an `HttpResponse`, and the closure
 * given to the mailbox looks the callback up again by its ticket. Timeouts and oversized bodies
 * end in `Abort`, which takes the same way out through the reply's `finished` signal.
 */
#include "engine/web/Http.h"

#include "engine/core/Mailbox.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>
#include <QTimer>

#include <map>

namespace velmor {
namespace {

constexpr qint64 MaxBodySize = 32 * 1024 * 1024;
constexpr auto AbortReason = "abortReason";

using Answer = std::function<void(HttpResponse)>;

void Abort(QNetworkReply* reply, const char* reason)
{
    // Set before `abort()`, because that can emit `finished` before it returns, and `ResponseOf`
    // then reads the reason at once.
    reply->setProperty(AbortReason, QString(reason));
    reply->abort();
}

HttpResponse ResponseOf(QNetworkReply& reply)
{
    HttpResponse response{.Status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()};
    // Our own reason replaces Qt's general "cancelled" message. The partial body is dropped, but a
    // status that had already arrived is kept.
    if (const QVariant reason = reply.property(AbortReason); reason.isValid()) {
        response.Error = reason.toString().toStdString();
        return response;
    }
    if (reply.isOpen())
        response.Body = reply.readAll().toStdString();
    // Qt counts a status of 400 or more as an error too, so a 404 yields both the server's body
    // and an `Error`.
    if (reply.error() != QNetworkReply::NoError)
        response.Error = reply.errorString().toStdString();
    return response;
}

void Start(QNetworkAccessManager& network, const HttpRequest& request, const Answer& answer)
{
    const QUrl url(QString::fromStdString(request.Url));
    if (url.scheme() != "http" && url.scheme() != "https") {
        answer({.Error = "Not a web address: " + request.Url});
        return;
    }
    QNetworkRequest outgoing(url);
    if (!request.ContentType.empty())
        outgoing.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray::fromStdString(request.ContentType));
    QNetworkReply* reply = request.Method == HttpRequest::Verb::Post
                               ? network.post(outgoing, QByteArray::fromStdString(request.Body))
                               : network.get(outgoing);

    // The reply is the timer's context, so deleting the reply cancels the timer. Arriving data
    // does not restart it.
    QTimer::singleShot(request.Timeout, reply, [reply] { Abort(reply, "Request timeout"); });
    // Nothing is read before the end, so `bytesAvailable()` is the whole body received so far.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply] {
        if (reply->bytesAvailable() > MaxBodySize)
            Abort(reply, "Response too large");
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, answer] {
        answer(ResponseOf(*reply));
        // Not a plain delete, as the reply is still emitting this signal.
        reply->deleteLater();
    });
}

class SystemHttp final : public IHttp {
public:
    explicit SystemHttp(Mailbox& results) : mailbox(results) {}

    ~SystemHttp() override
    {
        // The thread has to end before the members go: destroying a running `QThread` is fatal.
        thread.quit();
        thread.wait();
    }

    void Send(HttpRequest request, Callback<const HttpResponse&> onDone) override
    {
        // Only the ticket travels, so that what the callback captured never leaves the main thread.
        const int ticket = nextTicket++;
        waiting.emplace(ticket, std::move(onDone));
        mailbox.Expect();
        const Answer answer = [this, ticket](HttpResponse response) {
            // `extract` takes the entry out of the map before the callback runs, so the callback
            // may itself call `Send`.
            mailbox.Fulfil([this, ticket, result = std::move(response)] { waiting.extract(ticket).mapped()(result); });
        };
        // The worker lives in another thread, so this call is queued, and even a refused address
        // is answered through the mailbox.
        QMetaObject::invokeMethod(&Worker(), [this, request, answer] { Start(Network(), request, answer); });
    }

private:
    QObject& Worker()
    {
        if (!worker) {
            worker = new QObject;
            worker->moveToThread(&thread);
            QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
            thread.start();
        }
        return *worker;
    }

    // Made on the worker's thread: loading the TLS library would cost the main thread several frames.
    QNetworkAccessManager& Network()
    {
        if (!network)
            network = new QNetworkAccessManager(worker);
        return *network;
    }

    Mailbox& mailbox;
    std::map<int, Callback<const HttpResponse&>> waiting;
    int nextTicket = 0;
    QThread thread;
    QObject* worker = nullptr;                // deleted by its thread as that ends
    QNetworkAccessManager* network = nullptr; // a child of the worker
};

} // namespace

std::unique_ptr<IHttp> MakeSystemHttp(Mailbox& mailbox)
{
    return std::make_unique<SystemHttp>(mailbox);
}

} // namespace velmor
