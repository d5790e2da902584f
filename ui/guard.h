// No exception may pass through Qt. Every handler that Qt calls runs behind this guard, which shows the
// exception in a message box and lets the program go on.
#pragma once

#include <QAbstractButton>

#include <functional>
#include <utility>

namespace zep {

// False when the action threw.
bool RunGuarded(const std::function<void()>& action);

// Connects a signal to a guarded handler, which takes no arguments, for as long as the sender lives.
template <class TSender, class TSignal>
void OnSignal(TSender* sender, TSignal signal, std::function<void()> handler) {
    QObject::connect(sender, signal, sender, [handler = std::move(handler)] { RunGuarded(handler); });
}

inline void OnClick(QAbstractButton* button, std::function<void()> handler) {
    OnSignal(button, &QAbstractButton::clicked, std::move(handler));
}

}  // namespace zep
