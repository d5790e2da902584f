// The extra field of a zip header: records of a 16-bit id, a 16-bit size and that many bytes, packed one behind
// the other. A last record that claims more bytes than there are is cut to fit, and up to three stray bytes
// behind the records are ignored.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "platform/bytes.h"
#include "platform/memory_stream.h"

namespace zep {

class TExtraField {
public:
    TExtraField() = default;
    TExtraField(const TExtraField&) = default;
    TExtraField& operator=(const TExtraField&) = default;
    virtual ~TExtraField() = default;

    const TBytes& Buffer() const { return FBuffer; }
    void SetBuffer(std::span<const std::byte> bytes);
    void Assign(const TExtraField& source) { SetBuffer(source.FBuffer); }
    void Clear() { SetBuffer({}); }

    // Takes the next `size` bytes of the stream, which does not count as a change.
    void LoadFromStream(TStream& stream, std::uint16_t size);

    int Count() const;

    // Raises std::out_of_range.
    std::uint16_t GetID(int index) const;

    bool Has(std::uint16_t id) const { return FindRecord(id).has_value(); }

    // The data of the first record with that id, valid until the next change.
    std::optional<std::span<const std::byte>> Get(std::uint16_t id) const;

    // A copy of that data, or null.
    std::unique_ptr<TMemoryStream> GetStream(std::uint16_t id) const;

    // A record that keeps its size keeps its place; otherwise it goes to the end.
    void Put(std::uint16_t id, std::span<const std::byte> data);
    void Delete(std::uint16_t id);

    // Makes the record of that id what it is in the source, which may mean deleting it.
    void CloneFrom(const TExtraField& source, std::uint16_t id);

protected:
    virtual void NotifyChanged() {}

private:
    struct TRecord {
        std::size_t Start;
        std::uint16_t Id;
        std::size_t Size;  // of the data

        std::size_t DataStart() const;
        std::size_t End() const { return DataStart() + Size; }
    };

    std::optional<TRecord> RecordAt(std::size_t start) const;
    std::optional<TRecord> FindRecord(std::uint16_t id) const;
    std::size_t EndOfRecords() const;
    void CutLastRecordToFit();
    void DropRecord(const TRecord& record);

    TBytes FBuffer;
};

}  // namespace zep
