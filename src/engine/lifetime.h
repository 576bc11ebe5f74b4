// Ownership of deferred work. Timers, transitions and network completions are
// tied to an owner's Lifetime and are dropped once that owner has ended, so no
// callback ever runs against a removed screen or object.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Lifetime {
public:
    using Watch = std::weak_ptr<const int>;

    Lifetime() : token_(std::make_shared<const int>(0)) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    Watch watch() const { return token_; }
    bool alive() const { return token_ != nullptr; }
    void end() { token_.reset(); }

private:
    std::shared_ptr<const int> token_;
};

// Wraps `fn` so that it does nothing once `owner` has ended.
template <typename Fn>
auto guarded(const Lifetime& owner, Fn fn) {
    return [watch = owner.watch(), fn = std::move(fn)](auto&&... args) {
        if (!watch.expired()) fn(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace engine
