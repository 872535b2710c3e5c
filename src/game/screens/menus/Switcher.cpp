// The switcher takes moves as a handler of its own object rather than through the selectable's event, so a
// left or right steps the options while up and down still navigate away.
#include "game/screens/menus/Switcher.h"

#include <stdexcept>
#include <utility>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Text.h"
#include "game/ui_framework/CustomButton.h"
#include "game/ui_framework/CustomUIComponentExtensions.h"

namespace sixages::game {

void Switcher::RegisterType() {
    ComponentRegistry::Main()
        .Register<Switcher>("Switcher")
        .Field("textState", &Switcher::textState)
        .Field("prevBtn", &Switcher::prevBtn)
        .Field("nextBtn", &Switcher::nextBtn);
}

// Either arrow may be missing from the template; the switcher then still steps through moves and
// direct calls.
void Switcher::Awake() {
    _selectable = Ref<CustomSelectable>(GetSceneObject().GetComponent<CustomSelectable>());
    if (CustomButton* prev = prevBtn.Get()) {
        CustomUIComponentExtensions::BindClick(*prev, [this] { PrevState(); });
    }
    if (CustomButton* next = nextBtn.Get()) {
        CustomUIComponentExtensions::BindClick(*next, [this] { NextState(); });
    }
}

void Switcher::Setup(std::vector<std::string> options, std::int32_t defValue,
                     std::function<void(std::int32_t)> onChange) {
    // Checked before any member changes, so a throw leaves the earlier options, index and callback
    // in place. An empty list always throws, since even index 0 is not below a size of 0.
    if (defValue < 0 || static_cast<std::size_t>(defValue) >= options.size()) {
        throw std::out_of_range("[Switcher] " + GetSceneObject().Name() + " has no option " +
                                std::to_string(defValue));
    }
    _options = std::move(options);
    _curIndex = defValue;
    _onChange = std::move(onChange);
    if (Text* text = textState.Get()) {
        text->SetText(_options[static_cast<std::size_t>(_curIndex)]);
    }
}

void Switcher::PrevState() {
    Step(-1);
}

void Switcher::NextState() {
    Step(1);
}

void Switcher::OnMove(AxisEventData& eventData) {
    if (eventData.moveDir == MoveDirection::Right) {
        NextState();
    } else if (eventData.moveDir == MoveDirection::Left) {
        PrevState();
    }
}

void Switcher::Step(std::int32_t delta) {
    // Before Setup there are no options, and the remainder below would divide by zero.
    if (_options.empty()) {
        return;
    }
    const auto count = static_cast<std::int32_t>(_options.size());
    // Adding `count` keeps the left side from going negative, as % in C++ keeps the sign. With two
    // options, stepping back from 0 gives (0 - 1 + 2) % 2 = 1, and stepping on from 1 gives (1 + 1
    // + 2) % 2 = 0.
    _curIndex = (_curIndex + delta + count) % count;
    if (Text* text = textState.Get()) {
        text->SetText(_options[static_cast<std::size_t>(_curIndex)]);
    }
    // Called last, so a callback that reads CurrentIndex gets the new value. With a single option
    // it still runs, with index 0 again.
    if (_onChange) {
        _onChange(_curIndex);
    }
}

}  // namespace sixages::game
