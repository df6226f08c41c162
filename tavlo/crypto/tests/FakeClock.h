#pragma once

// Holds the random generator's clock for the length of a test: every reading is the next
// millisecond, so draws differ from call to call and repeat from run to run.

#include "Unit_new_int.h"

#include <cstdint>
#include <memory>

namespace tavlo {

class FakeClock {
public:
    explicit FakeClock(std::uint32_t start) : next_(std::make_shared<std::uint32_t>(start)) {
        SetRandomClock([next = next_] { return (*next)++; });
    }
    ~FakeClock() { SetRandomClock({}); }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    void Restart(std::uint32_t start) { *next_ = start; }

private:
    std::shared_ptr<std::uint32_t> next_;
};

} // namespace tavlo
