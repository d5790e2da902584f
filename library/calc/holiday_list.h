// The days that a holiday file names, one entry to a line; a comma may stand for any full stop.
//
//   1.5.                every year; a single day counts only as written here, without zeros or blanks
//   17.3.1999           that year only
//   20.12.-6.1.         every year; a date of up to six characters has no year
//   8.4.1999-9.6.1999   that stretch only; one year is enough, as in 8.4.-9.6.1999
//
// Any other line without '-' is a remark. To read a file's bytes, pass TTextFile(bytes).Lines.
#pragma once

#include <set>
#include <span>
#include <vector>

#include "library/calc/dates.h"
#include "platform/text.h"

namespace zep {

// A range is kept as its two ends, so a line costs the same however many days it covers.
struct TDayRange {
    TDate From;
    TDate To;
    bool EveryYear = false;  // then both years are 0
};

struct THolidayList {
    std::set<Text> Days;  // "d.m." and "d.m.yyyy", or for an English calendar "m/d/" and "m/d/yyyy"
    std::vector<TDayRange> Ranges;
};

bool IsListedDay(const THolidayList& list, const TDate& date, bool germanDate);

// Raises EConvertError for a range whose numbers do not convert.
void ExpandHolidayLine(Text line, THolidayList& target);

enum class TBadLines { Skip, Raise };

THolidayList ExpandHolidayList(std::span<const Text> source, TBadLines badLines);

}  // namespace zep
