#include "library/calc/calculator.h"

#include <sstream>

#include "library/calc/vat_rate.h"
#include "platform/errors.h"
#include "tests/library/calc/fixtures.h"
#include "tests/support/faults.h"
#include "tests/support/sandbox.h"

namespace zep {
namespace {

using enum TCalcKey;

const std::map<std::string, TCalcKey> kKeysWithoutCharacter = {
    {"%", Percent},      {"^", Power},         {"sign", ChangeSign}, {"sqr", Square},        {"root", SquareRoot},
    {"log", Log},        {"ln", Ln},           {"sin", Sin},         {"cos", Cos},           {"tan", Tan},
    {"1/x", Reciprocal}, {"euro", DmToEuro},   {"dm", EuroToDm},     {"net", GrossToNet},    {"gross", NetToGross},
    {"MC", MemoryClear}, {"MR", MemoryRecall}, {"M+", MemoryAdd},    {"M-", MemorySubtract}, {"inv", Inverse},
    {"rad", AngleMode},  {"=", Equals},        {"back", BackSpace},
};

// Keys and displays are written in German here, and translated for the locale under test.
class Calculator : public testing::TestWithParam<const char*> {
protected:
    Text Localized(const std::string& german) const {
        Text text = FromUtf8(german);
        for (char16_t& unit : text) {
            unit = unit == u',' ? Locale.DecimalSeparator : unit == u'.' ? Locale.ThousandSeparator : unit;
        }
        return text;
    }

    void Press(const std::string& keys) {
        std::istringstream words(keys);
        for (std::string word; words >> word;) {
            if (kKeysWithoutCharacter.contains(word)) {
                Calc.Press(kKeysWithoutCharacter.at(word));
                continue;
            }
            for (const char16_t character : Localized(word)) {
                if (const auto key = KeyForCharacter(character, Locale)) Calc.Press(*key);
            }
        }
    }

    void ExpectDisplays(std::initializer_list<std::pair<const char*, const char*>> cases) {
        for (const auto& [keys, display] : cases) {
            Calc = TCalculator(Locale);
            Calc.SetVatRate(16);
            Press(keys);
            EXPECT_EQ(ToUtf8(Calc.Display()), ToUtf8(Localized(display))) << keys;
        }
    }

    const TLocale Locale = LoadLocale(GetParam());
    TCalculator Calc{Locale};
};

INSTANTIATE_TEST_SUITE_P(Locales, Calculator, testing::Values("de_DE.UTF-8", "en_US.UTF-8"));

TEST_P(Calculator, TakesDigitsAndCorrections) {
    ExpectDisplays({{"", "0"},
                    {"1234567890,5", "1.234.567.890,50"},
                    {"1.5", "15,00"},
                    {",5", "0,50"},
                    {"1,2,3", "1,23"},
                    {"12,5 back back 3", "123,00"},
                    {"3 + 4 back", "0,00"},
                    {"3 + back", "3,00"},
                    {"3 + 4 c", "0"},
                    {"3 + 4 C 5 =", "8,00"},
                    {"3 + 4 a 5 =", "5,00"},
                    {"3 + A =", "0"},
                    {"12 (", "0"},
                    {"sign", "0,00"},
                    {"5 sign sign", "5,00"},
                    {"1234567890123", "1,23456789012E12"}});
}

TEST_P(Calculator, EvaluatesByPrecedenceAndBrackets) {
    ExpectDisplays({{"2 + 3 * 4 =", "14,00"},
                    {"2 * 3 +", "6,00"},
                    {"10 - 3 - 2 =", "5,00"},
                    {"24 / 4 * 2 =", "12,00"},
                    {"(2 + 3) * 4 =", "20,00"},
                    {"2 * (3 + 4 =", "14,00"},
                    {"2 + 3) * 4 =", "20,00"},
                    {"2 * ((((((((((((1 + 2)))))))))))) + 1 =", "7,00"},
                    {"2 ^ 3 ^ 2 =", "64,00"},
                    {"2 * 3 ^ 2 =", "18,00"},
                    {"27 inv ^ 3 =", "3,00"},
                    {"200 + 10 % =", "220,00"},
                    {"200 - 10 % =", "180,00"},
                    {"200 * 10 % =", "4.000,00"},
                    {"5 + 3 = * 2 =", "16,00"},
                    {"5 + 3 = 7 + 1 =", "8,00"},
                    {"10 ^ 18 + 1 - 10 ^ 18 =", "1,00"}});
}

TEST_P(Calculator, ComputesFunctionsAndTheirInverses) {
    ExpectDisplays(
        {{"12 sqr", "144,00"},     {"9 root", "3,00"},        {"16 inv sqr", "4,00"},      {"16 inv root", "256,00"},
         {"1000 log", "3,00"},     {"3 inv log", "1.000,00"}, {"10 ln", "2,30"},           {"1 inv ln", "2,72"},
         {"30 sin", "0,50"},       {"0,5 inv sin", "30,00"},  {"180 sin", "0,00"},         {"60 cos", "0,50"},
         {"0,5 inv cos", "60,00"}, {"45 tan", "1,00"},        {"1 inv tan", "45,00"},      {"cos", "1,00"},
         {"rad 1 sin", "0,84"},    {"rad 0 inv cos", "1,57"}, {"rad rad 30 sin", "0,50"},  {"8 1/x", "0,13"},
         {"100 euro", "51,13"},    {"100 euro dm", "100,00"}, {"100000 dm", "195.583,00"}, {"116 net", "100,00"},
         {"100 gross", "116,00"}});
}

TEST_P(Calculator, InverseLastsForOneKey) {
    ExpectDisplays({{"inv 16 root", "4,00"},
                    {"16 inv inv root", "4,00"},
                    {"16 inv = root", "4,00"},
                    {"16 inv M+ root", "4,00"},
                    {"4 inv root root", "4,00"},
                    {"4 inv sign rad ( ) C root", "16,00"},
                    {"inv A cos", "90,00"}});
}

// The key after the failure works on 0: with INV, cos gives 90 and log and ln give 1; without it, 1 and "Error!".
TEST_P(Calculator, AFunctionUsesUpInverseOnlyWithAResult) {
    ExpectDisplays({{"2 inv sin cos", "90,00"},
                    {"2 inv cos log", "1,00"},
                    {"5000 inv log ln", "1,00"},
                    {"20000 inv ln cos", "90,00"},
                    {"0,5 inv sin cos", "0,87"},
                    {"3 inv log log", "3,00"},
                    {"inv 1/x cos", "1,00"},
                    {"4 sign inv sqr cos", "1,00"}});
}

TEST_P(Calculator, AFunctionReplacesARightOperandButKeepsALeftOne) {
    ExpectDisplays({{"2 + 16 root root =", "4,00"},
                    {"5 + (4) sign =", "1,00"},
                    {"3 * (16 root root + 1) =", "9,00"},
                    {"9 M+ C 1 + MR root =", "4,00"},
                    {"200 + 10 % sign =", "180,00"},
                    {"9 + root =", "12,00"},
                    {"1 + 9 * root =", "28,00"}});
}

TEST_P(Calculator, AFailureShowsErrorAndClearsEverything) {
    for (const char* keys : {"8 / 0 =",
                             "8 / 0 +",
                             "5 + =",
                             "* 5 =",
                             "50 % =",
                             "0,5 inv ^ 0 =",
                             "8 sign ^ 0,5 =",
                             "10 ^ 5000 =",
                             "10 ^ 4000 = sqr",
                             "1 + 4 sign root",
                             "0 log",
                             "1 sign ln",
                             "2 inv sin",
                             "2 inv cos",
                             "0 1/x",
                             "1/x",
                             "euro",
                             "dm",
                             "net",
                             "gross"}) {
        ExpectDisplays({{keys, "Error!"}});
        Press("=");
        EXPECT_EQ(Calc.Display(), u"0") << keys;
    }
    EXPECT_THAT([&] { Press("1 + (8 / 0)"); }, FailsWith<EMathError>("Division by Zero"));
    EXPECT_EQ(Calc.Display(), u"Error!");
}

TEST_P(Calculator, TheMemoryOutlastsAllClearAndIgnoresNewDecimals) {
    Press("M+ 7 M+ + 2,5 M- A");
    Calc.SetDecimals(0);
    EXPECT_EQ(Calc.MemoryDisplay(), Localized("4,50"));
    EXPECT_EQ(Calc.Display(), u"0");
    Press("2 * MR =");
    EXPECT_EQ(Calc.Display(), u"9");
    Press("MC");
    EXPECT_EQ(Calc.MemoryDisplay(), u"0");
}

TEST_P(Calculator, BeepsAtASecondPoint) {
    int beeps = 0;
    Calc.OnBeep = [&] { ++beeps; };
    Press("1,2,3 + 4,5");
    EXPECT_EQ(beeps, 1);
}

TEST_P(Calculator, HandsBackTheTopOperandRoundedToTheDecimals) {
    Calc.EnterValue(1234.5678);
    EXPECT_EQ(Calc.AcceptedValue(), 1234.57);
    Press("7");
    Calc.SetDecimals(3);
    EXPECT_EQ(Calc.Display(), Localized("7,000"));
    EXPECT_EQ(Calc.AcceptedValue(), 1234.568);
    Press("A");
    EXPECT_EQ(Calc.AcceptedValue(), 0);
    Press("2,675 =");  // the nearest double lies below the half
    Calc.SetDecimals(2);
    EXPECT_EQ(Calc.Display(), Localized("2,68"));
    EXPECT_EQ(Calc.AcceptedValue(), 2.68);
    Press("1,5 * 10 ^ 300 =");
    EXPECT_EQ(Calc.AcceptedValue(), 1.5e300);
    Press("sqr");
    EXPECT_THROW(Calc.AcceptedValue(), EConvertError);
}

using VatRate = TSandboxTest;

TEST_F(VatRate, ComesFromTheHostAndIsNeverGuessed) {
    EXPECT_EQ(ReadVatRate(German()), 16);

    const auto profile = DriveC / "windows/dorvalis2000.inf";
    PutFile(profile, "[MW]\r\nMW=7,5\r\n");
    EXPECT_EQ(ReadVatRate(German()), 7.5);
    EXPECT_THAT([] { ReadVatRate(English()); }, FailsWith<EConvertError>("\"7,5\""));

    for (const std::string rate : {"7.5", "19 %", "", "nan"}) {
        PutFile(profile, "[MW]\nMW=" + rate);
        EXPECT_THROW(ReadVatRate(German()), EConvertError) << rate;
    }
    const TFaultScope fault(TFileOperation::Open, "dorvalis2000.inf");
    EXPECT_THROW(ReadVatRate(German()), ESystemError);
}

}  // namespace
}  // namespace zep
