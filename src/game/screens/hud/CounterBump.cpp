// The counter reads what the HUD shows rather than the quest's numbers, so it bumps exactly when the text
// changes and needs no second copy of the quest rule. A text that is not "count/target" is left alone.
#include "game/screens/hud/CounterBump.h"

#include <charconv>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace sixages::game {
namespace {

constexpr float kSwell = 0.25f;
constexpr Color kWarmFlash{1.0f, 0.92f, 0.45f, 1.0f};

}  // namespace

void CounterBump::Start() {
    text_ = GetSceneObject().GetComponent<Text>();
    if (text_ != nullptr) {
        ownColor_ = text_->GetColor();
        ownSize_ = text_->FontSize();
        last_ = text_->GetText();
        shown_ = Parse(last_);
        Show();
    }
}

void CounterBump::Update() {
    if (text_ == nullptr) {
        return;
    }
    if (text_->GetText() != last_) {
        last_ = text_->GetText();
        const Shown now = Parse(last_);
        const bool sameLevel = now.target == shown_.target && now.target > 0;
        if (sameLevel && now.count != shown_.count) {
            left_ = kSeconds;
        }
        if (sameLevel && now.AtTarget() && !shown_.AtTarget() && onTarget_) {
            onTarget_();
        }
        shown_ = now;
    }
    if (left_ > 0.0f) {
        left_ = std::max(left_ - Time::UnscaledDeltaTime(), 0.0f);
    }
    Show();
}

CounterBump::Shown CounterBump::Parse(const std::string& text) {
    Shown shown;
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) {
        return {};
    }
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto count = std::from_chars(begin, begin + slash, shown.count);
    const auto target = std::from_chars(begin + slash + 1, end, shown.target);
    if (count.ec != std::errc{} || count.ptr != begin + slash || target.ec != std::errc{} ||
        target.ptr != end) {
        return {};
    }
    return shown;
}

void CounterBump::Show() {
    const Color rest = shown_.AtTarget() ? kGold : ownColor_;
    const float phase = 1.0f - left_ / kSeconds;  // 0 as a bump starts, 1 when it is over
    const float swell = left_ > 0.0f ? std::sin(Mathf::Pi * phase) : 0.0f;
    text_->SetFontSize(static_cast<int>(std::lround(static_cast<float>(ownSize_) * (1.0f + kSwell * swell))));
    const Color flash = shown_.AtTarget() ? Color::White() : kWarmFlash;
    text_->SetColor(left_ > 0.0f ? Color::Lerp(flash, rest, phase) : rest);
}

}  // namespace sixages::game
