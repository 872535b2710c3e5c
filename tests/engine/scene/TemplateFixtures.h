/*
 * Provides a component that ties text names to its members through the registry and records part
 * of its state when it wakes. Inject takes a shared Greeter from the container and Awake reads it,
 * so injection has to come first for a greeting to be recorded. Register has to run before the
 * name "Probe" can be found in the registry.
 */
#pragma once
// A component with one field of every kind templates support, for the template and scene tests.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ComponentRegistry.h"

namespace sixages {

enum class Team { Red, Blue };
// A full specialisation is not inline by itself; without the keyword, two sources including this
// header would define it twice.
template <>
inline const std::map<std::string, Team>& EnumNames<Team>::Values() {
    static const std::map<std::string, Team> values{{"Red", Team::Red}, {"Blue", Team::Blue}};
    return values;
}

struct Greeter {
    std::string greeting = "hello";
};

// Records what it was given, and what it saw when it woke up.
class Probe final : public Behaviour, public IInjectable {
public:
    float speed = 0;
    std::string label;
    Team team = Team::Red;
    Color tint;
    Ref<SceneObject> target;
    Ref<Transform> hand;
    Ref<Probe> self;
    AssetPath mesh;
    std::vector<Vector3> waypoints;
    std::string greetingAtAwake;
    // Starts at -1, unlike speed's 0, to tell "never woke" from "woke with the default speed".
    float speedAtAwake = -1;

    void Inject(Container& container) override { greeter = container.Resolve<Greeter>(); }

    static void Register() {
        ComponentRegistry::Main()
            .Register<Probe>("Probe")
            .Field("speed", &Probe::speed)
            .Field("label", &Probe::label)
            .Field("team", &Probe::team)
            .Field("tint", &Probe::tint)
            .Field("target", &Probe::target)
            .Field("hand", &Probe::hand)
            .Field("self", &Probe::self)
            .Field("mesh", &Probe::mesh)
            .Field("waypoints", &Probe::waypoints);
    }

protected:
    void Awake() override {
        speedAtAwake = speed;
        // Without injection the pointer is null and the recorded greeting stays empty.
        if (greeter) greetingAtAwake = greeter->greeting;
    }

private:
    std::shared_ptr<Greeter> greeter;
};

}  // namespace sixages
