/*
 * Checks the dependency injection container through small services and consumers. A test binds
 * types to contracts, resolves them and compares either the identity of the objects, to see what
 * is shared, or an int passed in with WithArguments, to see which binding answered. Parent and
 * child containers are covered as well: lookups go from child to parent, while a binding is built
 * in the container that holds it. Failures are matched on their full message, because that text is
 * what a user of the container gets to work with.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"

namespace sixages {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

enum class Slot { Left, Right };
// Has the same name and underlying value as Slot::Left, so the two can be told apart only if an
// identifier includes its enum type.
enum class Side { Left };

class IService {
public:
    virtual ~IService() = default;
    virtual int Value() const = 0;
};

// A second contract of Service, for checking bindings that answer for several contracts at once.
class IOther {
public:
    virtual ~IOther() = default;
};

class Service final : public IService, public IOther {
public:
    // The default lets the container create a Service without arguments. Tests that need to tell
    // services apart pass a number of their own.
    explicit Service(int value = 1) : value_(value) {}
    int Value() const override { return value_; }

private:
    int value_;
};

// A consumer that receives its service from the container. The Dependencies list names the
// constructor parameters in their order.
struct Holder {
    using Dependencies = di::Deps<IService>;
    explicit Holder(std::shared_ptr<IService> s) : service(std::move(s)) {}
    std::shared_ptr<IService> service;
};

// Keeps the order of the services, so a comparison with a plain list checks the order of
// resolution as well.
std::vector<int> Values(const std::vector<std::shared_ptr<IService>>& services) {
    std::vector<int> values;
    for (const auto& service : services) {
        values.push_back(service->Value());
    }
    return values;
}

TEST(Container, SingleGivesEveryConsumerTheSameInstance) {
    Container container;
    container.BindInterfaces<Service, IService>().AsSingle();
    container.Bind<Holder>().AsTransient();

    // Holder is transient, so each call builds a new one. An equal service can therefore only come
    // from sharing the Service itself.
    EXPECT_EQ(container.Resolve<Holder>()->service, container.Resolve<Holder>()->service);
}

TEST(Container, TransientGivesEachConsumerItsOwnInstance) {
    Container container;
    container.BindInterfaces<Service, IService>().AsTransient();
    container.Bind<Holder>().AsTransient();

    EXPECT_NE(container.Resolve<Holder>()->service, container.Resolve<Holder>()->service);
    // Asking for the contract directly follows the same rule as having it injected.
    EXPECT_NE(container.Resolve<IService>(), container.Resolve<IService>());
}

TEST(Container, InstanceBindingHandsOutTheGivenObject) {
    Container container;
    const auto given = std::make_shared<Service>(7);
    container.BindInterfacesAndSelf<Service, IService>().FromInstance(given);

    EXPECT_EQ(container.Resolve<Service>(), given);
    EXPECT_EQ(container.Resolve<IService>().get(), given.get());
}

TEST(Container, SelfAndInterfacesShareOneInstance) {
    Container container;
    // No scope is given, and the requests below still share one object: a binding without a scope
    // behaves as single.
    container.BindInterfacesAndSelf<Service, IService, IOther>();

    const auto self = container.Resolve<Service>();
    EXPECT_EQ(container.Resolve<IService>().get(), static_cast<IService*>(self.get()));
    // A base part may sit at another address than the whole object, so the pointer is converted to
    // the interface before the comparison.
    EXPECT_EQ(container.Resolve<IOther>().get(), static_cast<IOther*>(self.get()));
}

TEST(Container, InterfacesOnlyBindingDoesNotAnswerForTheConcreteType) {
    Container container;
    container.BindInterfaces<Service, IService>();

    EXPECT_EQ(container.Resolve<IService>()->Value(), 1);
    // The two ways to ask differ on a contract without a binding: TryResolve gives null, while
    // Resolve throws.
    EXPECT_EQ(container.TryResolve<Service>(), nullptr);
    EXPECT_THROW(container.Resolve<Service>(), std::runtime_error);
}

TEST(Container, IdentifiersTellBindingsOfOneContractApart) {
    Container container;
    // This binding has no identifier. It stands beside the identified ones without making the
    // lookup ambiguous.
    container.BindInterfaces<Service, IService>().WithArguments(10);
    container.BindInterfaces<Service, IService>().WithId(Slot::Left).WithArguments(20);
    container.BindInterfaces<Service, IService>().WithId(Slot::Right).WithArguments(30);
    container.BindInterfaces<Service, IService>().WithId(Side::Left).WithArguments(40);

    const struct {
        // An empty BindingId, as in the first row, asks for the binding without an identifier.
        BindingId id;
        int value;
    } cases[] = {{{}, 10}, {Slot::Left, 20}, {Slot::Right, 30}, {Side::Left, 40}};
    for (const auto& c : cases) {
        EXPECT_EQ(container.Resolve<IService>(c.id)->Value(), c.value) << c.id.ToString();
    }
}

// A service with the initialise role, so a test sees whether a context would still collect it.
class Initialised final : public IService, public IInitializable {
public:
    int Value() const override { return 7; }
    void Initialize() override {}
};

TEST(Container, RebindTakesOnlyThatContractOffTheOldBindingsAndKeepsIdentifiedOnes) {
    Container container;
    container.BindInterfaces<Service, IService, IOther>().WithArguments(10);
    container.BindInterfaces<Service, IService>().WithId(Slot::Left).WithArguments(20);
    // Resolved before the rebind so that the check below can tell the surviving object from a
    // newly made one.
    const auto other = container.Resolve<IOther>();
    container.Rebind<IService>().FromInstance(std::make_shared<Service>(30));
    EXPECT_EQ(container.Resolve<IService>()->Value(), 30);
    // The old binding no longer counts for IService, so the new one stands alone and Resolve has a
    // single answer.
    EXPECT_EQ(container.ResolveAll<IService>().size(), 1u);
    EXPECT_EQ(container.Resolve<IOther>(), other) << "the old binding still answers its other contract";
    EXPECT_EQ(container.Resolve<IService>(Slot::Left)->Value(), 20);

    Container roles;
    // NonLazy asks for the object to be made without anyone resolving it. After the rebind the
    // binding still has IInitializable as a contract, so it is made and its role is collected.
    roles.BindInterfaces<Initialised, IService, IInitializable>().NonLazy();
    roles.Rebind<IService>().FromInstance(std::make_shared<Service>(1));
    EXPECT_EQ(roles.CollectRoles().initializables.size(), 1u) << "it still answers for IInitializable";
    Container gone;
    // IService is the only contract here. The rebind takes it away and leaves nothing to ask for,
    // so NonLazy no longer causes the object to be made.
    gone.BindInterfaces<Initialised, IService>().NonLazy();
    gone.Rebind<IService>().FromInstance(std::make_shared<Service>(1));
    EXPECT_TRUE(gone.CollectRoles().initializables.empty()) << "a binding nothing can ask for is not made";
}

// Takes each kind of dependency once: a plain contract, one with an identifier, a list, and the
// container itself. The label is not in the Dependencies list, so it has to come from
// WithArguments and follows the resolved parameters.
class Wide {
public:
    using Dependencies = di::Deps<IService, di::Id<IService, Slot::Left>, di::All<IService>, Container>;
    Wide(std::shared_ptr<IService> plain, std::shared_ptr<IService> left,
         std::vector<std::shared_ptr<IService>> all, Container& container, std::string label)
        : plain(std::move(plain)),
          left(std::move(left)),
          all(std::move(all)),
          container(&container),
          label(std::move(label)) {}

    std::shared_ptr<IService> plain;
    std::shared_ptr<IService> left;
    std::vector<std::shared_ptr<IService>> all;
    // Kept as a plain pointer to compare addresses; Wide does not own the container.
    Container* container;
    std::string label;
};

TEST(Container, ConstructorGetsEveryKindOfDependencyThenExtraArguments) {
    Container container;
    container.BindInterfaces<Service, IService>().WithArguments(1);
    // WithId and WithArguments can be chained in either order; the identifier test above has them
    // the other way round.
    container.BindInterfaces<Service, IService>().WithArguments(2).WithId(Slot::Left);
    container.Bind<Wide>().WithArguments(std::string("gameState"));

    const auto wide = container.Resolve<Wide>();
    EXPECT_EQ(wide->plain->Value(), 1);
    EXPECT_EQ(wide->left->Value(), 2);
    EXPECT_EQ(Values(wide->all), (std::vector<int>{1}));  // All<T> is the bindings without identifier
    EXPECT_EQ(wide->container, &container);
    EXPECT_EQ(wide->label, "gameState");
}

TEST(Container, FactoryIsGivenTheContainerThatHoldsTheBinding) {
    Container parent;
    Container* given = nullptr;
    // The factory stores the address of the container it receives, so the test can tell whether
    // the parent or the child was handed over.
    parent.BindInterfaces<Service, IService>().FromFactory([&](Container& c) {
        given = &c;
        return std::make_shared<Service>(5);
    });
    Container child(&parent);

    EXPECT_EQ(child.Resolve<IService>()->Value(), 5);
    // The request came through the child, but the binding lives in the parent, so the parent is
    // what the factory sees.
    EXPECT_EQ(given, &parent);
}

TEST(Container, ChildSeesParentBindingsAndPrefersItsOwn) {
    Container parent;
    parent.BindInterfaces<Service, IService>().WithArguments(1);
    parent.Bind<Holder>();
    Container child(&parent);
    child.BindInterfaces<Service, IService>().WithArguments(2);

    EXPECT_EQ(child.Resolve<IService>()->Value(), 2);
    // The child's binding hides the parent's only for requests made through the child.
    EXPECT_EQ(parent.Resolve<IService>()->Value(), 1);
    // The parent's binding is built in the parent, so it never sees what a child overrides.
    EXPECT_EQ(child.Resolve<Holder>()->service->Value(), 1);
}

TEST(Container, ResolveAllSeesThisContainerUnlessParentsAreAsked) {
    Container grandparent;
    grandparent.BindInterfaces<Service, IService>().WithArguments(1);
    Container parent(&grandparent);
    parent.BindInterfaces<Service, IService>().WithArguments(2);
    parent.BindInterfaces<Service, IService>().WithArguments(3);
    parent.BindInterfaces<Service, IService>().WithArguments(9).WithId(Slot::Left);
    Container child(&parent);
    child.BindInterfaces<Service, IService>().WithArguments(4);

    EXPECT_EQ(Values(child.ResolveAll<IService>()), (std::vector<int>{4}));
    EXPECT_EQ(Values(parent.ResolveAll<IService>()), (std::vector<int>{2, 3}));
    // Nearest container first, then its parents, with the order of binding kept inside each: 4,
    // then 2 and 3, then 1. The 9 has an identifier and is left out.
    EXPECT_EQ(Values(child.ResolveAllIncludingParents<IService>()), (std::vector<int>{4, 2, 3, 1}));
    // With an identifier only the matching bindings count, here the one held by the parent.
    EXPECT_EQ(Values(child.ResolveAllIncludingParents<IService>(Slot::Left)), (std::vector<int>{9}));
    // Nothing bound gives an empty list and not an exception, unlike Resolve for a single object.
    EXPECT_TRUE(child.ResolveAll<IOther>().empty());
}

TEST(Container, MissingBindingMessageNamesTypeAndIdentifier) {
    Container parent;
    // Bound without an identifier. The identified requests below must not fall back to it.
    parent.BindInterfaces<Service, IService>();
    Container child(&parent);

    // Identifiers are printed as the enum type with its underlying number, so Slot::Right reads
    // Slot(1) and Side::Left reads Side(0).
    const struct {
        BindingId id;
        std::string message;
    } cases[] = {
        {Slot::Right,
         "[Container] No binding for sixages::(anonymous namespace)::IService with identifier "
         "sixages::(anonymous namespace)::Slot(1)"},
        {Side::Left,
         "[Container] No binding for sixages::(anonymous namespace)::IService with identifier "
         "sixages::(anonymous namespace)::Side(0)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id.ToString());
        EXPECT_THAT([&] { child.Resolve<IService>(c.id); },
                    ThrowsMessage<std::runtime_error>(StrEq(c.message)));
    }
    EXPECT_THAT(
        [&] { child.Resolve<IOther>(); },
        ThrowsMessage<std::runtime_error>(
            StrEq("[Container] No binding for sixages::(anonymous namespace)::IOther with identifier none")));
}

// Declared ahead because Egg names it in its dependency list and constructor, while Chicken in
// turn needs Egg.
struct Chicken;
struct Egg {
    using Dependencies = di::Deps<Chicken>;
    explicit Egg(std::shared_ptr<Chicken>) {}
};
struct Chicken {
    using Dependencies = di::Deps<Egg>;
    explicit Chicken(std::shared_ptr<Egg>) {}
};

TEST(Container, FailedCreationNamesTheTypeBeingCreated) {
    // Each attempt does both the binding and the resolving, so a row is complete in itself and
    // gets a fresh container in the loop below.
    const struct {
        std::function<void(Container&)> attempt;
        std::string message;
    } cases[] = {
        {[](Container& c) {
             // Egg needs Chicken, which needs Egg again. The message names the type whose creation
             // was entered twice.
             c.Bind<Egg>().AsTransient();
             c.Bind<Chicken>();
             c.Resolve<Egg>();
         },
         "[Container] Circular dependency while creating sixages::(anonymous namespace)::Egg"},
        {[](Container& c) {
             // Without WithArguments nothing supplies the label, so the constructor cannot be
             // called.
             c.Bind<Wide>();
             c.Resolve<Wide>();
         },
         "[Container] Cannot create sixages::(anonymous namespace)::Wide: it needs arguments, a factory or "
         "an "
         "instance"},
        {[](Container& c) {
             // A null from the factory counts as a failure and is not passed on to the consumer.
             // The message names the bound class Service, although IService was requested.
             c.BindInterfaces<Service, IService>().FromFactory([](Container&) { return nullptr; });
             c.Resolve<IService>();
         },
         "[Container] The factory of sixages::(anonymous namespace)::Service returned nothing"},
        {[](Container& c) {
             // Two bindings answer for Service with no identifier to separate them. Resolve
             // refuses to choose, so neither the first nor the last one wins silently.
             c.Bind<Service>();
             c.BindInterfacesAndSelf<Service, IService>();
             c.Resolve<Service>();
         },
         "[Container] Several bindings for sixages::(anonymous namespace)::Service with identifier none"},
    };
    for (const auto& c : cases) {
        Container container;
        EXPECT_THAT([&] { c.attempt(container); }, ThrowsMessage<std::runtime_error>(StrEq(c.message)));
    }
}

// Records which container injected it and uses that container to fetch a service. A null pointer
// in by means that Inject was not called.
class Injected final : public IInjectable {
public:
    void Inject(Container& container) override {
        by = &container;
        service = container.Resolve<IService>();
    }
    Container* by = nullptr;
    std::shared_ptr<IService> service;
};

TEST(Container, ObjectsItCreatesAreInjectedAndGivenInstancesAreNot) {
    Container parent;
    parent.BindInterfaces<Service, IService>();
    parent.Bind<Injected>();
    Container child(&parent);
    const auto given = std::make_shared<Injected>();
    child.Bind<Injected>().FromInstance(given);

    EXPECT_EQ(parent.Resolve<Injected>()->by, &parent);
    // An object passed to FromInstance is handed out as it is. Whoever made it has to inject it
    // when that is needed.
    EXPECT_EQ(child.Resolve<Injected>()->by, nullptr);

    Injected outside;
    // An object the container neither made nor holds can be injected by hand. It receives the
    // child, and its service is found through the parent.
    child.Inject(outside);
    EXPECT_EQ(outside.by, &child);
    EXPECT_EQ(outside.service->Value(), 1);
}

// A minimal signal whose number shows that the payload arrives along with the notification.
struct Ping {
    int value = 0;
};

TEST(Container, EachContainerBindsItsOwnBusChainedToTheParents) {
    Container parent;
    // Declared on the parent alone; the child's bus below can fire the signal without declaring it
    // again.
    parent.GetSignalBus().Declare<Ping>();
    Container child(&parent);
    std::vector<int> heard;
    const auto subscription =
        parent.GetSignalBus().Subscribe<Ping>([&](const Ping& p) { heard.push_back(p.value); });

    // Nothing here binds SignalBus, so each container must provide its own bus. The child answers
    // with its own and not with its parent's.
    EXPECT_EQ(child.Resolve<SignalBus>().get(), &child.GetSignalBus());
    // The listener sits on the parent's bus, so it hears this only if the child's bus passes the
    // signal upwards.
    child.Resolve<SignalBus>()->Fire(Ping{3});
    EXPECT_EQ(heard, (std::vector<int>{3}));
}

}  // namespace
}  // namespace sixages
