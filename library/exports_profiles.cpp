// The exports that read and write ini files.
#include <charconv>

#include "library/boundary.h"
#include "library/include/kvr32d.h"
#include "platform/file_status.h"
#include "platform/files.h"
#include "platform/folder_lock.h"
#include "platform/path.h"
#include "platform/profile.h"

using namespace zep;

namespace {

constexpr const char* kSystemProfile = "win.ini";

// Some hosts cannot pass a null pointer.
const char* NullForZero(const char* key) { return key && HostBytes(key) == "0" ? nullptr : key; }

TProfile LoadOrEmpty(const char* file) {
    try {
        return TProfile::Load(HostText(file));
    } catch (const ESystemError&) {
        return TProfile(TTextFile());
    }
}

// Hosts tell a cut text by its length, so these two fill the buffer to its last byte, even within a character.
std::int32_t PutValue(std::string_view value, char* buffer, std::size_t size) {
    return THostBuffer(buffer, size).Put(value.substr(0, size - 1));
}

std::int32_t PutNames(const std::vector<Text>& names, char* buffer, std::size_t size) {
    std::string list;
    for (const Text& name : names) {
        if (!name.empty()) list += ToUtf8(name) + '\0';
    }
    if (list.size() < size) return PutValue(list, buffer, size);
    buffer[size - 1] = '\0';
    return size > 1 ? PutValue(list, buffer, size - 1) : 0;
}

// Too many digits wrap round, so that an unsigned number such as a colour keeps its bits.
std::int32_t LeadingNumber(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    const bool hexadecimal = text.starts_with("0x");
    if (hexadecimal) text.remove_prefix(2);
    std::uint64_t number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number, hexadecimal ? 16 : 10);
    return static_cast<std::int32_t>(negative ? -number : number);
}

std::int32_t ReadProfile(const char* section, const char* key, const char* fallback, char* buffer, std::int32_t size,
                         const char* file) {
    return Guarded(0, [&] {
        Require(buffer && size > 0, "the host passed no buffer");
        const TProfile profile = LoadOrEmpty(file);
        if (!section) return PutNames(profile.Sections(), buffer, size);
        if (!key) return PutNames(profile.Keys(HostText(section)), buffer, size);

        Text standIn = fallback ? HostText(fallback) : Text();
        standIn.erase(standIn.find_last_not_of(u' ') + 1);
        return PutValue(ToUtf8(profile.ReadString(HostText(section), HostText(key), standIn)), buffer, size);
    });
}

std::int32_t WriteProfile(const char* section, const char* key, const char* value, const char* file) {
    return Guarded(0, [&] {
        const Text name = HostText(file);
        const TFolderLock otherHosts(FolderPart(ProfilePath(name)));
        RefuseReadOnly(ProfilePath(name));
        TProfile profile = TProfile::Load(name);
        if (!key) {
            profile.EraseSection(HostText(section));
        } else if (!value) {
            profile.DeleteKey(HostText(section), HostText(key));
        } else {
            profile.WriteString(HostText(section), HostText(key), HostText(value));
        }
        if ((key && value) || FileExists(ProfilePath(name))) profile.Save(name);
        return 1;
    });
}

}  // namespace

int32_t KVR_GETPSTRING(const char* section, const char* key, const char* fallback, char* buffer, int32_t size,
                       const char* file) {
    return ReadProfile(section, key, fallback, buffer, size, file);
}

int32_t KVR_GETPRIVATEPROFILESTRING(const char* section, const char* key, const char* fallback, char* buffer,
                                    int32_t size, const char* file) {
    return ReadProfile(section, NullForZero(key), fallback, buffer, size, file);
}

int32_t KVR_GETPROFILESTRING(const char* section, const char* key, const char* fallback, char* buffer, int32_t size) {
    return ReadProfile(section, NullForZero(key), fallback, buffer, size, kSystemProfile);
}

int32_t KVR_GETPRIVATEPROFILEINT(const char* section, const char* key, int32_t fallback, const char* file) {
    return Guarded(fallback, [&] {
        const Text value = TProfile::Load(HostText(file)).ReadString(HostText(section), HostText(key));
        return value.empty() ? fallback : LeadingNumber(ToUtf8(Trim(value)));
    });
}

int32_t KVR_WRITEPRIVATEPROFILESTRING(const char* section, const char* key, const char* value, const char* file) {
    return WriteProfile(section, key, value, file);
}

int32_t KVR_WRITEPROFILESTRING(const char* section, const char* key, const char* value) {
    return WriteProfile(section, key, value, kSystemProfile);
}
