#pragma once
/// UiSound: how an object marks its UI controls with the click sound they make: the sound-playable role
/// and its declaration of (control, clip) pairs, read by KvAudioUiPlayables.

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace sixages::game {

/// The mark on a control: the name of its clip in "Sound/Ui".
class UiSoundAttribute {
public:
    explicit UiSoundAttribute(std::string clip) : _clip(std::move(clip)) {}
    /// The interface clip's name.
    const std::string& Clip() const { return _clip; }

private:
    std::string _clip;
};

/// One marked member: the control it holds now (null when empty) and its mark.
struct UiSoundField {
    /// The member's value; it must be a selectable control (a button, a toggle or another selectable).
    Component* Control = nullptr;
    UiSoundAttribute Attribute;
};

/// Marks `control` with the clip `clip`; for listing in UiSoundFields.
template <class T>
UiSoundField UiSound(const Ref<T>& control, std::string clip) {
    return UiSoundField{control.Get(), UiSoundAttribute(std::move(clip))};
}
/// As above, for a plain pointer.
inline UiSoundField UiSound(Component* control, std::string clip) {
    return UiSoundField{control, UiSoundAttribute(std::move(clip))};
}

/// The role of objects whose controls click audibly. C++ cannot list an object's marked members by
/// itself, so each such type lists them:
///
///     std::vector<UiSoundField> UiSoundFields() const override {
///         return {UiSound(playButton, "click"), UiSound(backButton, "back")};
///     }
class IKvUiSoundPlayable {
public:
    virtual ~IKvUiSoundPlayable() = default;
    /// The marked members, in declaration order.
    virtual std::vector<UiSoundField> UiSoundFields() const = 0;
};

}  // namespace sixages::game
