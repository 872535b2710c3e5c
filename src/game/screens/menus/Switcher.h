#pragma once
/// Switcher: an option selector shown as one text between two arrow buttons, stepped by the buttons or by
/// moving left and right while it is selected.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace sixages {
class Text;
}  // namespace sixages

namespace sixages::game {

class CustomButton;
class CustomSelectable;

/// Template fields: "textState", "prevBtn", "nextBtn"; the object also carries a CustomSelectable. Both
/// steps wrap round the options. Main thread only.
class Switcher final : public Behaviour, public IMoveHandler {
public:
    /// Shows option `defValue` of `options` without calling `onChange`, which later steps call with the
    /// new index. std::out_of_range when `defValue` is not an index of `options`.
    void Setup(std::vector<std::string> options, std::int32_t defValue,
               std::function<void(std::int32_t)> onChange);
    /// The previous option (the last one after the first).
    void PrevState();
    /// The next option (the first one after the last).
    void NextState();
    /// Right steps on, left steps back; up and down are left to navigation.
    void OnMove(AxisEventData& eventData) override;
    /// The selectable on the same object.
    CustomSelectable* MainSelectable() const { return _selectable.Get(); }
    /// The index shown.
    std::int32_t CurrentIndex() const { return _curIndex; }
    /// Registers the type for templates as "Switcher".
    static void RegisterType();

protected:
    void Awake() override;

private:
    void Step(std::int32_t delta);

    Ref<Text> textState;
    Ref<CustomButton> prevBtn;
    Ref<CustomButton> nextBtn;
    Ref<CustomSelectable> _selectable;
    std::int32_t _curIndex = 0;
    std::vector<std::string> _options;
    std::function<void(std::int32_t)> _onChange;
};

}  // namespace sixages::game
