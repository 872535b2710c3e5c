// The running process is kept until the next one starts, so that it lives while its work is pending; its
// completion reaches the processor through a weak pointer, so the processor's owner alone decides how long
// the queue lives. A process that completes at once from inside Do starts the next one from inside its own
// Do; the queue is short (nine steps for a scene change), so that recursion stays shallow.
#include "game/support/utils/LoadingProcessor.h"

#include <utility>

namespace sixages::game {

LoadingProcessor& LoadingProcessor::AddProcess(std::shared_ptr<IProcess> process) {
    if (auto progressable = std::dynamic_pointer_cast<IProgressable>(process)) {
        _progressables.push_back(std::move(progressable));
    }
    _processes.push_back(std::move(process));
    return *this;
}

void LoadingProcessor::DoProcess() {
    if (_processes.empty()) {
        return;
    }
    _current = std::move(_processes.front());
    _processes.pop_front();
    _running = true;
    _current->Do([weak = weak_from_this()] {
        if (const auto self = weak.lock()) {
            self->_running = false;
            self->DoProcess();
        }
    });
}

float LoadingProcessor::Progress() const {
    if (_progressables.empty()) {
        return 0.0f;
    }
    float sum = 0.0f;
    for (const auto& progressable : _progressables) {
        sum += progressable->Progress();
    }
    return sum / static_cast<float>(_progressables.size());
}

}  // namespace sixages::game
