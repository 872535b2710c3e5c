#pragma once
/// DateTimeService: the current date and time from the system clock, with the offset of the clock read.

#include <chrono>

namespace sixages::game {

/// A moment and the offset from UTC of the clock that shows it.
struct DateTimeOffset {
    /// The moment. [Units: system clock ticks since 1970-01-01 00:00 UTC]
    std::chrono::system_clock::time_point Utc;
    /// Local time minus UTC; zero for a UTC reading. [Units: min]
    std::chrono::minutes Offset{0};

    /// Same moment and offset.
    friend bool operator==(const DateTimeOffset&, const DateTimeOffset&) = default;
};

/// Where services read the time, so that tests can set it.
class IDateTimeService {
public:
    virtual ~IDateTimeService() = default;
    /// Now, with offset zero.
    virtual DateTimeOffset UtcNow() const = 0;
    /// Now, with the machine's local offset.
    virtual DateTimeOffset Now() const = 0;
};

/// The system clock.
class DateTimeService final : public IDateTimeService {
public:
    DateTimeOffset UtcNow() const override;
    DateTimeOffset Now() const override;
};

}  // namespace sixages::game
