#include "engine/archive/extra_field.h"

#include <algorithm>
#include <limits>

#include "platform/errors.h"

namespace zep {
namespace {

constexpr std::size_t kSizeOffset = 2;
constexpr std::size_t kHeaderSize = 4;

}  // namespace

std::size_t TExtraField::TRecord::DataStart() const { return Start + kHeaderSize; }

void TExtraField::SetBuffer(std::span<const std::byte> bytes) {
    FBuffer = TBytes(bytes.begin(), bytes.end());
    CutLastRecordToFit();
    NotifyChanged();
}

void TExtraField::LoadFromStream(TStream& stream, std::uint16_t size) {
    FBuffer.resize(size);
    stream.ReadBuffer(FBuffer);
    CutLastRecordToFit();
}

int TExtraField::Count() const {
    int count = 0;
    for (auto record = RecordAt(0); record; record = RecordAt(record->End())) ++count;
    return count;
}

std::uint16_t TExtraField::GetID(int index) const {
    int number = 0;
    for (auto record = RecordAt(0); record; record = RecordAt(record->End())) {
        if (number++ == index) return record->Id;
    }
    throw std::out_of_range(Format("TExtraField.GetID: no record with the index %d", index));
}

std::optional<std::span<const std::byte>> TExtraField::Get(std::uint16_t id) const {
    const auto record = FindRecord(id);
    if (!record) return std::nullopt;
    return std::span(FBuffer).subspan(record->DataStart(), record->Size);
}

std::unique_ptr<TMemoryStream> TExtraField::GetStream(std::uint16_t id) const {
    const auto data = Get(id);
    return data ? std::make_unique<TMemoryStream>(*data) : nullptr;
}

void TExtraField::Put(std::uint16_t id, std::span<const std::byte> data) {
    Require(data.size() <= std::numeric_limits<std::uint16_t>::max(), "TExtraField.Put: too much data");
    const TBytes copy(data.begin(), data.end());  // the data may lie in our own buffer
    const auto record = FindRecord(id);
    if (record && record->Size == copy.size()) {
        std::ranges::copy(copy, FBuffer.data() + record->DataStart());
    } else {
        if (record) DropRecord(*record);
        FBuffer.resize(EndOfRecords());  // stray bytes would become the start of the new record
        AppendLittleEndian(FBuffer, id);
        AppendLittleEndian(FBuffer, static_cast<std::uint16_t>(copy.size()));
        FBuffer.insert(FBuffer.end(), copy.begin(), copy.end());
    }
    NotifyChanged();
}

void TExtraField::Delete(std::uint16_t id) {
    const auto record = FindRecord(id);
    if (!record) return;
    DropRecord(*record);
    NotifyChanged();
}

void TExtraField::CloneFrom(const TExtraField& source, std::uint16_t id) {
    if (const auto data = source.Get(id)) {
        Put(id, *data);
    } else {
        Delete(id);
    }
}

std::optional<TExtraField::TRecord> TExtraField::RecordAt(std::size_t start) const {
    if (FBuffer.size() - start < kHeaderSize) return std::nullopt;
    const std::size_t claimed = LoadLittleEndian<std::uint16_t>(&FBuffer[start + kSizeOffset]);
    return TRecord{start, LoadLittleEndian<std::uint16_t>(&FBuffer[start]),
                   std::min(claimed, FBuffer.size() - start - kHeaderSize)};
}

std::optional<TExtraField::TRecord> TExtraField::FindRecord(std::uint16_t id) const {
    auto record = RecordAt(0);
    while (record && record->Id != id) record = RecordAt(record->End());
    return record;
}

std::size_t TExtraField::EndOfRecords() const {
    std::size_t end = 0;
    while (const auto record = RecordAt(end)) end = record->End();
    return end;
}

void TExtraField::CutLastRecordToFit() {
    for (auto record = RecordAt(0); record; record = RecordAt(record->End())) {
        StoreLittleEndian(&FBuffer[record->Start + kSizeOffset], static_cast<std::uint16_t>(record->Size));
    }
}

void TExtraField::DropRecord(const TRecord& record) {
    const auto start = FBuffer.begin() + static_cast<std::ptrdiff_t>(record.Start);
    FBuffer.erase(start, start + static_cast<std::ptrdiff_t>(kHeaderSize + record.Size));
}

}  // namespace zep
