#pragma once
// Helpers shared by the UI suites: a portrait screen with one canvas, elements placed in screen pixels,
// synthetic input events and a behaviour that logs every UI event it receives.

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ParamNames.h"
#include "engine/core/InputEvent.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace sixages {

inline InputEvent PointerDown(Vector2 at, int pointerId = 0, int button = 0) {
    return {InputEventKind::PointerDown, pointerId, at, {}, button, MoveDirection::None};
}

inline InputEvent PointerMove(Vector2 at, Vector2 delta, int pointerId = 0) {
    return {InputEventKind::PointerMove, pointerId, at, delta, 0, MoveDirection::None};
}

inline InputEvent PointerUp(Vector2 at, int pointerId = 0, int button = 0) {
    return {InputEventKind::PointerUp, pointerId, at, {}, button, MoveDirection::None};
}

inline InputEvent Move(MoveDirection direction) {
    return {InputEventKind::Move, 0, {}, {}, 0, direction};
}

inline InputEvent Submit() {
    return {InputEventKind::Submit, 0, {}, {}, 0, MoveDirection::None};
}

inline InputEvent Cancel() {
    return {InputEventKind::Cancel, 0, {}, {}, 0, MoveDirection::None};
}

// The world rectangle (bottom-left corner and size) of `object`, read from its corners.
inline Rect WorldRect(const SceneObject& object) {
    const auto corners = object.GetComponent<RectTransform>()->WorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

// Expects `actual` within a thousandth of a pixel of `expected`; `which` names it in a failure.
inline void ExpectRect(Rect actual, Rect expected, const std::string& which = {}) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << which;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << which;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << which;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << which;
}

// Names a parameterised case after its `what`.
using CaseName = sixages::test::CaseName;

// Logs "<name>.<event>" for every UI event it is given.
class EventLog final : public Behaviour,
                       public IPointerEnterHandler,
                       public IPointerExitHandler,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler,
                       public ISelectHandler,
                       public IDeselectHandler,
                       public IMoveHandler,
                       public ISubmitHandler,
                       public ICancelHandler {
public:
    EventLog(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}

    void OnPointerEnter(PointerEventData&) override { Write("Enter"); }
    void OnPointerExit(PointerEventData&) override { Write("Exit"); }
    void OnPointerDown(PointerEventData&) override { Write("Down"); }
    void OnPointerUp(PointerEventData&) override { Write("Up"); }
    void OnPointerClick(PointerEventData&) override { Write("Click"); }
    void OnBeginDrag(PointerEventData&) override { Write("BeginDrag"); }
    void OnDrag(PointerEventData& data) override {
        Write("Drag");
        lastDrag = data;
    }
    void OnEndDrag(PointerEventData&) override { Write("EndDrag"); }
    void OnSelect(BaseEventData&) override { Write("Select"); }
    void OnDeselect(BaseEventData&) override { Write("Deselect"); }
    void OnMove(AxisEventData& data) override {
        Write("Move" + std::to_string(data.moveVector.x) + "," + std::to_string(data.moveVector.y));
    }
    void OnSubmit(BaseEventData&) override { Write("Submit"); }
    void OnCancel(BaseEventData&) override { Write("Cancel"); }

    PointerEventData lastDrag;

private:
    void Write(const std::string& event) { log_.push_back(name_ + "." + event); }

    std::vector<std::string>& log_;
    std::string name_;
};

// A 540 x 960 screen with one root canvas at scale 1 that raycasts, in a scene of its own; the event
// system and the frame clock start afresh.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        Time::Reset();
        EventSystem::Main().Reset();
        Canvas::SetScreenSize({540.0f, 960.0f});
        canvasObject_.AddComponent<Canvas>();
        canvasObject_.AddComponent<GraphicRaycaster>();
        Canvas::UpdateLayouts();
    }
    ~UiFixture() override {
        scene_.DestroyAll();
        EventSystem::Main().Reset();
    }

    // An element under `parent` (the canvas when null) whose rectangle is `rect` in its parent's space
    // measured from the parent's bottom-left corner.
    SceneObject& Element(const std::string& name, Rect rect, SceneObject* parent = nullptr) {
        SceneObject& object = (parent != nullptr ? *parent : canvasObject_).CreateChild(name);
        RectTransform& transform = object.AddComponent<RectTransform>();
        transform.SetAnchorMin(Vector2::Zero());
        transform.SetAnchorMax(Vector2::Zero());
        transform.SetPivot(Vector2::Zero());
        transform.SetAnchoredPosition(rect.Min());
        transform.SetSizeDelta(rect.Size());
        return object;
    }

    // An element with an image, so raycasts can hit it.
    SceneObject& Panel(const std::string& name, Rect rect, SceneObject* parent = nullptr) {
        SceneObject& object = Element(name, rect, parent);
        object.AddComponent<UiImage>();
        return object;
    }

    EventLog& Log(SceneObject& object) { return object.AddComponent<EventLog>(log_, object.Name()); }

    static void Send(const InputEvent& event) { EventSystem::Main().Process(event); }

    // A press and release at `at`, without moving.
    static void Tap(Vector2 at, int pointerId = 0, int button = 0) {
        Send(PointerDown(at, pointerId, button));
        Send(PointerUp(at, pointerId, button));
    }

    // Runs the update phase of `frames` frames of `dt` seconds.
    static void Frames(int frames, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) {
            Time::BeginFrame(dt);
            Scene::RunUpdate();
        }
    }

    Scene scene_{"ui"};
    SceneObject& canvasObject_ = scene_.CreateObject("Canvas");
    std::vector<std::string> log_;
};

}  // namespace sixages
