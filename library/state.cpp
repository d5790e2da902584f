#include "library/state.h"

#include "platform/user_locale.h"

namespace zep {
namespace {

[[gnu::constructor]] void Load() {
    UserLocale();  // the dialogs keep to the locale of this moment
    Library();
}

}  // namespace

TLibraryState& Library() {
    static TLibraryState state;
    return state;
}

}  // namespace zep
