#include "library/start_and_wait.h"

#include "platform/message_loop.h"
#include "platform/process.h"

namespace zep {
namespace {

constexpr std::size_t kMostParameterCharacters = 200;

constexpr bool BeginsSurrogatePair(char16_t unit) { return (unit & 0xFC00) == 0xD800; }

TextView FirstCharacters(TextView text, std::size_t count) {
    std::size_t length = 0;
    for (; count > 0 && length < text.size(); --count) length += BeginsSurrogatePair(text[length]) ? 2 : 1;
    return text.substr(0, length);
}

}  // namespace

int StartAndWait(TextView command) {
    const std::size_t bar = command.find(u'|');
    const TextView parameters = bar == TextView::npos ? TextView() : command.substr(bar + 1);
    const int exitCode =
        RunAndWait(command.substr(0, bar), SplitParameters(FirstCharacters(parameters, kMostParameterCharacters)));
    RunPendingMessages();
    return exitCode;
}

}  // namespace zep
