#pragma once

#include <optional>

#include "library/calc/dates.h"
#include "platform/text.h"
#include "platform/user_locale.h"

namespace zep {

// Dates as day, month and year, with full stops or commas between them. It answers with the separator that it
// has last read, so that a host gets a date back in the form in which it gave one.
class TDateNotation {
public:
    explicit TDateNotation(const TLocale& locale) : FShortDateFormat(FromUtf8(locale.ShortDateFormat)) {}

    // An empty text is today, and one without a separator names no date. A year of two digits lies between 1930
    // and 2029. Raises EConvertError for numbers that do not convert, or make a date that does not exist.
    std::optional<TDate> Parse(TextView text);

    // Without leading zeros, and so at most 10 characters.
    Text ToText(const TDate& date) const;

private:
    bool TakeSeparatorFrom(TextView text);

    Text FShortDateFormat;
    char16_t FSeparator = u'.';
};

}  // namespace zep
