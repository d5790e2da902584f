#include "tests/support/streams.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/memory_stream.h"
#include "tests/support/sample_data.h"

namespace zep {

std::string ContentOf(TStream& stream) {
    TMemoryStream content;
    stream.SetPosition(0);
    content.CopyRestFrom(stream);
    return std::string(AsChars(content.Bytes()));
}

void ExpectToActLikeMemory(TStream& stream, unsigned reach) {
    const std::string noise = RandomData(2 * reach);
    TMemoryStream model;
    std::mt19937 random(reach);
    for (int step = 0; step < 2'000; ++step) {
        const unsigned action = random() % 8;
        const std::size_t amount = random() % reach >> random() % 12;  // of every magnitude
        const auto data = AsBytes(noise).subspan(random() % reach, amount);
        const std::int64_t place = std::max<std::int64_t>(model.Size() + reach / 100 - std::ssize(data), 0);
        const auto act = [&](TStream& target) {
            TBytes read(action == 0 ? amount : 0);
            if (action == 0) read.resize(target.Read(read));
            if (action == 1) target.SetSize(place);
            if (action == 2) target.SetPosition(place);
            if (action > 2 && amount > 0) target.WriteBuffer(data);
            return std::tuple(read, target.Position(), target.Size());
        };
        ASSERT_TRUE(act(stream) == act(model)) << "step " << step;
    }
    EXPECT_TRUE(ContentOf(stream) == ContentOf(model));
}

}  // namespace zep
