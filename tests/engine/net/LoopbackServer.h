#pragma once
// A small HTTP server on 127.0.0.1 and a free port, for the network tests: no test contacts any other
// address. Routes answer with a fixed status and body, after an optional delay, or redirect.
#include <chrono>
#include <memory>
#include <string>

namespace sixages {

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // GET `path` answers `status` with `body`, after `delay`.
    void Answer(const std::string& path, int status, std::string body,
                std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    // GET `path` answers 302 to `location`.
    void Redirect(const std::string& path, std::string location);
    // "http://127.0.0.1:<port><path>".
    std::string Url(const std::string& path) const;
    int Port() const;
    // Requests received so far, on any path.
    int Hits() const;
    // A loopback port that was free a moment ago and has nothing listening on it: a connection to it is
    // refused.
    static int ClosedPort();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Drains the main-thread dispatcher every 5 ms until `done()` holds, for at most 10 s.
template <class Done>
bool DrainUntil(Done done);

}  // namespace sixages

#include <thread>

#include "engine/rx/MainThreadDispatcher.h"

template <class Done>
bool sixages::DrainUntil(Done done) {
    for (int i = 0; i < 2000 && !done(); ++i) {
        MainThreadDispatcher::Main().Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}
