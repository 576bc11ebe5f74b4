#include "platform/net/qtHttp.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>

namespace platform {

namespace {

using Done = std::function<void(const engine::HttpResponse&)>;

QNetworkRequest toQt(const engine::HttpRequest& request) {
    QNetworkRequest q(QUrl(QString::fromStdString(request.url)));
    for (const auto& [name, value] : request.headers)
        q.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    // The timer restarts on every byte that moves, so a slow but live
    // transfer is not cut off while a stalled server is.
    q.setTransferTimeout(request.timeoutMs > 0 ? request.timeoutMs : 0);
    return q;
}

// Qt reports HTTP error statuses as errors of the reply too; those are
// complete answers for us. Everything else (connection, timeout, a body
// shorter than its Content-Length, protocol failures) means no answer.
bool isStatusError(QNetworkReply::NetworkError error) {
    switch (error) {
        case QNetworkReply::ContentAccessDenied:
        case QNetworkReply::ContentOperationNotPermittedError:
        case QNetworkReply::ContentNotFoundError:
        case QNetworkReply::AuthenticationRequiredError:
        case QNetworkReply::ContentConflictError:
        case QNetworkReply::ContentGoneError:
        case QNetworkReply::UnknownContentError:
        case QNetworkReply::ProtocolInvalidOperationError:
        case QNetworkReply::InternalServerError:
        case QNetworkReply::OperationNotImplementedError:
        case QNetworkReply::ServiceUnavailableError:
        case QNetworkReply::UnknownServerError:
            return true;
        default:
            return false;
    }
}

bool is2xx(QNetworkReply* reply) {
    int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status < 300;
}

// The response without its body; the body is read by the caller if wanted.
engine::HttpResponse responseOf(QNetworkReply* reply, int timeoutMs) {
    engine::HttpResponse response;
    QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    QNetworkReply::NetworkError error = reply->error();
    response.status = status.toInt();
    response.isError =
        !status.isValid() || !(error == QNetworkReply::NoError || isStatusError(error));
    if (error == QNetworkReply::OperationCanceledError)
        // Our one abort (a failed write in download()) gives its own reason;
        // any other cancel is the transfer timeout.
        response.errorText = "timed out after " + std::to_string(timeoutMs) + " ms";
    else if (error != QNetworkReply::NoError)
        response.errorText = reply->errorString().toStdString();
    return response;
}

QNetworkReply* send(QNetworkAccessManager& manager, const engine::HttpRequest& request) {
    QNetworkRequest q = toQt(request);
    QByteArray verb = QByteArray::fromStdString(request.method);
    QByteArray body = QByteArray::fromStdString(request.body);
    // Qt's own operations where one exists: it knows, for example, that the
    // answer to HEAD has no body whatever its Content-Length says.
    if (verb == "GET" && body.isEmpty()) return manager.get(q);
    if (verb == "HEAD") return manager.head(q);
    if (verb == "DELETE" && body.isEmpty()) return manager.deleteResource(q);
    if (verb == "POST") return manager.post(q, body);
    if (verb == "PUT") return manager.put(q, body);
    if (body.isEmpty()) return manager.sendCustomRequest(q, verb);
    return manager.sendCustomRequest(q, verb, body);
}

}  // namespace

QtHttp::QtHttp() : manager_(std::make_unique<QNetworkAccessManager>()) {}

// Deleting the manager deletes its replies without finishing them, and each
// completion is connected with its reply as context, so none runs later.
QtHttp::~QtHttp() = default;

void QtHttp::request(const engine::HttpRequest& request, Done done) {
    QNetworkReply* reply = send(*manager_, request);
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [reply, timeoutMs = request.timeoutMs, done = std::move(done)] {
                         reply->deleteLater();
                         engine::HttpResponse response = responseOf(reply, timeoutMs);
                         if (!response.isError) response.body = reply->readAll().toStdString();
                         done(response);
                     });
}

void QtHttp::download(const engine::HttpRequest& request, const std::string& destPath, Done done) {
    // QSaveFile writes to a temporary in destPath's folder; commit() renames
    // it into place, and destroying it uncommitted removes the temporary.
    auto file = std::make_unique<QSaveFile>(QString::fromStdString(destPath));
    if (!file->open(QIODevice::WriteOnly)) {
        engine::HttpResponse failed{
            .isError = true,
            .errorText = "cannot write " + destPath + ": " + file->errorString().toStdString()};
        QTimer::singleShot(0, manager_.get(), [failed, done = std::move(done)] { done(failed); });
        return;
    }

    QNetworkReply* reply = send(*manager_, request);
    QSaveFile* out = file.release();
    out->setParent(reply);

    // Only the body of a 2xx answer is written. A write error (disk full)
    // ends the transfer and is what the caller hears about.
    auto writeError = std::make_shared<std::string>();
    auto drain = [reply, out, writeError] {
        QByteArray chunk = reply->readAll();
        if (!writeError->empty() || !is2xx(reply)) return;
        if (out->write(chunk) != chunk.size()) {
            *writeError = "cannot write " + out->fileName().toStdString() + ": " +
                          out->errorString().toStdString();
            reply->abort();
        }
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, drain);
    QObject::connect(
        reply, &QNetworkReply::finished, reply,
        [reply, out, writeError, drain, timeoutMs = request.timeoutMs, done = std::move(done)] {
            reply->deleteLater();
            if (reply->error() == QNetworkReply::NoError) drain();
            engine::HttpResponse response = responseOf(reply, timeoutMs);
            if (!writeError->empty()) {
                response.isError = true;
                response.errorText = *writeError;
            } else if (!response.isError && is2xx(reply) && !out->commit()) {
                response.isError = true;
                response.errorText = "cannot save " + out->fileName().toStdString() + ": " +
                                     out->errorString().toStdString();
            }
            // Uncommitted, this removes the temporary, before the caller
            // looks at the folder.
            delete out;
            done(response);
        });
}

}  // namespace platform
