// Work that splits into independent pieces, such as decoding each book of a
// class, done on worker threads.
#pragma once

#include <cstddef>
#include <functional>

namespace app {

// Calls `work(i)` for every i below `count`, on up to as many threads as the
// machine has cores (the calling thread is one of them), and returns when
// every call has returned. The calls must not touch what another call does.
void forEachInParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace app
