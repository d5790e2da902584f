#include "engine/base/engine_errors.h"

#include <gtest/gtest.h>

#include "platform/errors.h"

namespace zep {
namespace {

using enum TErrorClass;

std::pair<TErrorClass, int> ClassOf(const std::exception& error) {
    std::pair result(ecCabError, -1);
    ExceptionToErrorClass(error, result.first, result.second);
    return result;
}

TEST(EngineErrors, MessagesComeFromTheTable) {
    EXPECT_STREQ(EZipBadCRC().what(), "Failed CRC Check");
    EXPECT_STREQ(EVMSReadFail(512, u"100%s.tmp").what(), "VMS: Failed to read 512 bytes from swap file 100%s.tmp");

    const std::runtime_error inner("why");
    const EBadStream outer = EBadStream::CreateInner(inner);
    EXPECT_STREQ(outer.what(), "Invalid Stream\r\nwhy");
    EXPECT_EQ(outer.InnerException(), &inner);

    std::string preset = "preset";
    for (const int unknown : {-1, 0, 30}) ErrorMessageForCode(unknown, preset);
    EXPECT_EQ(preset, "preset");
}

TEST(EngineErrors, EveryExceptionHasAClassAndACode) {
    EXPECT_EQ(ClassOf(EZipInvalidPassword()), std::pair(ecEngine, 4));
    EXPECT_EQ(ClassOf(EVMSSeekFail(u"")), std::pair(ecEngine, 103));
    EXPECT_EQ(ClassOf(EEngineException("own words")), std::pair(ecEngine, 0));
    EXPECT_EQ(ClassOf(EInOutError("", 13)), std::pair(ecInOutError, 13));
    EXPECT_EQ(ClassOf(EWriteError("", 28)), std::pair(ecFilerError, 0));
    EXPECT_EQ(ClassOf(EFOpenError("", 2)), std::pair(ecFileOpenError, 0));
    EXPECT_EQ(ClassOf(EFCreateError("", 2)), std::pair(ecFileCreateError, 0));
    EXPECT_EQ(ClassOf(std::bad_alloc()), std::pair(ecOther, 0));
}

}  // namespace
}  // namespace zep
