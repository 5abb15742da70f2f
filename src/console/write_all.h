// Writing whole byte strings to a descriptor.
#pragma once

#include <string_view>

namespace tarn {

/// Writes all of `bytes` to `fd`, going on after partial writes and
/// interruptions; stops silently at the first real failure, since there is
/// nowhere left to report it.
void writeAll(int fd, std::string_view bytes);

}  // namespace tarn
