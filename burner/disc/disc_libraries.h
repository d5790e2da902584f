// libburn and libisofs, and owners for what they hand out.
#pragma once

#include <libburn/libburn.h>

#include <cstdint>
#include <memory>

// libburn keeps to a namespace in C++, and libisofs expects its names outside.
using namespace burn;
using burn::burn_source;  // NOLINT(misc-unused-using-decls): the header below uses it

#include <libisofs/libisofs.h>

namespace zep {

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
