// All lines go through one spdlog logger whose only sink is a distributing sink: the console sink and the
// sinks of live LogCaptures hang below it, so captures come and go without touching the logger while it
// logs (the distributing sink locks its list). Messages are passed as plain text, never as format strings,
// so braces in a message are printed as they are.
#include "engine/core/Log.h"

#include <algorithm>
#include <mutex>

#include <spdlog/details/null_mutex.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace sixages {

class LogCapture::Sink final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
public:
    std::vector<LogLine> Lines() const {
        const std::lock_guard lock(linesMutex_);
        return lines_;
    }

protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
        const LogLevel level = message.level >= spdlog::level::err ? LogLevel::Error : LogLevel::Info;
        const std::lock_guard lock(linesMutex_);
        lines_.push_back({level, std::string(message.payload.data(), message.payload.size())});
    }

    void flush_() override {}

private:
    mutable std::mutex linesMutex_;
    std::vector<LogLine> lines_;
};

namespace {

struct Backend {
    std::shared_ptr<spdlog::sinks::dist_sink_mt> sinks = std::make_shared<spdlog::sinks::dist_sink_mt>();
    std::shared_ptr<spdlog::sinks::sink> console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    spdlog::logger logger{"sixages", sinks};

    Backend() {
        console->set_pattern("[%l] %v");
        sinks->add_sink(console);
        logger.set_level(spdlog::level::info);
    }
};

Backend& TheBackend() {
    static Backend backend;
    return backend;
}

void Write(spdlog::level::level_enum level, std::string_view message) {
    TheBackend().logger.log(level, spdlog::string_view_t(message.data(), message.size()));
}

}  // namespace

void Log::Info(std::string_view message) {
    Write(spdlog::level::info, message);
}

void Log::Error(std::string_view message) {
    Write(spdlog::level::err, message);
}

void Log::SetConsoleEnabled(bool enabled) {
    TheBackend().console->set_level(enabled ? spdlog::level::trace : spdlog::level::off);
}

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) {
    TheBackend().sinks->add_sink(sink_);
}

LogCapture::~LogCapture() {
    TheBackend().sinks->remove_sink(sink_);
}

std::vector<LogLine> LogCapture::Lines() const {
    return sink_->Lines();
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    const std::vector<LogLine> lines = Lines();
    return std::any_of(lines.begin(), lines.end(), [&](const LogLine& line) {
        return line.level == level && line.text.find(text) != std::string::npos;
    });
}

}  // namespace sixages
