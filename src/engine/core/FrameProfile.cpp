// The thread CPU clock is read through clock_gettime; where a platform lacks it the steady clock stands in,
// which counts waiting too. State is per thread, so worker threads that open a scope change nothing of
// the main thread's frame. A frame's spans are merged by name, so a system that runs twice or a load that
// repeats shows once with its sum.
#include "engine/core/FrameProfile.h"

#include <time.h>

#include <algorithm>
#include <chrono>

namespace sixages {
namespace {

struct Collector {
    bool enabled = false;
    double frameStart = 0.0;
    std::vector<ProfileSpan> spans;
};

Collector& This() {
    thread_local Collector collector;
    return collector;
}

}  // namespace

double ThreadCpuMilliseconds() {
    timespec now{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) == 0) {
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void FrameProfile::SetEnabled(bool enabled) {
    This() = Collector{enabled, enabled ? ThreadCpuMilliseconds() : 0.0, {}};
}

bool FrameProfile::Enabled() {
    return This().enabled;
}

void FrameProfile::BeginFrame() {
    Collector& c = This();
    if (!c.enabled)
        return;
    c.spans.clear();
    c.frameStart = ThreadCpuMilliseconds();
}

FrameRecord FrameProfile::EndFrame() {
    Collector& c = This();
    if (!c.enabled)
        return {};
    FrameRecord record{ThreadCpuMilliseconds() - c.frameStart, std::move(c.spans)};
    c.spans.clear();
    std::erase_if(record.spans, [](const ProfileSpan& s) { return s.ms < kMinSpanMs; });
    std::stable_sort(record.spans.begin(), record.spans.end(),
                     [](const ProfileSpan& a, const ProfileSpan& b) { return a.ms > b.ms; });
    return record;
}

void FrameProfile::AddSpan(const std::string& name, double ms) {
    Collector& c = This();
    if (!c.enabled)
        return;
    const auto found =
        std::find_if(c.spans.begin(), c.spans.end(), [&](const ProfileSpan& s) { return s.name == name; });
    if (found != c.spans.end()) {
        found->ms += ms;
    } else {
        c.spans.push_back({name, ms});
    }
}

ProfileScope::ProfileScope(const char* name) {
    if (FrameProfile::Enabled()) {
        name_ = name;
        start_ = ThreadCpuMilliseconds();
    }
}

ProfileScope::ProfileScope(std::string name) {
    if (FrameProfile::Enabled()) {
        name_ = std::move(name);
        start_ = ThreadCpuMilliseconds();
    }
}

ProfileScope::~ProfileScope() {
    if (start_ >= 0.0) {
        FrameProfile::AddSpan(name_, ThreadCpuMilliseconds() - start_);
    }
}

}  // namespace sixages
