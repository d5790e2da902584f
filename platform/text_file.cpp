#include "platform/text_file.h"

#include "platform/code_page.h"
#include "platform/errors.h"
#include "platform/file_status.h"
#include "platform/files.h"

namespace zep {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16Mark = "\xFF\xFE";

}  // namespace

TTextFile::TTextFile(std::string_view bytes) : FHasByteOrderMark(bytes.starts_with(kByteOrderMark)) {
    FIsUtf16 = bytes.starts_with(kUtf16Mark);
    if (FHasByteOrderMark) bytes.remove_prefix(kByteOrderMark.size());
    Text text = FromUtf8(bytes);
    FIsAnsi = !IsUnicode(text);
    if (FIsAnsi) text = DecodeCodePage(bytes, AnsiCodePage());
    if (Contains(text, u"\r\n")) FLineEnd = u"\r\n";

    Lines = Split(text, u'\n');
    if (Lines.back().empty()) Lines.pop_back();
    for (Text& line : Lines) {
        if (line.ends_with(u'\r')) line.pop_back();
    }
}

TTextFile TTextFile::Load(TextView path) { return FileExists(path) ? TTextFile(ReadWholeFile(path)) : TTextFile(); }

std::string TTextFile::Bytes() const {
    if (FIsUtf16) throw EConvertError("Eine Datei in UTF-16 kann nicht geändert werden");
    std::string bytes(FHasByteOrderMark ? kByteOrderMark : "");
    for (const Text& line : Lines) {
        const TEncodedText encoded = EncodeCodePage(line + Text(FLineEnd), FIsAnsi ? AnsiCodePage() : kUtf8CodePage);
        if (!encoded.Complete)
            throw EConvertError("Der Zeichensatz der Datei kann dies nicht speichern: " + ToUtf8(line));
        bytes += encoded.Bytes;
    }
    return bytes;
}

void TTextFile::Save(TextView path) const { WriteWholeFile(path, Bytes()); }

}  // namespace zep
