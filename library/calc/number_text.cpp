#include "library/calc/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace zep {
namespace {

constexpr int kPrecision = 18;
constexpr int kGroupSize = 3;
constexpr std::size_t kDisplayLength = 16;

// A finite value in decimal digits, so that rounding sees the number that the user means: 1,005 is a little less
// than that in binary.
class TDecimal {
public:
    explicit TDecimal(TNumber value) : FNegative(value < 0) {
        std::array<char, 2 * kPrecision> buffer{};
        char* end =
            std::to_chars(buffer.begin(), buffer.end(), std::abs(value), std::chars_format::scientific, kPrecision - 1)
                .ptr;
        const std::string text(buffer.data(), end);
        const std::size_t mark = text.find('e');
        FDigits = FromUtf8(text.substr(0, mark));
        std::erase(FDigits, u'.');
        FIntegerDigits = std::stoi(text.substr(mark + 1)) + 1;
    }

    // Zero or less for a value below 1.
    int IntegerDigits() const { return FIntegerDigits; }

    Text Fixed(int decimals, const TLocale& locale) const {
        const TDecimal rounded = Rounded(FIntegerDigits + decimals);
        const int point = rounded.FIntegerDigits;
        Text text = rounded.Sign();
        if (point <= 0) text += u'0';
        for (int i = 0; i < point; ++i) {
            if (i > 0 && (point - i) % kGroupSize == 0) text += locale.ThousandSeparator;
            text += rounded.Digit(i);
        }
        if (decimals > 0) text += locale.DecimalSeparator;
        for (int i = 0; i < decimals; ++i) text += rounded.Digit(point + i);
        return text;
    }

    Text Scientific(int digits, const TLocale& locale) const {
        const TDecimal rounded = Rounded(digits);
        Text mantissa = rounded.FDigits;
        if (mantissa.size() > 1) mantissa.insert(1, 1, locale.DecimalSeparator);
        return rounded.Sign() + mantissa + FromUtf8(Format("E%d", rounded.FIntegerDigits - 1));
    }

private:
    char16_t Digit(int index) const { return index >= 0 && index < std::ssize(FDigits) ? FDigits[index] : u'0'; }

    Text Sign() const { return FNegative && !FDigits.empty() ? u"-" : u""; }

    // The result has no zeros at its end, and so no digits at all when it is 0.
    TDecimal Rounded(int count) const {
        TDecimal result = *this;
        Text& digits = result.FDigits;
        digits = LeftChars(digits, std::max(count, 0));
        const bool up = Digit(count) >= u'5';
        while (digits.ends_with(up ? u'9' : u'0')) digits.pop_back();
        if (up && digits.empty()) {
            digits = u"1";
            ++result.FIntegerDigits;
        } else if (up) {
            ++digits.back();
        }
        return result;
    }

    bool FNegative;
    Text FDigits;
    int FIntegerDigits;
};

}  // namespace

template <class TFloat>
std::optional<TFloat> TextToFloat(TextView text, const TLocale& locale) {
    Text plain(Trim(text));
    if (locale.DecimalSeparator != u'.' && Contains(plain, u".")) return std::nullopt;
    std::replace(plain.begin(), plain.end(), locale.DecimalSeparator, u'.');
    if (plain.starts_with(u'+') && !plain.starts_with(u"+-")) plain.erase(0, 1);

    const std::string bytes = ToUtf8(plain);
    const char* end = bytes.data() + bytes.size();
    TFloat value = 0;
    const auto [stop, error] = std::from_chars(bytes.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

template std::optional<double> TextToFloat(TextView, const TLocale&);
template std::optional<TNumber> TextToFloat(TextView, const TLocale&);

Text StripThousandSeparators(TextView text, const TLocale& locale) {
    Text stripped(text);
    std::erase(stripped, locale.ThousandSeparator);
    return stripped;
}

TNumber ParseNumberText(TextView text, const TLocale& locale) {
    return TextToFloat<TNumber>(StripThousandSeparators(text, locale), locale).value_or(0);
}

Text NumberToGroupedText(TNumber value, int decimals, const TLocale& locale) {
    if (!std::isfinite(value)) return {};
    const TDecimal number(value);
    return number.IntegerDigits() > kPrecision ? number.Scientific(kPrecision, locale) : number.Fixed(decimals, locale);
}

Text NumberToFixedText(TNumber value, int decimals, const TLocale& locale) {
    return StripThousandSeparators(NumberToGroupedText(value, decimals, locale), locale);
}

Text LeftChars(TextView text, std::size_t count) { return Text(text.substr(0, count)); }

Text NumberToDisplayText(TNumber value, int decimals, const TLocale& locale) {
    Text text = NumberToGroupedText(value, decimals, locale);
    const bool cutsOnlyDecimals = !Contains(text, u"E") && text.find(locale.DecimalSeparator) <= kDisplayLength;
    if (cutsOnlyDecimals) return LeftChars(text, kDisplayLength);

    for (int digits = kPrecision; text.size() > kDisplayLength; --digits) {
        text = TDecimal(value).Scientific(digits, locale);
    }
    return text;
}

}  // namespace zep
