// Hand-built data of the methods that no packaged program writes.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace zep {

// Least significant bit first.
class TBitString {
public:
    TBitString& Put(unsigned value, int count) {
        for (int bit = 0; bit < count; ++bit, ++FCount) {
            if (FCount % 8 == 0) Bytes += '\0';
            Bytes.back() = static_cast<char>(Bytes.back() | (((value >> bit) & 1) << (FCount % 8)));
        }
        return *this;
    }

    TBitString& PutEach(std::initializer_list<unsigned> values, int count) {
        for (const unsigned value : values) Put(value, count);
        return *this;
    }

    // Reduce: no byte has followers, so all that comes next is plain bytes.
    TBitString& EmptyFollowerSets(int sets = 256) {
        for (; sets > 0; --sets) Put(0, 6);
        return *this;
    }

    // Implode: a tree whose 2^bits symbols all have that length.
    TBitString& FlatTree(int bits) {
        const int runs = (1 << bits) / 16;
        Put(runs - 1, 8);
        for (int run = 0; run < runs; ++run) Put(0xF0 | (bits - 1), 8);
        return *this;
    }

    // In such a tree the code is the symbol's complement, high bit first.
    TBitString& FlatCode(unsigned symbol, int bits) {
        while (--bits >= 0) Put(~symbol >> bits, 1);
        return *this;
    }

    std::string Bytes;

private:
    int FCount = 0;
};

// Plain literals in each method.

inline std::string ShrunkLiterals(std::string_view content) {
    TBitString bits;
    for (const unsigned char value : content) bits.Put(value, 9);
    return bits.Bytes;
}

inline std::string ReducedLiterals(std::string_view asciiContent) {
    return TBitString().EmptyFollowerSets().Bytes + std::string(asciiContent);
}

inline std::string ImplodedLiterals(std::string_view content) {
    TBitString bits = TBitString().FlatTree(6).FlatTree(6);
    for (const unsigned char value : content) bits.Put(1, 1).Put(value, 8);
    return bits.Bytes;
}

}  // namespace zep
