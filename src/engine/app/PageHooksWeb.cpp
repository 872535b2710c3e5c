// What the page's script may ask the running game, for its end-to-end test and its own display: the UI
// texts shown and the selectable elements with their state and where they are on the canvas. Answered
// as JSON from the live scenes, in the canvas's drawable pixels with the origin at the bottom-left.
#include <emscripten/emscripten.h>

#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace sixages {
namespace {

nlohmann::json Rect(const SceneObject& object) {
    const auto* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr) {
        return nullptr;
    }
    const std::array<Vector3, 4> corners = rect->WorldCorners();  // bottom-left, top-left, top-right, ...
    return {{"x", corners[0].x}, {"y", corners[0].y}, {"w", corners[2].x - corners[0].x},
            {"h", corners[2].y - corners[0].y}};
}

void Describe(const Scene& scene, nlohmann::json& texts, nlohmann::json& selectables) {
    for (int i = 0; i < scene.RootCount(); ++i) {
        const SceneObject& root = scene.GetRoot(i);
        for (const Text* text : root.GetComponentsInChildren<Text>()) {
            texts.push_back({{"name", text->GetSceneObject().Name()}, {"text", text->GetText()}});
        }
        for (const Selectable* selectable : root.GetComponentsInChildren<Selectable>()) {
            const SceneObject& object = selectable->GetSceneObject();
            selectables.push_back(
                {{"name", object.Name()}, {"interactable", selectable->IsInteractable()}, {"rect", Rect(object)}});
        }
    }
}

}  // namespace

/// The UI as JSON: {"frame", "texts": [{"name", "text"}], "selectables": [{"name", "interactable", "rect"}]},
/// active elements only. The text stays valid until the next call. Main thread.
extern "C" EMSCRIPTEN_KEEPALIVE const char* sixages_ui_state() {
    static std::string answer;
    nlohmann::json texts = nlohmann::json::array();
    nlohmann::json selectables = nlohmann::json::array();
    for (const Scene* scene : SceneManager::Main().LoadedScenes()) {
        Describe(*scene, texts, selectables);
    }
    Describe(Scene::Persistent(), texts, selectables);
    answer = nlohmann::json{{"frame", Time::FrameCount()}, {"texts", texts}, {"selectables", selectables}}.dump();
    return answer.c_str();
}

}  // namespace sixages
