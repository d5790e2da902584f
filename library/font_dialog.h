#pragma once

#include <cstdint>
#include <optional>

#include "platform/text.h"

namespace zep {

struct TFontChoice {
    Text Name;
    int Size = 0;  // in points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    std::uint32_t Color = 0;  // 0x00BBGGRR
};

// The font dialog with effects and colour. It needs a TDialogScope, and gives nothing when cancelled.
// A font that is not installed is preset as the one that would be drawn in its place.
std::optional<TFontChoice> ChooseFont(const TFontChoice& preset);

}  // namespace zep
