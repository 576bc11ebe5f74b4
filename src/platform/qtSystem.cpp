/*
 * Answers device questions through Qt's static services, so most calls stand alone. The state kept
 * here is the looks set by the app, the busy flag and the documents path, which is looked up on
 * first use.
 */
#include "platform/qtSystem.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QUrl>
#include <iostream>

#include "engine/engine.h"

namespace platform {

QtSystem::QtSystem(std::string bundleDir) : bundleDir_(std::move(bundleDir)) {}

double QtSystem::statusBarHeight() {
    return 0;
}

double QtSystem::safeAreaHeight() {
    return engine::kContentHeight - statusBarHeight();
}

bool QtSystem::isAndroid() {
#ifdef Q_OS_ANDROID
    return true;
#else
    return false;
#endif
}

void QtSystem::setBackgroundGrey(double grey) {
    backgroundGrey_ = grey;
}

void QtSystem::setStatusBarTransparentLight() {
    statusBarTransparentLight_ = true;
}

void QtSystem::setImmersive() {
    immersive_ = true;
}

void QtSystem::setIdleTimer(bool enabled) {
    idleTimer_ = enabled;
}

void QtSystem::setBusyIndicator(bool shown) {
    // Qt keeps override cursors on a stack, so a repeated call must not push or pop twice. Without
    // a GUI application there is no cursor, and the flag stays as it was.
    if (shown == busy_ || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    busy_ = shown;
    if (shown) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

void QtSystem::requestQuit() {
    // Queued rather than called directly; without an application object the request does nothing.
    if (auto* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
}

void QtSystem::openUrl(const std::string& url) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

void QtSystem::openRatePopup(const std::string& androidPackage, const std::string&) {
    log("no rating popup on this platform for " + androidPackage);
}

std::string QtSystem::documentsDir() {
    // The folder is resolved and created once; later calls return the stored path, even if the
    // application name has changed since.
    if (!documentsDir_) {
        QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(dir);
        documentsDir_ = dir.toStdString();
    }
    return *documentsDir_;
}

uint64_t QtSystem::secureRandom64() {
    // Drawn from the operating system's generator, not Qt's seedable global one.
    return QRandomGenerator::system()->generate64();
}

int64_t QtSystem::wallClockSeconds() {
    return QDateTime::currentSecsSinceEpoch();
}

engine::LocalTime QtSystem::localTime() {
    // One reading supplies both date and time, so the two cannot fall on different sides of
    // midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

void QtSystem::log(const std::string& line) {
    std::cout << line << std::endl;
}

}  // namespace platform
