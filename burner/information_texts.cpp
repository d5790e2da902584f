#include "burner/information_texts.h"

#include <string>
#include <utility>

namespace zep {
namespace {

template <class TKey>
using TWording = std::pair<TKey, TextView>;

constexpr TWording<TRecorderType> kRecorderTypes[] = {
    {TRecorderType::CDR, u"Recordertyp : CDR"},
    {TRecorderType::CDRW, u"Recordertyp : CDRW"},
};

constexpr TWording<TRecorderState> kRecorderStates[] = {
    {TRecorderState::Idle, u"Status : Idle"},
    {TRecorderState::Opened, u"Status : geöffnet"},
    {TRecorderState::Burning, u"Status : Brennvorgang"},
};

constexpr TWording<TMediaType> kMediaTypes[] = {
    {TMediaType::CDDAOrCDROM, u"CDDA-CDROM"},
    {TMediaType::CDROMXA, u"CD-ROM XA"},
    {TMediaType::CDI, u"CD-I"},
    {TMediaType::CDExtra, u"CD-EXTRA"},
    {TMediaType::Other, u"unbekanntes Format"},
    {TMediaType::Special, u"spezielles Format"},
};

constexpr TWording<TMediaFlag> kMediaFlags[] = {
    {TMediaFlag::Blank, u"CD ist leer"},
    {TMediaFlag::Rewritable, u"CD ist wiederbeschreibbar"},
    {TMediaFlag::Writable, u"CD ist beschreibbar"},
    {TMediaFlag::Unusable, u"CD ist unbrauchbar"},
};

void AddWording(std::vector<Text>& lines, auto value, const auto& table) {
    for (const auto& [key, wording] : table) {
        if (key == value) lines.emplace_back(wording);
    }
}

Text Labelled(TextView label, std::int64_t number) { return Text(label) + FromUtf8(std::to_string(number)); }

// Gives the medium's flags.
TMediaFlags AddMediaType(std::vector<Text>& lines, IDiscRecorder& recorder) {
    TMediaType type{};
    TMediaFlags flags;
    if (Failed(recorder.QueryMediaType(type, flags))) return {};
    AddWording(lines, type, kMediaTypes);
    return flags;
}

}  // namespace

std::vector<Text> DescribeRecorder(IDiscRecorder& recorder) {
    std::vector<Text> lines;
    if (TRecorderType type{}; Succeeded(recorder.GetRecorderType(type))) AddWording(lines, type, kRecorderTypes);
    if (TRecorderState state{}; Succeeded(recorder.GetRecorderState(state))) AddWording(lines, state, kRecorderStates);
    AddMediaType(lines, recorder);
    return lines;
}

std::vector<Text> DescribeProperties(IDiscRecorder& recorder) {
    TRecorderProperties properties;
    CheckResult(recorder.GetRecorderProperties(properties));
    if (!properties.WriteSpeed) return {};
    return {Labelled(u"Schreibgeschwindigkeit : ", *properties.WriteSpeed)};
}

std::vector<Text> DescribeDisc(IDiscRecorder& recorder) {
    std::vector<Text> lines;
    const TMediaFlags flags = AddMediaType(lines, recorder);
    for (const auto& [flag, wording] : kMediaFlags) {
        if (flags.Has(flag)) lines.emplace_back(wording);
    }
    if (TMediaInfo info; Succeeded(recorder.QueryMediaInfo(info))) {
        lines.push_back(Labelled(u"Anzahl Sessions :", info.Sessions));
        lines.push_back(Labelled(u"Letzter Track :", info.LastTrack));
        lines.push_back(Labelled(u"Startadresse :", info.StartAddress));
    }
    return lines;
}

}  // namespace zep
