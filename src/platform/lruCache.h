// A cache that keeps the most recently used entries within a cost budget
// (bytes of pixels, or a count). The renderer's text and image caches and
// the decoded bundle images use it, so that browsing thousands of words does
// not grow memory without end.
#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace platform {

template <typename Key, typename Value, typename Hash = std::hash<Key>>
class LruCache {
public:
    explicit LruCache(size_t budget) : budget_(budget) {}

    // The entry, now the most recent, or null. The pointer stays valid until
    // the next insert().
    Value* find(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, it->second);
        return &it->second->value;
    }

    // Adds or replaces an entry, then drops the least recent others while
    // the total is over budget. The new entry itself is always kept.
    Value& insert(const Key& key, Value value, size_t cost) {
        if (auto it = index_.find(key); it != index_.end()) {
            total_ -= it->second->cost;
            entries_.erase(it->second);
            index_.erase(it);
        }
        entries_.push_front({key, std::move(value), cost});
        index_.emplace(key, entries_.begin());
        total_ += cost;
        while (total_ > budget_ && entries_.size() > 1) {
            total_ -= entries_.back().cost;
            index_.erase(entries_.back().key);
            entries_.pop_back();
        }
        return entries_.front().value;
    }

    size_t size() const { return entries_.size(); }
    size_t totalCost() const { return total_; }

private:
    struct Entry {
        Key key;
        Value value;
        size_t cost;
    };
    std::list<Entry> entries_;
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
    size_t budget_;
    size_t total_ = 0;
};

// Mixes one more field into a hash (boost's formula).
template <typename T>
void hashMix(size_t& seed, const T& value) {
    seed ^= std::hash<T>{}(value) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

}  // namespace platform
