#include "tests/engine/deflate/codec_samples.h"

#define ZLIB_CONST
#include <zlib.h>

#include <bit>
#include <random>

#include "engine/deflate/deflate.h"
#include "engine/deflate/inflate.h"
#include "tests/support/sample_data.h"

namespace zep {
namespace {

constexpr int kRawDeflate = -MAX_WBITS;

const Bytef* ZlibBytes(std::string_view data) { return reinterpret_cast<const Bytef*>(data.data()); }

std::string RunZlib(z_stream& stream, std::string_view input, int (*step)(z_streamp, int), int (*end)(z_streamp)) {
    stream.next_in = ZlibBytes(input);
    stream.avail_in = input.size();
    std::string output;
    int status = Z_OK;
    do {
        output.resize(2 * output.size() + 1024);
        stream.next_out = reinterpret_cast<Bytef*>(&output[stream.total_out]);
        stream.avail_out = output.size() - stream.total_out;
        status = step(&stream, Z_FINISH);
    } while (status != Z_STREAM_END && stream.avail_out == 0);
    output.resize(stream.total_out);
    end(&stream);
    if (status != Z_STREAM_END || stream.avail_in > 0) throw std::runtime_error("zlib refuses the data");
    return output;
}

// Every other byte is from a few values, each half as frequent as the one before; that takes the longest codes.
std::string SkewedData(std::size_t size) {
    std::mt19937 random;
    std::string data = RandomData(size, 5);
    for (std::size_t index = 0; index < size; ++index) {
        data[index] = static_cast<char>(index % 2 == 0 ? data[index] | 0x80 : std::countr_zero(random()));
    }
    return data;
}

}  // namespace

const std::string& MixedData() {
    static const std::string data = [] {
        std::string mixed = SampleText(200'000) + RandomData(150'000) + std::string(300'000, '\0') + SkewedData(80'000);
        for (unsigned period = 1; period <= 40; ++period) {
            for (int copy = 0; copy < 30; ++copy) mixed += RandomData(period, period);
        }
        for (const unsigned distance : {32'768, 32'769, 65'536}) {
            mixed += RandomData(distance, distance) + RandomData(9'000, distance);
        }
        return mixed + SampleText(100'000, 2);
    }();
    return data;
}

TDeflateHelper WithPreset(char letter) {
    TDeflateHelper settings;
    settings.SetPKZipOption('0');
    settings.SetPKZipOption(letter);
    return settings;
}

TDeflateHelper WithOptions(TDeflateOptions options) {
    TDeflateHelper settings;
    settings.SetOptions(options);
    return settings;
}

TDeflateHelper WithDeflate64() {
    TDeflateHelper settings;
    settings.IncludeOption(TDeflateOption::OptionDeflate64);
    settings.SetWindowSize(65536);
    return settings;
}

std::string Deflated(std::string_view plain, TDeflateHelper settings) {
    TMemoryStream source(AsBytes(plain));
    TMemoryStream dest;
    Deflate(source, dest, &settings);
    return ContentOf(dest);
}

std::string Inflated(std::string_view packed, TDeflateHelper settings) {
    TMemoryStream source(AsBytes(packed));
    TMemoryStream dest;
    Inflate(source, dest, &settings);
    return ContentOf(dest);
}

std::string DeflatedByZlib(std::string_view plain, int level, int strategy) {
    z_stream stream{};
    deflateInit2(&stream, level, Z_DEFLATED, kRawDeflate, MAX_MEM_LEVEL, strategy);
    return RunZlib(stream, plain, deflate, deflateEnd);
}

std::string InflatedByZlib(std::string_view packed) {
    z_stream stream{};
    inflateInit2(&stream, kRawDeflate);
    return RunZlib(stream, packed, inflate, inflateEnd);
}

std::uint32_t CRCByZlib(std::string_view data) { return crc32_z(0, ZlibBytes(data), data.size()); }

std::uint32_t AdlerByZlib(std::string_view data) { return adler32_z(1, ZlibBytes(data), data.size()); }

}  // namespace zep
