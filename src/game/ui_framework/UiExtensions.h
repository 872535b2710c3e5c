#pragma once
/// UiExtensions: helpers for screens: asking the player a yes/no question.

#include <functional>
#include <string>

namespace sixages {
class SignalBus;
}  // namespace sixages

namespace sixages::game {

/// Main thread only.
struct UiExtensions {
    /// Name of the question pop-up window that OpenQuestionPopUp opens.
    static constexpr const char* kQuestionWindow = "ConsentPopUp";

    /// Fires SignalQuestionChoice with `title` and `action`, then opens the question pop-up on the Local
    /// layer, so that the pop-up has its question before it shows. `action` receives the answer.
    static void OpenQuestionPopUp(SignalBus& signalBus, std::string title, std::function<void(bool)> action);
};

}  // namespace sixages::game
