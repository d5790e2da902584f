#include "archive_ui/meter_bar.h"

#include <utility>

#include "ui/application.h"

namespace zep {

TMeterBar::TMeterBar() {
    setValue(0);
    setTextVisible(false);
    setFixedHeight(12);
}

void TMeterBar::DoProgress(std::uint8_t progress) {
    MoveTo(progress);
    ProcessMessages();
}

// Qt repaints a bar the moment it is set, which takes longer than a small file does. So the bar catches up with
// the latest value whenever messages are processed.
void TMeterBar::MoveTo(int percent) {
    FPercent = percent;
    if (std::exchange(FMoveIsPosted, true)) return;
    const auto catchUp = [this] {
        FMoveIsPosted = false;
        setValue(FPercent);
    };
    QMetaObject::invokeMethod(this, catchUp, Qt::QueuedConnection);
}

}  // namespace zep
