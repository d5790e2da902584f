#include "library/telephony/receive_thread.h"

#include <atomic>
#include <thread>
#include <utility>

#include "platform/bytes.h"
#include "platform/mailbox.h"
#include "platform/scope_exit.h"

namespace zep {
namespace {

// A round without a message takes at least this long, or a driver that fails at once would make the thread spin.
constexpr std::chrono::milliseconds kShortestEmptyRound{50};

}  // namespace

struct TCapiCallBack::TWork {
    TWork(std::shared_ptr<const TCapiDriver> driver, std::uint32_t applId, THandler handler,
          std::function<void()> onReset)
        : Driver(std::move(driver)), ApplID(applId), Handler(std::move(handler)), OnReset(std::move(onReset)) {}

    void Execute() {
        while (!Terminated) {
            const auto start = std::chrono::steady_clock::now();
            const bool received = Driver->WaitForSignal(ApplID) == 0 && HandOverAllWaiting();
            if (!received && !Terminated) std::this_thread::sleep_until(start + kShortestEmptyRound);
        }
    }

    // Goes on until the driver has no more, and keeps the loop from turning away before then.
    bool HandOverAllWaiting() {
        Mailbox->SetMoreMayFollow(true);
        const TScopeExit done([&] { Mailbox->SetMoreMayFollow(false); });
        bool received = false;
        for (std::byte* message = nullptr; !Terminated && Driver->GetMessage(ApplID, &message) == 0 && message;) {
            received = true;
            // The driver tells the size of its message only through the length that leads it.
            Mailbox->Send([&] { Handler({message, LoadLittleEndian<std::uint16_t>(message)}); });
            if (std::exchange(ResetPending, false)) Mailbox->Post(OnReset);
        }
        return received;
    }

    const std::shared_ptr<const TCapiDriver> Driver;
    const std::uint32_t ApplID;
    const THandler Handler;
    const std::function<void()> OnReset;
    const std::shared_ptr<TMailbox> Mailbox = TMailbox::Create();
    std::atomic<bool> Terminated = false;
    bool ResetPending = false;  // the hand-over orders the two threads' accesses
};

TCapiCallBack::TCapiCallBack(std::shared_ptr<const TCapiDriver> driver, std::uint32_t applId, THandler handler,
                             std::function<void()> onReset)
    : FWork(std::make_shared<TWork>(std::move(driver), applId, std::move(handler), std::move(onReset))),
      FThread([work = FWork] { work->Execute(); }) {}

void TCapiCallBack::SetResetPending() { FWork->ResetPending = true; }

void TCapiCallBack::Terminate() {
    FWork->Terminated = true;
    FWork->Mailbox->Close();
}

}  // namespace zep
