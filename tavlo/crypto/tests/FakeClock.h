#pragma once

// Chooses the clock generator for the length of a test and holds its clock: every reading is the
// next millisecond, so draws differ from call to call and repeat from run to run.

#include "Unit_new_int.h"

#include <cstdint>
#include <memory>

namespace tavlo {

// The clock generator for the length of a test; the system's source again afterwards.
class ClockSourceChosen {
public:
    ClockSourceChosen() { SetRandomSource(RandomSource::Clock); }
    ~ClockSourceChosen() {
        SetRandomClock({});
        SetRandomSource(RandomSource::System);
    }
    ClockSourceChosen(const ClockSourceChosen&) = delete;
    ClockSourceChosen& operator=(const ClockSourceChosen&) = delete;
};

class FakeClock {
public:
    explicit FakeClock(std::uint32_t start) : next_(std::make_shared<std::uint32_t>(start)) {
        SetRandomClock([next = next_] { return (*next)++; });
    }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    void Restart(std::uint32_t start) { *next_ = start; }

private:
    ClockSourceChosen source_;
    std::shared_ptr<std::uint32_t> next_;
};

} // namespace tavlo
