#include "engine/zip/span_streams.h"

#include "engine/base/engine_errors.h"
#include "platform/errors.h"
#include "platform/memory_stream.h"
#include "tests/support/faults.h"
#include "tests/support/sandbox.h"

namespace zep {
namespace {

using SpanStreams = TSandboxTest;

TEST_F(SpanStreams, ImagesAreNamedAfterTheArchive) {
    const std::tuple<TextView, int, TextView> cases[] = {
        {u"backup.zip", 1, u"backup.z01"}, {u"a.b.JAR", 100, u"a.b.J100"}, {u"backup", 12, u"backup.12"}};
    for (const auto& [archive, number, image] : cases)
        EXPECT_EQ(TSpanWriteStream(archive, 1).GetImageName(number), image);
}

TEST_F(SpanStreams, DataStraddlesImagesButBlocksDoNot) {
    TSpanWriteStream images(u"x.zip", 4);
    images.WriteBuffer(AsBytes("012345"));
    EXPECT_TRUE(images.WriteUnspanned(AsBytes("ab"), true));
    EXPECT_TRUE(images.WriteUnspanned(AsBytes("c")));
    EXPECT_TRUE(images.WriteUnspanned(AsBytes("too large")));
    images.WriteBuffer(AsBytes("de"));
    EXPECT_FALSE(images.WriteUnspanned(AsBytes("fgh"), true));
    images.WriteBuffer(AsBytes("i"));
    EXPECT_EQ(std::pair(images.CurrentImage(), images.Position()), std::pair(5U, 1L));
    EXPECT_THAT(TreeOf("."), testing::Each(testing::Key(testing::EndsWith(".tmp"))));

    images.Commit();
    EXPECT_EQ(TreeOf("."), (TTree{{"x.z01", "0123"},
                                  {"x.z02", "45ab"},
                                  {"x.z03", "c"},
                                  {"x.z04", "too large"},
                                  {"x.z05", "de"},
                                  {"x.zip", "i"}}));
}

TEST_F(SpanStreams, ReadingRunsOnToTheEndOfTheLastImage) {
    PutTree(".", {{"x.z01", "0123"}, {"x.z02", ""}, {"x.z03", "45"}, {"x.zip", "678"}});
    TSpanReadStream images(u"x.zip", 3, std::make_unique<TFileStream>(u"x.zip", TFileMode::Read));
    images.SeekImage(0, 1);
    TBytes read(20);
    read.resize(images.Read(read));
    EXPECT_EQ(AsChars(read), "12345678");
    EXPECT_EQ(images.Position(), 3);
    EXPECT_THAT([&] { images.SetPosition(0); }, FailsWith<EEngineException>("TSpanReadStream.Seek unsupported"));
}

TEST_F(SpanStreams, TheHandlerMaySendAnImageElsewhereOrAbort) {
    std::filesystem::create_directory("far");
    TSpanWriteStream images(u"x.zip", 2);
    images.SetOnRequestImage([](TEventSender&, int, Text& name, bool&) { name = u"far/" + name; });
    images.WriteBuffer(AsBytes("abc"));
    images.Commit();

    {
        TSpanWriteStream aborted(u"x.zip", 2);
        aborted.SetOnRequestImage([](TEventSender&, int number, Text&, bool& abort) { abort = number == 2; });
        EXPECT_THROW(aborted.WriteBuffer(AsBytes("12345")), EUserAbort);
    }
    EXPECT_EQ(TreeOf("."), (TTree{{"far/x.z01", "ab"}, {"x.zip", "c"}}));
}

TEST_F(SpanStreams, NoImageTakesTheNameOfAnother) {
    TSpanWriteStream namedLikeAnImage(u"x.z02", 2);
    EXPECT_THAT([&] { namedLikeAnImage.WriteBuffer(AsBytes("abcde")); }, FailsWith<EFCreateError>("x.z02"));

    TSpanWriteStream misguided(u"x.zip", 2);
    misguided.SetOnRequestImage([](TEventSender&, int, Text& name, bool&) { name = u"same"; });
    EXPECT_THAT([&] { misguided.WriteBuffer(AsBytes("abcde")); }, FailsWith<EFCreateError>("same"));
}

TEST_F(SpanStreams, AnOlderSetGivesWayWholeOrNotAtAll) {
    const TTree older = {{"x.z01", "old 1"}, {"x.z02", "old 2"}, {"x.zip", "old 3"}};
    const TTree newer = {{"x.z01", "ab"}, {"x.z02", "cd"}, {"x.z03", "ef"}, {"x.zip", "g"}};
    const auto prepare = [&] {
        for (const auto& [name, content] : TreeOf(".")) std::filesystem::remove(name);
        PutTree(".", older);
    };
    const auto write = [] {
        TSpanWriteStream images(u"x.zip", 2);
        images.WriteBuffer(AsBytes("abcdefg"));
        images.Commit();
    };
    FailEachOperationInTurn(prepare, write, [&](bool threw) {
        if (threw) {
            EXPECT_EQ(TreeOf("."), older);
        } else {
            EXPECT_THAT(TreeOf("."), testing::IsSupersetOf(newer));  // removing an old image may have failed
        }
    });
    EXPECT_EQ(TreeOf("."), newer);
}

}  // namespace
}  // namespace zep
