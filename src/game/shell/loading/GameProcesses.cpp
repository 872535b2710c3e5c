// The black screen is opened by its window name: the window belongs to the screens, above this pipeline.
#include "game/shell/loading/GameProcesses.h"

#include <stdexcept>

#include "engine/core/Color.h"
#include "engine/rx/FrameStreams.h"
#include "engine/scene/SceneContext.h"
#include "engine/scene/SceneObject.h"
#include "game/simulation/signals/GameSignals.h"
#include "game/ui_framework/SignalExtensions.h"

namespace sixages::game {
namespace {

constexpr const char* kBlackScreenWindow = "BlackScreen";

// The callback moves into the subscription, which keeps it alive after the calling Do has
// returned.
void OnNextFrame(std::function<void()> complete) {
    rx::NextFrame().Subscribe([complete = std::move(complete)](const Unit&) { complete(); });
}

}  // namespace

// LoadScene builds both of its ProjectWindowBack steps before the queue starts, so the window is
// requested before any Do fires its signal. The step that fades from black relies on that earlier
// request.
ProjectWindowBack::ProjectWindowBack(std::shared_ptr<SignalBus> signalBus, bool isShow)
    : _signalBus(std::move(signalBus)), _isShow(isShow) {
    if (_isShow) {
        SignalExtensions::OpenWindow(*_signalBus, std::string(kBlackScreenWindow), EWindowLayer::Project);
    }
}

void ProjectWindowBack::Do(std::function<void()> complete) {
    // Stays empty for the fade from black, which completes through OnNextFrame below. For the fade
    // to black the signal's receiver has to call it, or the queue does not move on.
    std::function<void()> onFaded;
    if (_isShow) {
        onFaded = complete;
    }
    _signalBus->Fire(SignalBlackScreen(_isShow, onFaded, kDuration, Color{0.0f, 0.0f, 0.0f, 0.0f}));
    if (!_isShow) {
        OnNextFrame(std::move(complete));
    }
}

void RunContextProcess::Do(std::function<void()> complete) {
    for (SceneContext* context : SceneContext::FindAll()) {
        if (context->GetSceneObject().Name() == _contextName) {
            // Run comes before complete, so the steps that follow find the context already
            // started.
            context->Run();
            complete();
            return;
        }
    }
    throw std::runtime_error("[RunContextProcess] Cannot find context with name: " + _contextName);
}

void OpenLoadingWindowProcess::Do(std::function<void()> complete) {
    OnNextFrame(std::move(complete));
}

}  // namespace sixages::game
