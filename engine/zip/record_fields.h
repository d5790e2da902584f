// The little-endian fields of a record, taken or given one after the other. A field is as wide as its type.
#pragma once

#include <concepts>
#include <span>

#include "platform/bytes.h"
#include "platform/errors.h"

namespace zep {

class TFieldReader {
public:
    explicit TFieldReader(std::span<const std::byte> record) : FRest(record) {}

    // Raises EReadError when the record has ended.
    template <std::integral T>
    T Take() {
        if (FRest.size() < sizeof(T)) throw EReadError("Lesefehler: ein Feld des Archivs ist zu kurz");
        const T value = LoadLittleEndian<T>(FRest.data());
        FRest = FRest.subspan(sizeof(T));
        return value;
    }

    template <std::integral... T>
    void TakeInto(T&... fields) {
        ((fields = Take<T>()), ...);
    }

    std::span<const std::byte> Rest() const { return FRest; }

private:
    std::span<const std::byte> FRest;
};

template <std::integral... T>
void AppendFields(TBytes& record, T... fields) {
    (AppendLittleEndian(record, fields), ...);
}

inline void AppendBytes(TBytes& record, std::span<const std::byte> bytes) {
    record.insert(record.end(), bytes.begin(), bytes.end());
}

}  // namespace zep
