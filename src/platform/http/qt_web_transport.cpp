#include "platform/http/qt_web_transport.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QThread>
#include <algorithm>
#include <mutex>
#include <optional>

#include "platform/finally.h"
#include "platform/log.h"
#include "platform/tasks/waits.h"

namespace tessary {
namespace {

/// One request, as the two threads share it.
class Transfer {
public:
    explicit Transfer(std::shared_ptr<void> job) : job(std::move(job)) {}

    /// Lets a stepped clock go on.
    void Finish(WebResponse outcome) {
        const std::scoped_lock lock(mutex);
        if (!response) response = std::move(outcome);
        job.reset();
    }

    bool IsFinished() const {
        const std::scoped_lock lock(mutex);
        return response.has_value();
    }

    WebResponse TakeResponse() {
        const std::scoped_lock lock(mutex);
        return std::move(response.value());
    }

    /// Fails the transfer, unless it has ended, because its reply is longer than the game reads.
    void Refuse(int statusCode) {
        const std::scoped_lock lock(mutex);
        if (response) return;
        response = WebResponse{.StatusCode = statusCode, .Error = RefusalReason()};
        refused = true;
        job.reset();
    }

    bool WasRefused() const {
        const std::scoped_lock lock(mutex);
        return refused;
    }

    static std::string RefusalReason() {
        return "The reply is longer than " + std::to_string(MaxReplyBytes) + " bytes, so it was not read.";
    }

    /// Only the network thread touches these.
    QPointer<QNetworkReply> Reply;
    /// Taken as it arrives, so that a reply is refused as soon as it passes the bound.
    QByteArray Body;

private:
    mutable std::mutex mutex;
    std::shared_ptr<void> job;
    std::optional<WebResponse> response;
    bool refused = false;
};

/// What Qt holds of a reply before the game has taken it.
constexpr qint64 ReadAhead = 64 * 1024;

bool IsOnThisMachine(const QUrl& url) {
    return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

QNetworkRequest ToQt(const WebRequest& request, const QUrl& url) {
    QNetworkRequest converted(url);
    // The bound applies to the inflated reply. Qt's own check against a compressed bomb would come first, and gives
    // no reason when it fails.
    converted.setDecompressedSafetyCheckThreshold(-1);
    // Qt insists on a content type for every POST, and warns when it has to pick one.
    if (request.Method == HttpMethod::Post) converted.setRawHeader("Content-Type", "application/octet-stream");
    for (const auto& [name, value] : request.Headers) {
        converted.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    }
    return converted;
}

/// Takes what has arrived, but never more than one byte past the bound, however far Qt could inflate it. Reading until
/// Qt has no more is what lets it read on from the socket.
void Take(QNetworkReply& reply, QByteArray& body) {
    constexpr qint64 Piece = 64 * 1024;
    while (reply.isOpen() && body.size() <= MaxReplyBytes) {
        const qint64 wanted = std::min(Piece, MaxReplyBytes + 1 - body.size());
        const QByteArray piece = reply.read(wanted);
        body += piece;
        if (piece.size() < wanted) return;
    }
}

WebResponse FromQt(QNetworkReply& reply, const QByteArray& body) {
    constexpr int FirstErrorStatus = 400;
    WebResponse response;
    response.StatusCode = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    for (const auto& [name, value] : reply.rawHeaderPairs()) response.Headers[name.toStdString()] = value.toStdString();
    response.Body = body.toStdString();
    if (response.StatusCode >= FirstErrorStatus) {
        const QByteArray reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
        response.Error = std::to_string(response.StatusCode) + " " + reason.toStdString();
    } else if (reply.error() != QNetworkReply::NoError) {
        response.Error = reply.errorString().toStdString();
    }
    return response;
}

}  // namespace

class QtWebTransport::NetworkThread {
public:
    NetworkThread() {
        thread.setObjectName("network");
        manager->moveToThread(&thread);
        QObject::connect(&thread, &QThread::finished, manager, &QObject::deleteLater);
        thread.start();
    }

    ~NetworkThread() {
        thread.quit();
        thread.wait();
    }

    void Start(WebRequest request, QUrl url, std::shared_ptr<Transfer> transfer) {
        QMetaObject::invokeMethod(manager, [this, request = std::move(request), url = std::move(url), transfer] {
            QNetworkReply* reply = request.Method == HttpMethod::Get
                                       ? manager->get(ToQt(request, url))
                                       : manager->post(ToQt(request, url), QByteArray::fromStdString(request.Body));
            transfer->Reply = reply;
            // Qt's HTTP thread reads on for as long as it is ahead of this one, which hears of nothing meanwhile: at
            // loopback speed, gigabytes came before the bound was checked. A read buffer holds it back, but only once
            // the transfer has started, which for a POST is a later event.
            QMetaObject::invokeMethod(reply, [reply] { reply->setReadBufferSize(ReadAhead); }, Qt::QueuedConnection);
            const auto take = [reply, transfer] {
                Take(*reply, transfer->Body);
                const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
                if (std::max<qint64>(announced, transfer->Body.size()) <= MaxReplyBytes) return;
                transfer->Refuse(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
                transfer->Body.clear();
                reply->abort();
            };
            QObject::connect(reply, &QNetworkReply::metaDataChanged, manager, take);
            QObject::connect(reply, &QNetworkReply::readyRead, manager, take);
            QObject::connect(reply, &QNetworkReply::finished, manager, [reply, take, transfer] {
                take();
                transfer->Finish(FromQt(*reply, transfer->Body));
                reply->deleteLater();
            });
        });
    }

    void Abort(std::shared_ptr<Transfer> transfer) {
        transfer->Finish({.Error = "Aborted"});
        QMetaObject::invokeMethod(manager, [transfer = std::move(transfer)] {
            if (transfer->Reply) transfer->Reply->abort();
        });
    }

private:
    QThread thread;
    QNetworkAccessManager* manager = new QNetworkAccessManager;
};

QtWebTransport::QtWebTransport(double patience) : patience(patience) {}

QtWebTransport::~QtWebTransport() = default;

Task<WebResponse> QtWebTransport::Send(WebRequest request, CancellationToken token) {
    const QUrl url(QString::fromStdString(request.Url));
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https")) {
        co_await NextFrame(token);
        co_return WebResponse{.Error = "Not a web address; is its host set?"};
    }

    if (!network) network = std::make_shared<NetworkThread>();
    FrameLoop& loop = FrameLoop::Current();
    const auto transfer = std::make_shared<Transfer>(IsOnThisMachine(url) ? loop.BeginJob(patience) : nullptr);
    network->Start(std::move(request), url, transfer);
    const Finally abortIfCancelled([thread = network, transfer] {
        if (!transfer->IsFinished()) thread->Abort(transfer);
    });

    // Polled, so that replies reach the game in the order of their requests and a run can be repeated exactly.
    co_await WaitUntil(
        [&loop, start = loop.Frame(), transfer] { return loop.Frame() > start && transfer->IsFinished(); }, token);
    if (transfer->WasRefused())
        Log::Warning("Refused the reply of {}: {}", url.toString(QUrl::RemoveQuery).toStdString(),
                     Transfer::RefusalReason());
    co_return transfer->TakeResponse();
}

}  // namespace tessary
