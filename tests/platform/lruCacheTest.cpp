#include <gtest/gtest.h>

#include <string>

#include "platform/lruCache.h"

namespace platform_test {
namespace {

using Cache = platform::LruCache<std::string, int>;

TEST(LruCacheTest, DropsTheLeastRecentlyUsedOverBudget) {
    Cache cache(10);
    cache.insert("a", 1, 4);
    cache.insert("b", 2, 4);
    ASSERT_NE(cache.find("a"), nullptr);  // "a" is now the most recent
    cache.insert("c", 3, 4);              // 12 > 10: "b" goes
    EXPECT_EQ(cache.find("b"), nullptr);
    EXPECT_EQ(*cache.find("a"), 1);
    EXPECT_EQ(*cache.find("c"), 3);
    EXPECT_EQ(cache.totalCost(), 8u);
}

TEST(LruCacheTest, ReplacingAnEntryCountsItsCostOnce) {
    Cache cache(10);
    cache.insert("a", 1, 6);
    cache.insert("a", 2, 6);
    EXPECT_EQ(*cache.find("a"), 2);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.totalCost(), 6u);
}

TEST(LruCacheTest, KeepsAnEntryLargerThanTheBudget) {
    // The renderer draws what it has just made even when it alone is over.
    Cache cache(10);
    cache.insert("small", 1, 2);
    int& big = cache.insert("big", 2, 50);
    EXPECT_EQ(big, 2);
    EXPECT_EQ(cache.find("small"), nullptr);
    EXPECT_EQ(cache.size(), 1u);
}

}  // namespace
}  // namespace platform_test
