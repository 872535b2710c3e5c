// What the page's script may ask the running game, for its end-to-end test and its own display: the UI
// texts shown, the selectable elements with their state and where they are on the canvas, and where named
// objects show through a named camera. Answered as JSON from the live scenes, in the canvas's drawable
// pixels with the origin at the bottom-left.
#include <emscripten/emscripten.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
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
    return {{"x", corners[0].x},
            {"y", corners[0].y},
            {"w", corners[2].x - corners[0].x},
            {"h", corners[2].y - corners[0].y}};
}

void Describe(const Scene& scene, nlohmann::json& texts, nlohmann::json& selectables) {
    for (int i = 0; i < scene.RootCount(); ++i) {
        const SceneObject& root = scene.GetRoot(i);
        for (const Text* text : root.GetComponentsInChildren<Text>(true)) {
            const SceneObject& object = text->GetSceneObject();
            texts.push_back(
                {{"name", object.Name()}, {"text", text->GetText()}, {"active", object.ActiveInHierarchy()}});
        }
        for (const Selectable* selectable : root.GetComponentsInChildren<Selectable>()) {
            const SceneObject& object = selectable->GetSceneObject();
            selectables.push_back({{"name", object.Name()},
                                   {"interactable", selectable->IsInteractable()},
                                   {"rect", Rect(object)}});
        }
    }
}

// Every scene to look through: the loaded ones and the persistent one.
std::vector<const Scene*> AllScenes() {
    const std::vector<Scene*> loaded = SceneManager::Main().LoadedScenes();
    std::vector<const Scene*> scenes(loaded.begin(), loaded.end());
    scenes.push_back(&Scene::Persistent());
    return scenes;
}

// Active objects called `name` under `object`, itself included.
void Collect(const SceneObject& object, std::string_view name, std::vector<const SceneObject*>& found) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    if (object.Name() == name) {
        found.push_back(&object);
    }
    const Transform& transform = object.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        Collect(transform.GetChild(i).GetSceneObject(), name, found);
    }
}

std::vector<const SceneObject*> FindActive(std::string_view name) {
    std::vector<const SceneObject*> found;
    for (const Scene* scene : AllScenes()) {
        for (int i = 0; i < scene->RootCount(); ++i) {
            Collect(scene->GetRoot(i), name, found);
        }
    }
    return found;
}

}  // namespace

/// Where each active object called `objectName` shows through the camera on the active object called
/// `cameraName`, on a canvas of `width` x `height` pixels: JSON [[x, y, depth], ...], empty without that
/// camera. The text stays valid until the next call. Main thread.
extern "C" EMSCRIPTEN_KEEPALIVE const char* sixages_screen_points(const char* objectName,
                                                                  const char* cameraName, int width,
                                                                  int height) {
    static std::string answer;
    nlohmann::json points = nlohmann::json::array();
    const std::vector<const SceneObject*> cameras = FindActive(cameraName);
    const Camera* camera = cameras.empty() ? nullptr : cameras.front()->GetComponent<Camera>();
    if (camera != nullptr && width > 0 && height > 0) {
        for (const SceneObject* object : FindActive(objectName)) {
            const Vector3 at = camera->WorldToScreenPoint(object->GetTransform().Position(), {width, height});
            points.push_back({at.x, at.y, at.z});
        }
    }
    answer = points.dump();
    return answer.c_str();
}

/// The UI as JSON: {"frame", "texts": [{"name", "text", "active"}], "selectables": [{"name", "interactable",
/// "rect"}]}: every text, shown or not, and the active selectables. The text stays valid until the next call.
/// Main thread.
extern "C" EMSCRIPTEN_KEEPALIVE const char* sixages_ui_state() {
    static std::string answer;
    nlohmann::json texts = nlohmann::json::array();
    nlohmann::json selectables = nlohmann::json::array();
    for (const Scene* scene : AllScenes()) {
        Describe(*scene, texts, selectables);
    }
    answer =
        nlohmann::json{{"frame", Time::FrameCount()}, {"texts", texts}, {"selectables", selectables}}.dump();
    return answer.c_str();
}

}  // namespace sixages
