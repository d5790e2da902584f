// Words for the numbers of the COMMON-ISDN-API 2.0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zep {

// An info value or a disconnect reason: "OK" for 0, otherwise like "User busy ($3491)".
std::string CapiInfoText(std::uint32_t value);

// The service of a call; empty for a value that names none.
std::string_view CipValueText(std::uint16_t cipValue);

}  // namespace zep
