// The skin list that the installation shares: a header line, then one skin to a line in fields 0 to 16.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/text.h"

namespace zep {

// Members are numbered as the fields of a line; those without a comment are for other programs.
// A colour is 0x00BBGGRR, or negative with the number of a system colour in its low byte.
struct TSkin {
    Text Name;
    Text Text2;
    std::int32_t Value3 = 0;
    std::int32_t Value4 = 0;  // the form, and the background of ordinary labels
    std::int32_t Value5 = 0;
    std::int32_t Value6 = 0;
    std::int32_t Value7 = 0;   // the text of titles and picture buttons
    std::int32_t Value8 = 0;   // the text of ordinary labels
    std::int32_t Value9 = 0;   // the background of list boxes and edits
    std::int32_t Value10 = 0;  // their text
    std::int32_t Value11 = 0;
    std::int32_t Value12 = 0;
    std::int32_t Value13 = 0;
    std::int32_t Value14 = 0;
    std::int32_t Value15 = 0;
    Text Picture;  // the base name of the header picture
};

Text GetCommonAppDataDir();
Text GetProgramFilesDir();

// A field ends at the delimiter, and also at a blank or control character unless it stands in double quotes.
void SplitDelimited(char16_t delimiter, TextView text, std::vector<Text>& list);

// Fills the skin from every line of that name in turn, so the last one holds. The first faulty line or field ends
// the reading, and what was set stays. True when a line gave all the colours in use: only then is the skin fit to
// be applied.
bool ParseSkinList(std::string_view bytes, TextView name, TSkin& skin);

// The same for the installation's list; one that cannot be read has no skins.
bool LoadSkin(TextView name, TSkin& skin);

// The file of the skin's header picture; empty when there is none.
Text FindHeaderPicture(const TSkin& skin);

}  // namespace zep
