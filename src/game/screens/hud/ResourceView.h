#pragma once
/// ResourceView: the HUD's quest counters, resources collected and enemies knocked out, each as
/// "count/target" beside its icon.

#include <string>

#include "engine/scene/Ref.h"
#include "game/screens/LevelIconView.h"

namespace sixages {
class Text;
}  // namespace sixages

namespace sixages::game {

/// Template fields: "amountResourceText" and "killedEnemiesText" (the two counters' texts), and the level's
/// resource icon (see LevelIconView); the kill icon is part of the template.
class ResourceView final : public LevelIconView {
public:
    /// The resource counter's text.
    Text& AmountResourceText() const { return *amountResourceText; }
    /// The kill counter's text.
    Text& KilledEnemiesText() const { return *killedEnemiesText; }

    /// Registers the type for templates as "ResourceView".
    static void RegisterType();

private:
    Ref<Text> amountResourceText;
    Ref<Text> killedEnemiesText;
};

}  // namespace sixages::game
