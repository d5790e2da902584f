#include "library/calc/calc_keys.h"

namespace zep {

std::optional<TCalcKey> KeyForCharacter(char16_t character, const TLocale& locale) {
    using enum TCalcKey;
    switch (character) {
        case u'\b': return BackSpace;
        case u'\r': return Equals;
        case u'(': return LeftBracket;
        case u')': return RightBracket;
        case u'*': return Multiply;
        case u'+': return Add;
        case u'-': return Subtract;
        case u'/': return Divide;
        case u'A':
        case u'a': return AllClear;
        case u'C':
        case u'c': return Clear;
        default: break;
    }
    if (character >= u'0' && character <= u'9') return static_cast<TCalcKey>(character - u'0');
    if (character == locale.DecimalSeparator) return Point;
    return std::nullopt;
}

}  // namespace zep
