#include "burner/disc/disc_result.h"

#include "platform/errors.h"

namespace zep {

void CheckResult(TDiscResult result) {
    if (Failed(result)) throw ESystemError(Format("Fehler 0x%08X beim Brennsystem", static_cast<unsigned>(result)));
}

}  // namespace zep
