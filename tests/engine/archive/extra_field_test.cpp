#include "engine/archive/extra_field.h"

#include <gtest/gtest.h>

#include "platform/errors.h"

namespace zep {
namespace {

using namespace std::string_view_literals;

struct TWatchedField : TExtraField {
    void NotifyChanged() override { ++Changes; }
    int Changes = 0;
};

TEST(ExtraField, ARecordKeepsItsPlaceOnlyWithItsSize) {
    TWatchedField field;
    field.Put(1, AsBytes("aa"));
    field.Put(2, AsBytes("b"));
    field.Put(1, AsBytes("AA"));
    EXPECT_EQ(AsChars(field.Buffer()), "\1\0\2\0AA\2\0\1\0b"sv);
    field.Put(1, {});
    EXPECT_EQ(AsChars(field.Buffer()), "\2\0\1\0b\1\0\0\0"sv);
    EXPECT_EQ(field.GetID(1), 1);
    EXPECT_THROW(field.GetID(2), std::out_of_range);

    TExtraField other;
    other.Put(3, AsBytes("c"));
    for (const std::uint16_t id : {2, 3, 4}) field.CloneFrom(other, id);
    EXPECT_EQ(AsChars(field.Buffer()), "\1\0\0\0\3\0\1\0c"sv);
    EXPECT_EQ(AsChars(field.GetStream(3)->Bytes()), "c");
    EXPECT_EQ(field.Changes, 6) << "deleting what is not there changes nothing";
}

TEST(ExtraField, BrokenEndsDoNoHarm) {
    TExtraField field;
    TMemoryStream overlong(AsBytes("\1\0\12\0sixsix"sv));
    field.LoadFromStream(overlong, 10);
    EXPECT_EQ(AsChars(field.Buffer()), "\1\0\6\0sixsix"sv);
    EXPECT_THROW(field.LoadFromStream(overlong, 1), EReadError);

    field.SetBuffer(AsBytes("\1\0\0"sv));
    EXPECT_EQ(field.Count(), 0);
    field.Put(2, AsBytes("b"));
    EXPECT_EQ(AsChars(field.Buffer()), "\2\0\1\0b"sv);
}

}  // namespace
}  // namespace zep
