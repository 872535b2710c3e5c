#include "LoopbackServer.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace sixages {

struct LoopbackServer::Impl {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    // Atomic because the server's threads raise it while a test reads it.
    std::atomic<int> hits{0};
};

LoopbackServer::LoopbackServer() : impl_(std::make_unique<Impl>()) {
    // httplib calls the logger once a response has been written, so a request still waiting out
    // its delay is not counted yet.
    impl_->server.set_logger([this](const httplib::Request&, const httplib::Response&) { ++impl_->hits; });
    impl_->port = impl_->server.bind_to_any_port("127.0.0.1");
    // Throws before the thread exists, so no running thread has to be joined.
    if (impl_->port <= 0)
        throw std::runtime_error("cannot bind a loopback port for the test server");
    impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
}

LoopbackServer::~LoopbackServer() {
    // listen_after_bind blocks its thread until the server is stopped; joining first would wait
    // forever.
    impl_->server.stop();
    impl_->thread.join();
}

void LoopbackServer::Answer(const std::string& path, int status, std::string body,
                            std::chrono::milliseconds delay) {
    // The handler owns its copy of the body and sends it again for each request to the path.
    impl_->server.Get(
        path, [status, body = std::move(body), delay](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(delay);
            res.status = status;
            res.set_content(body, "application/json");
        });
}

void LoopbackServer::Redirect(const std::string& path, std::string location) {
    impl_->server.Get(path,
                      [location = std::move(location)](const httplib::Request&, httplib::Response& res) {
                          res.set_redirect(location);
                      });
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(impl_->port) + path;
}

int LoopbackServer::Port() const {
    return impl_->port;
}

int LoopbackServer::Hits() const {
    return impl_->hits.load();
}

int LoopbackServer::ClosedPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    const bool bound = fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                       getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    if (fd >= 0)
        close(fd);
    if (!bound)
        throw std::runtime_error("cannot find a closed loopback port for the test");
    return ntohs(address.sin_port);
}

}  // namespace sixages
