// Elapsed time is the sum of whole frames' scaled DeltaTime after the frame that subscribed, kept in
// double. A frame time in float is rarely exact (0.7f is a little below 0.7), so ten such frames could
// fall short of 7 s by a few hundred nanoseconds and fire a frame late; a due time is therefore reached
// within a tolerance far below any frame time.
#include "engine/rx/FrameStreams.h"

#include <stdexcept>
#include <string>

#include "engine/core/Time.h"

namespace sixages::rx {
namespace {

constexpr double kTolerance = 1e-5;  // seconds

// Scaled time since it was made, counting each later frame once however often it is asked.
class FrameClock {
public:
    void Advance() {
        if (Time::FrameCount() > lastFrame_) {
            lastFrame_ = Time::FrameCount();
            elapsed_ += Time::DeltaTime();
        }
    }

    bool Reached(double seconds) const { return elapsed_ + kTolerance >= seconds; }
    void Consume(double seconds) { elapsed_ -= seconds; }

private:
    int lastFrame_ = Time::FrameCount();
    double elapsed_ = 0.0;
};

template <class N>
void RequireNotNegative(N value, const char* what) {
    // Written so that NaN fails too.
    if (!(value >= N{0})) {
        throw std::invalid_argument(std::string(what) + " must not be negative");
    }
}

}  // namespace

Observable<Unit> EveryUpdate(FrameScheduler& scheduler) {
    return Observable<Unit>::Create([scheduler = &scheduler](const Observer<Unit>& observer) {
        return scheduler->Schedule([observer] {
            observer.onNext(Unit{});
            return true;
        });
    });
}

Observable<Unit> NextFrame(FrameScheduler& scheduler) {
    return TimerFrames(1, scheduler).Select([](long) { return Unit{}; });
}

Observable<long> TimerFrames(int frames, FrameScheduler& scheduler) {
    RequireNotNegative(frames, "TimerFrames frames");
    return Observable<long>::Create([frames, scheduler = &scheduler](const Observer<long>& observer) {
        return scheduler->Schedule([observer, due = Time::FrameCount() + frames] {
            if (Time::FrameCount() < due) {
                return true;
            }
            observer.onNext(0);
            observer.onCompleted();
            return false;
        });
    });
}

Observable<long> Timer(float seconds, FrameScheduler& scheduler) {
    RequireNotNegative(seconds, "Timer seconds");
    return Interval(seconds, scheduler).First();
}

Observable<long> Interval(float seconds, FrameScheduler& scheduler) {
    RequireNotNegative(seconds, "Interval seconds");
    return Observable<long>::Create([seconds, scheduler = &scheduler](const Observer<long>& observer) {
        return scheduler->Schedule([observer, seconds, clock = FrameClock(), next = 0L]() mutable {
            clock.Advance();
            if (clock.Reached(seconds)) {
                clock.Consume(seconds);
                observer.onNext(next++);
            }
            return true;
        });
    });
}

}  // namespace sixages::rx
