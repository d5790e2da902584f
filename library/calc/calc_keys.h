// The calculator's keys, and the characters of the keyboard that stand for them.
#pragma once

#include <optional>

#include "platform/user_locale.h"

namespace zep {

enum class TCalcKey {
    Zero,  // a digit's key has the digit's value
    One,
    Two,
    Three,
    Four,
    Five,
    Six,
    Seven,
    Eight,
    Nine,
    Point,
    BackSpace,
    Clear,
    AllClear,
    ChangeSign,

    Add,
    Subtract,
    Multiply,
    Divide,
    Percent,
    Power,
    LeftBracket,
    RightBracket,
    Equals,

    Square,
    SquareRoot,
    Log,
    Ln,
    Sin,
    Cos,
    Tan,
    Reciprocal,
    DmToEuro,
    EuroToDm,
    GrossToNet,
    NetToGross,

    MemoryClear,
    MemoryRecall,
    MemoryAdd,
    MemorySubtract,

    Inverse,
    AngleMode,
};

std::optional<TCalcKey> KeyForCharacter(char16_t character, const TLocale& locale);

}  // namespace zep
