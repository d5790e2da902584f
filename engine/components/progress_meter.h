// What a component shows its progress on.
#pragma once

#include <cstdint>
#include <memory>

namespace zep {

class IProgressMeter {
public:
    IProgressMeter() = default;
    IProgressMeter(const IProgressMeter&) = delete;
    IProgressMeter& operator=(const IProgressMeter&) = delete;
    virtual ~IProgressMeter() = default;

    virtual void DoProgress(std::uint8_t progress) = 0;  // 0 to 100
    virtual void Reset() = 0;

private:
    friend class TMeterLink;

    std::shared_ptr<IProgressMeter*> FLifeSign = std::make_shared<IProgressMeter*>(this);
};

// A component's hold on a meter that it does not own. It lets go when the meter is destroyed, so a window may take
// its parts down in any order. Without a meter, both operations do nothing.
class TMeterLink {
public:
    IProgressMeter* Get() const {
        const auto meter = FMeter.lock();
        return meter ? *meter : nullptr;
    }
    void Set(IProgressMeter* meter) { FMeter = meter ? meter->FLifeSign : nullptr; }

    void DoProgress(std::uint8_t progress) const {
        if (IProgressMeter* meter = Get()) meter->DoProgress(progress);
    }
    void Reset() const {
        if (IProgressMeter* meter = Get()) meter->Reset();
    }

private:
    std::weak_ptr<IProgressMeter*> FMeter;
};

}  // namespace zep
