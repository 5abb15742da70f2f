// What a sort tells its caller.
#pragma once

#include <functional>

namespace tarn {

/// Called once, just before the records are sorted, so that the screen can
/// say so; the sort goes on when it returns.
using SortingBegins = std::function<void()>;

}  // namespace tarn
