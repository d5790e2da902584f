#include "platform/random.h"

#include <cstdlib>

namespace zep {

void FillRandom(std::span<std::byte> buffer) { ::arc4random_buf(buffer.data(), buffer.size()); }

}  // namespace zep
