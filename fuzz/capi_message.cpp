// What is accepted from the ISDN driver is a message that it really sent.
#include "fuzz/fuzzer.h"
#include "library/telephony/received_messages.h"

namespace zep {

void FuzzOne(std::span<const std::byte> input) {
    if (const auto message = CreateCapiMessage(input)) {
        Require(AsChars(input).starts_with(AsChars(message->Serialize())), "the message has other bytes than came in");
    }
}

}  // namespace zep
