#pragma once
// A behaviour that writes every hook it receives, prefixed with its name, into a shared log.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace sixages {

class Recorder : public Behaviour {
public:
    Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}

    // Runs inside Update, after it is logged.
    std::function<void()> onUpdate;
    // Runs inside OnDestroy, after it is logged.
    std::function<void()> onDestroy;

protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override {
        Write("Update");
        // A copy, so that the hook may replace itself.
        if (const auto hook = onUpdate) {
            hook();
        }
    }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override {
        Write("OnDestroy");
        if (const auto hook = onDestroy) {
            hook();
        }
    }

private:
    void Write(const char* hook) { log_.push_back(name_ + "." + hook); }

    std::vector<std::string>& log_;
    std::string name_;
};

}  // namespace sixages
