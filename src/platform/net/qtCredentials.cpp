/*
 * Reads and writes secrets as asynchronous QtKeychain jobs, one per call. Both operations get a
 * configured job from the same helper, tie its completion to owner_ and then start it, so
 * destroying owner_ disconnects the callbacks still pending.
 */
#include "platform/net/qtCredentials.h"

#include <qt6keychain/keychain.h>

#include <QObject>

namespace platform {

namespace {

const QString kService = QStringLiteral("com.vrelLexiconSail");

// A job deletes itself once finished. The insecure fallback (a plain-text
// settings file) stays off: a password is kept safely or not at all.
template <typename Job>
Job* newJob(const std::string& key) {
    auto* job = new Job(kService);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(QString::fromStdString(key));
    return job;
}

}  // namespace

QtCredentials::QtCredentials() : owner_(std::make_unique<QObject>()) {}

QtCredentials::~QtCredentials() = default;

void QtCredentials::store(const std::string& key, const std::string& secret,
                          std::function<void(bool ok)> done) {
    auto* job = newJob<QKeychain::WritePasswordJob>(key);
    job->setTextData(QString::fromStdString(secret));
    // Connected before start(), so that the completion cannot be missed. The job is still alive
    // inside the callback: it deletes itself only after emitting finished.
    QObject::connect(job, &QKeychain::Job::finished, owner_.get(),
                     [job, done = std::move(done)] { done(job->error() == QKeychain::NoError); });
    job->start();
}

void QtCredentials::load(const std::string& key,
                         std::function<void(std::optional<std::string>)> done) {
    auto* job = newJob<QKeychain::ReadPasswordJob>(key);
    QObject::connect(job, &QKeychain::Job::finished, owner_.get(), [job, done = std::move(done)] {
        // A key with no entry is an error here too, so the caller cannot tell it from a store that
        // failed.
        if (job->error() != QKeychain::NoError) return done(std::nullopt);
        done(job->textData().toStdString());
    });
    job->start();
}

}  // namespace platform
