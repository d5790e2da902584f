// Made-up content; the same for the same seed.
#pragma once

#include <cstddef>
#include <string>

namespace zep {

// Does not compress.
std::string RandomData(std::size_t size, unsigned seed = 1);

// Words and line breaks, which compress to about a third.
std::string SampleText(std::size_t size, unsigned seed = 1);

}  // namespace zep
