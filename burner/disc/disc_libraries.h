// libburn and libisofs, and owners for what they hand out.
#pragma once

#include <libburn/libburn.h>

#include <cstdint>
#include <memory>

// In C++, libburn declares its burn_source inside a namespace and libisofs the same one outside. The second gets
// another name here, or every use of the first would be ambiguous.
#define burn_source iso_burn_source
#include <libisofs/libisofs.h>
#undef burn_source

namespace zep {

using namespace burn;

constexpr std::int64_t kBlockSize = 2048;

template <auto Free>
struct TFreeWith {
    void operator()(auto* object) const { Free(object); }
};

template <class TObject, auto Free>
using TOwned = std::unique_ptr<TObject, TFreeWith<Free>>;

using TDriveList = TOwned<burn_drive_info, burn_drive_info_free>;
using TBurnDisc = TOwned<burn_disc, burn_disc_free>;
using TBurnSource = TOwned<burn_source, burn_source_free>;

}  // namespace zep
