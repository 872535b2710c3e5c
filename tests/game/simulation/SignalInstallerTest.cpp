/*
 * Checks that SignalInstaller declares the game signals on the container's bus. Firing an
 * undeclared signal throws, so the test fires one before installing to see the failure, then
 * installs and fires a range of signals, with a subscriber on one of them.
 */
#include <gtest/gtest.h>

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/simulation/signals/GameSignals.h"
#include "game/simulation/signals/SignalInstaller.h"

namespace sixages::game {
namespace {

TEST(SignalInstaller, DeclaresEveryGameSignalSoItCanBeFiredAndHeard) {
    Container container;
    SignalBus& bus = container.GetSignalBus();
    EXPECT_THROW(bus.Fire(SignalGameInit{}), std::runtime_error) << "undeclared before installing";
    SignalInstaller().InstallBindings(container);
    int heard = 0;
    auto subscription = bus.Subscribe<SignalJoystick>([&](const SignalJoystick& s) { heard += s.Pressed ? 1 : 0; });
    bus.Fire(SignalJoystick(true, {1, 2}, {3, 4}));
    EXPECT_EQ(heard, 1);
    // Nobody listens to the signals from here on; each passes simply because Fire does not throw.
    bus.Fire(SignalFinishEvolution{});
    bus.Fire(SignalKilledEnemies(1));
    bus.Fire(SignalCollectResource(1));
    bus.Fire(SignalGameInit{});
    bus.Fire(SignalScoreOpen{});
    bus.Fire(SignalMakeHudButtonsVisible(true));
    bus.Fire(SignalBlackScreen(true, nullptr, 1.0f, Color{0, 0, 0, 0}));
    bus.Fire(SignalQuestionChoice("Quit?", [](bool) {}));
}

}  // namespace
}  // namespace sixages::game
