#include "platform/code_page.h"

#include <iconv.h>

#include <array>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>

#include "platform/errors.h"
#include "platform/scope_exit.h"
#include "platform/user_locale.h"

namespace zep {
namespace {

constexpr const char* kUtf16 = "UTF-16LE";

// Converts one character at a time, so that a character which fails costs nothing but itself.
class TConverter {
public:
    TConverter(const std::string& from, const std::string& to) : FHandle(::iconv_open(to.c_str(), from.c_str())) {
        if (reinterpret_cast<std::intptr_t>(FHandle) == -1) {
            throw EConvertError("Unbekannte Codepage: " + (from == kUtf16 ? to : from));
        }
    }
    TConverter(const TConverter&) = delete;
    TConverter& operator=(const TConverter&) = delete;
    ~TConverter() { ::iconv_close(FHandle); }

    std::optional<std::string> Convert(std::string_view character) {
        const std::lock_guard lock(FMutex);
        std::array<char, 16> buffer{};
        char* input = const_cast<char*>(character.data());
        char* output = buffer.data();
        std::size_t inputLeft = character.size();
        std::size_t room = buffer.size();
        const bool failed = ::iconv(FHandle, &input, &inputLeft, &output, &room) == static_cast<std::size_t>(-1);
        ::iconv(FHandle, nullptr, nullptr, &output, &room);  // some code pages hold a letter back for its accent
        if (failed || output == buffer.data()) return std::nullopt;
        return std::string(buffer.data(), output);
    }

private:
    iconv_t FHandle;
    std::mutex FMutex;
};

// They are never destroyed, because a host may still write its profile while it exits.
TConverter& Converter(const std::string& from, const std::string& to) {
    static auto& converters = *new std::map<std::string, TConverter>;
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    return converters.try_emplace(from + '>' + to, from, to).first->second;
}

std::string CharsetName(unsigned codePage) { return codePage == kUtf8CodePage ? "UTF-8" : Format("CP%u", codePage); }

unsigned CodePageSetting(const char* variable, int fallback) {
    const char* setting = std::getenv(variable);
    return setting ? ParseInteger(FromUtf8(setting)).value_or(fallback) : fallback;
}

std::optional<std::string> PlainLetterFor(std::string_view character) {
    const locale_t previous = ::uselocale(UnicodeLocale());  // transliteration follows the thread's locale
    const TScopeExit restore([&] { ::uselocale(previous); });
    auto plain = Converter(kUtf16, "ASCII//TRANSLIT").Convert(character);
    return plain && plain->size() == 1 && ::isalpha_l(plain->front(), UnicodeLocale()) ? plain : std::nullopt;
}

}  // namespace

unsigned OemCodePage() { return CodePageSetting("ZEP_OEM_CP", 850); }

unsigned AnsiCodePage() { return CodePageSetting("ZEP_ANSI_CP", 1252); }

Text DecodeCodePage(std::string_view bytes, unsigned codePage) {
    if (IsAscii(bytes) || codePage == kUtf8CodePage) return FromUtf8(bytes);
    TConverter& converter = Converter(CharsetName(codePage), "UTF-8");
    Text text;
    while (!bytes.empty()) {
        std::size_t length = 1;
        auto character = converter.Convert(bytes.substr(0, length));
        if (!character && bytes.size() > 1) character = converter.Convert(bytes.substr(0, ++length));
        text += character ? FromUtf8(*character) : Text(1, static_cast<unsigned char>(bytes.front()));
        bytes.remove_prefix(character ? length : 1);
    }
    return text;
}

TEncodedText EncodeCodePage(TextView text, unsigned codePage, bool bestFit) {
    if (IsAscii(text) || codePage == kUtf8CodePage) return {ToUtf8(text), IsUnicode(text)};
    TConverter& converter = Converter(kUtf16, CharsetName(codePage));
    TEncodedText encoded;
    for (const char16_t& unit : text) {
        const std::string_view character(reinterpret_cast<const char*>(&unit), sizeof unit);
        auto bytes = converter.Convert(character);
        if (!bytes && unit <= 0xFF) {  // the way back for a byte without a meaning
            const std::string byte(1, static_cast<char>(unit));
            if (DecodeCodePage(byte, codePage) == TextView(&unit, 1)) bytes = byte;
        }
        if (!bytes && bestFit) bytes = PlainLetterFor(character);
        encoded.Bytes += bytes.value_or("?");
        encoded.Complete = encoded.Complete && bytes;
    }
    return encoded;
}

}  // namespace zep
