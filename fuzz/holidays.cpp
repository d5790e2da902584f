#include "fuzz/fuzzer.h"
#include "library/calc/holiday_list.h"
#include "platform/text_file.h"

namespace zep {

void FuzzOne(std::span<const std::byte> input) {
    const TTextFile file(AsChars(input));
    try {
        const THolidayList list = ExpandHolidayList(file.Lines, TBadLines::Skip);
        for (const TDate& date : {TDate{1, 1, 1}, TDate{2024, 2, 29}, TDate{9999, 12, 31}}) {
            for (const bool german : {true, false}) IsListedDay(list, date, german);
        }
    } catch (const std::runtime_error& error) {
        throw EAssertionFailed(error.what());  // it would keep the calendar from opening
    }
}

}  // namespace zep
