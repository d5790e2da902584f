// The settings of Inflate and Deflate. Both change nothing in them but the two sizes that they report.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/deflate/deflate_errors.h"
#include "platform/flag_set.h"
#include "platform/text.h"

namespace zep {

// May throw EAbortProgress.
using TProgressStep = std::function<void(int percentDone)>;

enum class TDeflateOption {
    // With one block type Deflate writes only that; with two or three, the smallest of all three for each block.
    OptionStored = 0,
    OptionStatic = 1,
    OptionDynamic = 2,
    OptionLazyMatching = 3,
    OptionDeflate64 = 4,    // the 64 KB variant, zip method 9
    OptionAdler32 = 5,      // in place of CRC-32
    OptionNoChecksum = 29,  // for a caller that sums the bytes itself; the result is then 0
    OptionTestOnly = 30,    // Inflate counts and sums its output, but writes nothing
};
using TDeflateOptions = TFlagSet<TDeflateOption>;

class TDeflateHelper {
public:
    static constexpr int kNoLimit = -1;              // for the three lengths
    static constexpr std::int64_t kSourceSize = -1;  // for StreamSize

    // Takes over everything but the two results.
    void Assign(const TDeflateHelper& helper);

    // A match this long ends the search.
    int AmpleLength() const { return FAmpleLength; }
    void SetAmpleLength(int length) { SetLength(FAmpleLength, length); }

    // The most candidates that one search looks at.
    int ChainLength() const { return FChainLength; }
    void SetChainLength(int length) { SetLength(FChainLength, length); }

    // A match this long is taken without trying the next position.
    int MaxLazyLength() const { return FMaxLazy; }
    void SetMaxLazyLength(int length) { SetLength(FMaxLazy, length); }

    TDeflateOptions Options() const { return FOptions; }
    void SetOptions(TDeflateOptions options);
    void IncludeOption(TDeflateOption option);

    // How far back a match may reach: whole kilobytes, and above 32 only if OptionDeflate64 is already set.
    int WindowSize() const { return FWindowSize; }
    void SetWindowSize(int size);

    // The preset applied last, or '?' after any other change: '0' stores, 's' is super fast, 'f' fast, 'n' normal,
    // 'x' maximum, and '2' has the default lengths. Applying the current letter does nothing, and a new helper
    // says 'n' although it has the default lengths; so apply '0' first.
    char PKZipOption() const { return FZipOption; }
    void SetPKZipOption(char letter);

    Text LogFile;
    TProgressStep OnProgressStep;
    std::int64_t PartialSize = 0;  // above 0, Inflate stops once it has this many bytes, or 64 KB (96 KB for method 9)
    std::int64_t StreamSize = 0;   // what 100 percent stands for

    // Results of the last call that returned.
    std::int64_t CompressedSize = 0;
    std::int64_t NormalSize = 0;

private:
    void SetLength(int& field, int length);

    int FAmpleLength = 8;
    int FChainLength = 32;
    int FMaxLazy = 16;
    TDeflateOptions FOptions{TDeflateOption::OptionStored, TDeflateOption::OptionStatic, TDeflateOption::OptionDynamic,
                             TDeflateOption::OptionLazyMatching};
    int FWindowSize = 32 << 10;
    char FZipOption = 'n';
};

}  // namespace zep
