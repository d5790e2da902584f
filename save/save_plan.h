// What to save and where, as the command line and the host's ini file decide it.
//
//   XDZ3000 FOLDER [INI]   dorvalis2000's data, into FOLDER
//   XDZ [FOLDER]           the same with its standard ini file, into FOLDER or its backup folder
//   XPZ or XP              pallnor2000's database, into its backup folder
//   OP FILE ARCHIVE        one file or mask
#pragma once

#include <vector>

#include "platform/clock.h"
#include "platform/text.h"

namespace zep {

struct TSavePlan {
    std::vector<Text> Lines;  // one file or mask each
    Text Archive = u"a:\\";
    Text DialogFolder;  // where "speichern unter" starts
};

// An unknown key gives an empty plan.
TSavePlan PlanSave(const Text& key, const Text& p2, const Text& p3, const TCivilTime& now);

// Such as 2016_03_21Um14_05_09.
Text DateStamp(const TCivilTime& time);

}  // namespace zep
