#include "library/calc/vat_rate.h"

#include "library/calc/number_text.h"
#include "platform/errors.h"
#include "platform/profile.h"

namespace zep {
namespace {

constexpr TextView kHostProfile = u"dorvalis2000.inf";
constexpr TextView kDefaultRate = u"16";

}  // namespace

double ReadVatRate(const TLocale& locale) {
    const Text text = TProfile::Load(kHostProfile).ReadString(u"MW", u"MW", kDefaultRate);
    if (const std::optional<double> rate = TextToFloat<double>(text, locale)) return *rate;
    throw EConvertError(Format("Der Mehrwertsteuersatz \"%s\" in \"%s\" ist keine gültige Zahl.", ToUtf8(text).c_str(),
                               ToUtf8(ProfilePath(kHostProfile)).c_str()));
}

}  // namespace zep
