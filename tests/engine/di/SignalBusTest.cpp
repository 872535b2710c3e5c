/*
 * Checks which handlers a fired signal reaches, in what order, and which misuse throws. Handlers
 * append a line to a Heard vector, so one comparison covers both the set of receivers and their
 * order. A signal is keyed by its type plus an optional identifier and must be declared before it
 * is fired or subscribed to; a bus that lacks the declaration passes the request to its parent.
 * Several tests therefore build a project bus with a scene bus on top. The rest change
 * subscriptions or fire again while a delivery is running.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/di/SignalBus.h"

namespace sixages {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

// The values matter: error texts print an identifier as its number, so Local appears as Layer(0)
// and Project as Layer(1).
enum class Layer { Local, Project };

struct Ping {
    int value = 0;
};
struct Pong {};

using Heard = std::vector<std::string>;

// The handler keeps a reference to heard, which must outlive each delivery, but its own copy of
// who.
std::function<void(const Ping&)> Recording(Heard& heard, const std::string& who) {
    return [&heard, who](const Ping& p) { heard.push_back(who + " " + std::to_string(p.value)); };
}

TEST(SignalBus, FireReachesOnlyTheSubscribersOfItsIdentifier) {
    SignalBus bus;
    bus.Declare<Ping>();
    bus.Declare<Ping>(Layer::Local);
    bus.Declare<Ping>(Layer::Project);
    Heard heard;
    const auto a = bus.Subscribe(Recording(heard, "none"));
    const auto b = bus.Subscribe(Recording(heard, "local"), Layer::Local);
    const auto c = bus.Subscribe(Recording(heard, "project"), Layer::Project);

    bus.Fire(Ping{1}, Layer::Local);
    bus.Fire(Ping{2});
    // Having no identifier is a key of its own, not a wildcard: "none" misses Ping 1, which was
    // fired for Local, and "project" hears nothing.
    EXPECT_EQ(heard, (Heard{"local 1", "none 2"}));
}

TEST(SignalBus, ChildHandsSignalsItDoesNotDeclareToItsParent) {
    SignalBus project;
    project.Declare<Ping>(Layer::Project);
    SignalBus scene(&project);
    scene.Declare<Ping>(Layer::Local);
    Heard heard;
    const auto a = project.Subscribe(Recording(heard, "project"), Layer::Project);
    // The scene does not declare this key, so the subscription lands on the project bus. That is
    // why it also hears Ping 2, which is fired on project directly.
    const auto b = scene.Subscribe(Recording(heard, "scene"), Layer::Project);
    const auto c = scene.Subscribe(Recording(heard, "local"), Layer::Local);

    scene.Fire(Ping{1}, Layer::Project);
    project.Fire(Ping{2}, Layer::Project);
    scene.Fire(Ping{3}, Layer::Local);
    EXPECT_EQ(heard, (Heard{"project 1", "scene 1", "project 2", "scene 2", "local 3"}));
}

TEST(SignalBus, UndeclaredSignalIsAnErrorNamingTypeAndIdentifier) {
    SignalBus project;
    project.Declare<Ping>();
    SignalBus scene(&project);
    // The whole message is compared, so moving Ping or Pong to another namespace, or reordering
    // Layer, means changing these strings.
    const std::string ping = "[SignalBus] Signal sixages::(anonymous namespace)::Ping";
    const std::string pong = "[SignalBus] Signal sixages::(anonymous namespace)::Pong";
    const std::string local = " with identifier sixages::(anonymous namespace)::Layer(0) is not declared";

    // Project declares Ping without an identifier, yet Ping with Local still fails, because the
    // identifier is part of the key. Firing, subscribing and streaming must give the same message.
    const struct {
        std::function<void()> attempt;
        std::string message;
    } cases[] = {
        {[&] { scene.Fire(Ping{}, Layer::Local); }, ping + local},
        {[&] { scene.Subscribe<Ping>([](const Ping&) {}, Layer::Local); }, ping + local},
        {[&] { scene.GetStream<Ping>(Layer::Local).Subscribe([](const Ping&) {}); }, ping + local},
        {[&] { project.Fire(Pong{}); }, pong + " with identifier none is not declared"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(c.attempt, ThrowsMessage<std::runtime_error>(StrEq(c.message)));
    }
    // The same type without an identifier is found on the parent, and having no subscriber is no
    // error.
    EXPECT_NO_THROW(scene.Fire(Ping{}));
}

TEST(SignalBus, HandlerMayFireInsideADelivery) {
    SignalBus bus;
    bus.Declare<Ping>();
    bus.Declare<Pong>();
    Heard heard;
    const auto a = bus.Subscribe<Ping>([&](const Ping& p) {
        heard.push_back("first " + std::to_string(p.value));
        // Ends the recursion: Ping 1 fires Ping 0, which fires nothing more.
        if (p.value > 0) {
            bus.Fire(Pong{});
            bus.Fire(Ping{p.value - 1});
        }
    });
    const auto b = bus.Subscribe(Recording(heard, "second"));
    const auto c = bus.Subscribe<Pong>([&](const Pong&) { heard.push_back("pong"); });

    bus.Fire(Ping{1});
    // A nested Fire is delivered in full before it returns. While "second" still waits for Ping 1,
    // the first handler sends Pong and Ping 0, so "second 0" comes before "second 1".
    EXPECT_EQ(heard, (Heard{"first 1", "pong", "first 0", "second 0", "second 1"}));
}

TEST(SignalBus, UnsubscribingDuringADeliverySkipsTheRemovedHandler) {
    SignalBus bus;
    bus.Declare<Ping>();
    Heard heard;
    // Both handles are declared ahead of the handler that captures them by reference; they are
    // filled in before the first Fire.
    DisposablePtr first;
    DisposablePtr second;
    first = bus.Subscribe<Ping>([&](const Ping& p) {
        heard.push_back("first " + std::to_string(p.value));
        // The handler removes itself and then still reads its capture of second, so the bus has to
        // keep the function alive until it returns.
        first->Dispose();
        second->Dispose();
    });
    second = bus.Subscribe(Recording(heard, "second"));
    const auto third = bus.Subscribe(Recording(heard, "third"));

    bus.Fire(Ping{1});
    bus.Fire(Ping{2});
    // "second" is removed before its turn and never hears a signal, while "third" must not be
    // skipped because of the two removals before it.
    EXPECT_EQ(heard, (Heard{"first 1", "third 1", "third 2"}));
}

TEST(SignalBus, SubscriberAddedDuringADeliveryHearsOnlyLaterSignals) {
    SignalBus bus;
    bus.Declare<Ping>();
    Heard heard;
    DisposablePtr late;
    const auto first = bus.Subscribe<Ping>([&](const Ping&) {
        // Subscribes once; without the check, Ping 2 would add another handler and replace the
        // handle.
        if (!late) {
            late = bus.Subscribe(Recording(heard, "late"));
        }
    });

    bus.Fire(Ping{1});
    bus.Fire(Ping{2});
    // Ping 1 was already being delivered when the handler joined, so it is missing here.
    EXPECT_EQ(heard, (Heard{"late 2"}));
}

TEST(SignalBus, RequiredSignalWithNoSubscriberIsReportedAndStillFires) {
    const struct {
        SignalSubscribers subscribers;
        bool subscribed;
        std::size_t reports;
    } cases[] = {
        {SignalSubscribers::Required, false, 1},
        {SignalSubscribers::Required, true, 0},
        {SignalSubscribers::Optional, false, 0},
    };
    for (const auto& c : cases) {
        SignalBus project;
        Heard reports;
        // The reporter sits on project, the bus that declares the signal, although the signal is
        // fired on the scene.
        project.SetMissingSubscriberReporter([&](const std::string& message) { reports.push_back(message); });
        project.Declare<Ping>(Layer::Project, c.subscribers);
        SignalBus scene(&project);
        const auto subscription =
            c.subscribed ? scene.Subscribe<Ping>([](const Ping&) {}, Layer::Project) : nullptr;

        EXPECT_NO_THROW(scene.Fire(Ping{}, Layer::Project));
        // Stops the test on a wrong count, so reports[0] below is not read from an empty vector.
        ASSERT_EQ(reports.size(), c.reports);
        if (c.reports > 0) {
            EXPECT_EQ(reports[0],
                      "[SignalBus] Signal sixages::(anonymous namespace)::Ping with identifier "
                      "sixages::(anonymous namespace)::Layer(1) was fired with no subscriber");
        }
    }
}

TEST(SignalBus, DestroyedChildEndsWhatItSubscribedUpstream) {
    SignalBus project;
    project.Declare<Ping>();
    Heard heard;
    const auto kept = project.Subscribe(Recording(heard, "project"));
    DisposablePtr handle;
    {
        SignalBus scene(&project);
        handle = scene.Subscribe(Recording(heard, "scene"));
    }

    project.Fire(Ping{1});
    // The bus that gave out this handle is gone and its subscription has ended, so disposing it
    // must simply do nothing.
    handle->Dispose();
    EXPECT_EQ(heard, (Heard{"project 1"}));
}

TEST(SignalBus, StreamDeliversUntilItsSubscriptionIsDisposed) {
    SignalBus bus;
    bus.Declare<Ping>(Layer::Local);
    Heard heard;
    const auto subscription = bus.GetStream<Ping>(Layer::Local)
                                  .Where([](const Ping& p) { return p.value > 1; })
                                  .Subscribe(Recording(heard, "stream"));

    bus.Fire(Ping{1}, Layer::Local);
    bus.Fire(Ping{2}, Layer::Local);
    subscription->Dispose();
    bus.Fire(Ping{3}, Layer::Local);
    // Ping 1 fails the filter since 1 > 1 is false, Ping 2 passes, and Ping 3 comes after the
    // subscription was disposed.
    EXPECT_EQ(heard, (Heard{"stream 2"}));
}

TEST(SignalBus, DeclaringTwiceOnOneBusIsAnErrorButAChildMayShadowItsParent) {
    SignalBus project;
    project.Declare<Ping>();
    EXPECT_THROW(project.Declare<Ping>(), std::runtime_error);

    SignalBus scene(&project);
    scene.Declare<Ping>();
    Heard heard;
    // Also shows that the rejected second Declare left the first one usable.
    const auto a = project.Subscribe(Recording(heard, "project"));
    const auto b = scene.Subscribe(Recording(heard, "scene"));
    scene.Fire(Ping{1});
    // The child's own declaration takes the signal, so it does not go on to the parent's
    // subscriber.
    EXPECT_EQ(heard, (Heard{"scene 1"}));
}

}  // namespace
}  // namespace sixages
