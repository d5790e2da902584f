#include "ui/guard.h"

#include <exception>

#include "ui/message_box.h"

namespace zep {

bool RunGuarded(const std::function<void()>& action) {
    Text message;
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        message = FromUtf8(error.what());
    }
    // Outside the handler, because the box runs other handlers, and those must not find this exception current.
    ShowError(message);
    return false;
}

}  // namespace zep
