#include "library/calc/date_text.h"

#include "platform/errors.h"

namespace zep {
namespace {

constexpr std::size_t kShortYearLength = 2;
constexpr int kFirstShortYearOfLastCentury = 30;

std::optional<int> ParseYear(TextView text) {
    const std::optional<int> year = ParseInteger(text);
    if (!year || *year < 0 || text.size() != kShortYearLength) return year;
    return *year + (*year < kFirstShortYearOfLastCentury ? 2000 : 1900);
}

}  // namespace

std::optional<TDate> TDateNotation::Parse(TextView text) {
    text = Trim(text);
    if (text.empty()) {
        TakeSeparatorFrom(FShortDateFormat);
        return Today();
    }
    if (!TakeSeparatorFrom(text)) return std::nullopt;

    if (const std::vector<Text> parts = Split(text, FSeparator); parts.size() == 3) {
        const TDate date{.Year = ParseYear(parts[2]).value_or(0),
                         .Month = ParseInteger(parts[1]).value_or(0),
                         .Day = ParseInteger(parts[0]).value_or(0)};
        if (IsValidDate(date)) return date;
    }
    throw EConvertError('"' + ToUtf8(text) + "\" ist kein gültiges Datum.");
}

Text TDateNotation::ToText(const TDate& date) const {
    const auto separator = static_cast<char>(FSeparator);
    return FromUtf8(Format("%d%c%d%c%d", date.Day, separator, date.Month, separator, date.Year));
}

bool TDateNotation::TakeSeparatorFrom(TextView text) {
    if (text.find_first_of(u".,") == TextView::npos) return false;
    FSeparator = Contains(text, u",") ? u',' : u'.';
    return true;
}

}  // namespace zep
