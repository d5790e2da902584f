#include "platform/user_locale.h"

#include <langinfo.h>

#include "platform/code_page.h"

namespace zep {
namespace {

// One category of a locale. Each is opened alone, so that one bad LC_ variable does not spoil the others.
class TCategory {
public:
    TCategory(int mask, const char* name) : FLocale(::newlocale(mask, name, nullptr)) {
        if (!FLocale) FLocale = ::newlocale(mask, "C", nullptr);
    }
    TCategory(const TCategory&) = delete;
    TCategory& operator=(const TCategory&) = delete;
    ~TCategory() { ::freelocale(FLocale); }

    Text Item(nl_item item) const {
        const char* bytes = ::nl_langinfo_l(item, FLocale);
        const Text text = FromUtf8(bytes);
        return IsUnicode(text) ? text : DecodeCodePage(bytes, AnsiCodePage());
    }

    template <std::size_t Count>
    void ReadItems(nl_item first, std::array<Text, Count>& items) const {
        for (Text& item : items) item = Item(first++);
    }

private:
    locale_t FLocale;
};

}  // namespace

TLocale LoadLocale(const char* name) {
    TLocale locale;

    const TCategory numbers(LC_NUMERIC_MASK, name);
    locale.DecimalSeparator = numbers.Item(RADIXCHAR).front();
    const Text thousands = numbers.Item(THOUSEP);
    const char16_t customary = locale.DecimalSeparator == u',' ? u'.' : u',';
    locale.ThousandSeparator = thousands.empty() ? customary : thousands.front();

    const TCategory dates(LC_TIME_MASK, name);
    dates.ReadItems(ABDAY_1, locale.ShortDayNames);
    dates.ReadItems(ABMON_1, locale.ShortMonthNames);
    dates.ReadItems(MON_1, locale.LongMonthNames);
    locale.ShortDateFormat = ToUtf8(dates.Item(D_FMT));
    return locale;
}

const TLocale& UserLocale() {
    static const TLocale locale = LoadLocale("");
    return locale;
}

locale_t UnicodeLocale() {
    static const locale_t locale = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return locale;
}

}  // namespace zep
