// The device services of the Qt platform that need no window.
#include <gtest/gtest.h>

#include <QDateTime>
#include <cstdlib>
#include <ctime>

#include "platform/qtSystem.h"

namespace platform_test {
namespace {

// The local time is the phone's own, not UTC: in a zone eight hours east of
// UTC (a POSIX rule, so no time-zone data is needed) it reads eight hours on.
TEST(QtSystemTest, LocalTimeIsTheClockOfTheLocalZone) {
    const char* old = std::getenv("TZ");
    const std::string saved = old ? old : "";
    ::setenv("TZ", "XST-8", 1);
    ::tzset();
    platform::QtSystem system("/nonexistent");
    engine::LocalTime local;
    QDateTime utc;
    // Read both within one minute (retry when the minute turned between).
    for (int i = 0; i < 3; ++i) {
        utc = QDateTime::currentDateTimeUtc();
        local = system.localTime();
        if (QDateTime::currentDateTimeUtc().time().minute() == utc.time().minute()) break;
    }
    const QDateTime shifted = utc.addSecs(8 * 3600);
    EXPECT_EQ(local.year, shifted.date().year());
    EXPECT_EQ(local.month, shifted.date().month());
    EXPECT_EQ(local.day, shifted.date().day());
    EXPECT_EQ(local.hour, shifted.time().hour());
    EXPECT_EQ(local.minute, shifted.time().minute());
    if (old) {
        ::setenv("TZ", saved.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}

}  // namespace
}  // namespace platform_test
