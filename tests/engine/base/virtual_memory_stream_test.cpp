#include "engine/base/virtual_memory_stream.h"

#include "engine/base/engine_errors.h"
#include "tests/support/faults.h"
#include "tests/support/sample_data.h"
#include "tests/support/sandbox.h"
#include "tests/support/streams.h"

namespace zep {
namespace {

using VirtualMemoryStream = TSandboxTest;

TEST_F(VirtualMemoryStream, ActsLikePlainMemoryHoweverFewPagesItHas) {
    for (const std::uint32_t limit : {0, 20'000, 8 << 20}) {
        TVirtualMemoryStream stream;
        stream.SetMaxMemToUse(limit);
        ExpectToActLikeMemory(stream, 30'000);
    }
}

TEST_F(VirtualMemoryStream, SwapsOnlyBeyondItsLimitAndLeavesNoFile) {
    for (const auto& [wanted, used] : {std::pair(u".", Work), std::pair(u"missing", Temp)}) {
        {
            TVirtualMemoryStream stream(wanted);
            stream.WriteBuffer(TBytes(8 << 20));
            EXPECT_EQ(TreeOf(used).size(), 0);
            stream.WriteBuffer(TBytes(1));
            EXPECT_THAT(TreeOf(used), testing::ElementsAre(testing::Key(testing::StartsWith("VMS"))));
        }
        EXPECT_EQ(TreeOf(used).size(), 0);
    }
}

TEST_F(VirtualMemoryStream, LimitIsInWholePagesAndKeepsTheContentWhenLowered) {
    const std::string content = RandomData(50'000);
    TVirtualMemoryStream stream;
    stream.WriteBuffer(AsBytes(content));
    for (const auto& [wanted, given] : {std::pair(5'000U, 8'192U), {0U, 4'096U}, {0xFFFFFFFF, 8U << 20}}) {
        stream.SetMaxMemToUse(wanted);
        EXPECT_EQ(stream.MaxMemToUse(), given);
        EXPECT_EQ(ContentOf(stream), content);
    }
}

TEST_F(VirtualMemoryStream, AFailingSwapFileLosesNothing) {
    const std::string content = RandomData(4'096);
    TVirtualMemoryStream stream;
    stream.SetMaxMemToUse(0);
    stream.WriteBuffer(AsBytes(content));
    const auto failing = [&](TFileOperation operation) {
        const TFaultScope fault(operation);
        stream.WriteBuffer(AsBytes("x"));
    };
    EXPECT_THROW(failing(TFileOperation::Create), EVMSErrorOpenSwap);
    EXPECT_THROW(failing(TFileOperation::Open), EVMSErrorOpenSwap);
    EXPECT_EQ(TreeOf(Temp).size(), 0);
    EXPECT_THROW(failing(TFileOperation::Write), EVMSWriteFail);
    EXPECT_EQ(stream.Position(), 4'096);

    stream.WriteBuffer(AsBytes("y"));
    stream.SetPosition(0);
    EXPECT_THROW(failing(TFileOperation::Read), EVMSReadFail);
    EXPECT_THROW(stream.Seek(0, static_cast<TSeekOrigin>(3)), EVMSInvalidOrigin);
    EXPECT_EQ(ContentOf(stream), content + "y");
}

}  // namespace
}  // namespace zep
