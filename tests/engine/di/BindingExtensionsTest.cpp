// Factory interfaces, a value rebound through a factory, and scene decorators driven by hand.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/di/BindingExtensions.h"
#include "engine/di/Installer.h"

namespace sixages {
namespace {

// The product of the factories. Its text records which call or source made it.
struct Made {
    std::string text;
};

// A dependency the factories take from the container, so a test sees that they are built from it.
struct Prefix {
    std::string text = "made:";
};

// One class implements the interface for zero to three arguments. The overloads differ in their
// parameters, and each turns its arguments into text and hands it to Make, which adds the injected
// prefix. The result therefore shows both which overload ran and that the container supplied the
// dependency.
class Maker final : public IFactory<Made>,
                    public IFactory<Made, int>,
                    public IFactory<Made, int, std::string>,
                    public IFactory<Made, int, std::string, char> {
public:
    using Dependencies = di::Deps<Prefix>;
    explicit Maker(std::shared_ptr<Prefix> prefix) : prefix_(std::move(prefix)) {}
    std::shared_ptr<Made> Create() override { return Make("none"); }
    std::shared_ptr<Made> Create(int a) override { return Make(std::to_string(a)); }
    std::shared_ptr<Made> Create(int a, std::string b) override { return Make(std::to_string(a) + b); }
    std::shared_ptr<Made> Create(int a, std::string b, char c) override {
        return Make(std::to_string(a) + b + c);
    }

private:
    std::shared_ptr<Made> Make(const std::string& what) const {
        return std::make_shared<Made>(Made{prefix_->text + what});
    }
    std::shared_ptr<Prefix> prefix_;
};

TEST(BindFactoryExtensions, BindsEachArityOfTheFactoryInterfaceToOneFactoryOfTheGivenClass) {
    Container container;
    // Maker lists Prefix as a dependency, so creating any of the factories below needs this
    // binding.
    container.Bind<Prefix>().AsSingle();
    // The first type is the factory class, the second its product, and the rest are the arguments
    // of Create. Each call binds one interface.
    BindFactoryExtensions::BindFactoryInterface<Maker, Made>(container);
    BindFactoryExtensions::BindFactoryInterface<Maker, Made, int>(container);
    BindFactoryExtensions::BindFactoryInterface<Maker, Made, int, std::string>(container);
    BindFactoryExtensions::BindFactoryInterface<Maker, Made, int, std::string, char>(container);

    EXPECT_EQ(container.Resolve<IFactory<Made>>()->Create()->text, "made:none");
    EXPECT_EQ((container.Resolve<IFactory<Made, int>>()->Create(1)->text), "made:1");
    // The prefix, then 2 as text, then "b".
    EXPECT_EQ((container.Resolve<IFactory<Made, int, std::string>>()->Create(2, "b")->text), "made:2b");
    EXPECT_EQ((container.Resolve<IFactory<Made, int, std::string, char>>()->Create(3, "b", 'c')->text),
              "made:3bc");
    using OneArgument = IFactory<Made, int>;
    EXPECT_EQ(container.Resolve<OneArgument>(), container.Resolve<OneArgument>()) << "single";
    // Resolving the class directly fails even though four bindings create it, so consumers have to
    // depend on the interface.
    EXPECT_THROW(container.Resolve<Maker>(), std::runtime_error) << "bound to the interface only";
}

// Counts its calls and gives `next`, which may be null.
class CountingFactory final : public IFactory<Made> {
public:
    std::shared_ptr<Made> Create() override {
        ++calls;
        return next;
    }
    // Public so that a test can check both when the factory runs and how often.
    int calls = 0;
    std::shared_ptr<Made> next;
};

// A second contract beside Made, used to see what a rebind leaves in place.
class IExtra {
public:
    virtual ~IExtra() = default;
};
// One object that answers for two contracts, so that one of them can be rebound without the other.
struct Both final : Made, IExtra {};

TEST(BindDefaultValueWithFactoryExtension, TheFactoryValueWinsOnFirstRequestAndNothingFallsBackToTheDefault) {
    struct Case {
        const char* name;
        std::shared_ptr<Made> made;
        std::string expected;
    };
    // A null product is a normal outcome here and not an error: it selects the value that was
    // bound before.
    for (const Case& c : {Case{"factory gives a value", std::make_shared<Made>(Made{"new"}), "new"},
                          Case{"factory gives nothing", nullptr, "default"}}) {
        Container container;
        container.Bind<Made>().FromInstance(std::make_shared<Made>(Made{"default"}));
        // The test keeps its own pointer to the factory so that it can read the call count
        // afterwards.
        auto factory = std::make_shared<CountingFactory>();
        factory->next = c.made;
        BindDefaultValueWithFactoryExtension::RebindValue<Made>(container, factory);
        // RebindValue only registers the factory; the call waits for the first Resolve.
        EXPECT_EQ(factory->calls, 0) << c.name << ": not before it is asked for";
        EXPECT_EQ(container.Resolve<Made>()->text, c.expected) << c.name;
        EXPECT_EQ(container.Resolve<Made>(), container.Resolve<Made>()) << c.name;
        // Three resolves came before this and the factory ran once. In the null case that means
        // the fallback is remembered too, and the factory is not asked again.
        EXPECT_EQ(factory->calls, 1) << c.name << ": single";
        EXPECT_EQ(container.ResolveAll<Made>().size(), 1u) << c.name << ": the old binding is replaced";
    }
}

TEST(BindDefaultValueWithFactoryExtension, TakesTheDefaultFromTheParentAndLeavesOtherContractsAlone) {
    Container parent;
    parent.Bind<Made>().FromInstance(std::make_shared<Made>(Made{"parent"}));
    Container child(&parent);
    // This factory's next is null, so the default is used. The child has no Made binding of its
    // own, which leaves the parent's as the default.
    BindDefaultValueWithFactoryExtension::RebindValue<Made>(child, std::make_shared<CountingFactory>());
    EXPECT_EQ(child.Resolve<Made>()->text, "parent");
    EXPECT_EQ(parent.ResolveAll<Made>().size(), 1u) << "the parent keeps its binding";

    Container container;
    const auto both = std::make_shared<Both>();
    // One binding answers for Both, Made and IExtra. Only Made is rebound below, so the other
    // contracts must still lead to this object.
    container.BindInterfacesAndSelf<Both, Made, IExtra>().FromInstance(both);
    auto factory = std::make_shared<CountingFactory>();
    factory->next = std::make_shared<Made>(Made{"new"});
    BindDefaultValueWithFactoryExtension::RebindValue<Made>(container, factory);
    EXPECT_EQ(container.Resolve<Made>()->text, "new");
    // Comparing the pointers converts both to IExtra first, so this tests for the same object and
    // not just an equal one.
    EXPECT_EQ(container.Resolve<IExtra>(), both) << "only the rebound contract moves";

    Container empty;
    // The exception comes from RebindValue itself and not from a later Resolve, so a contract
    // without a default is noticed during installation.
    EXPECT_THROW(BindDefaultValueWithFactoryExtension::RebindValue<Made>(empty, factory), std::runtime_error)
        << "no default to fall back to";
}

// Writes its name into a journal when it installs.
class JournalInstaller final : public IInstaller {
public:
    // Keeps a reference to the caller's journal, which must outlive the installer.
    JournalInstaller(std::vector<std::string>& journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}
    void InstallBindings(Container&) override { journal_.push_back(name_); }

private:
    std::vector<std::string>& journal_;
    std::string name_;
};

TEST(DecoratorContextExtensions, RunInstallsSceneBindingsThenDecoratorsThenLateDecoratorsIntoTheContainer) {
    std::vector<std::string> journal;
    SceneDecoratorContext decorator;
    // Added first on purpose: the late installer must still run last, so the order comes from the
    // kind of installer. Within one kind the order of adding counts, as installers 1 and 2 show.
    decorator.AddLateInstaller(std::make_shared<JournalInstaller>(journal, "late"));
    decorator.AddInstaller(std::make_shared<JournalInstaller>(journal, "installer 1"));
    // Added between the two installers, yet it must run before both, so decorators can build on
    // what the scene has bound.
    decorator.AddSceneBinding([&journal](Container& container) {
        journal.push_back("scene binding");
        container.Bind<Made>().FromInstance(std::make_shared<Made>(Made{"from the scene"}));
    });
    decorator.AddInstaller(std::make_shared<JournalInstaller>(journal, "installer 2"));
    // Called directly, without the container that Run supplies, this is a usage error. It must
    // throw before any installer runs, which the empty journal confirms.
    EXPECT_THROW(decorator.InstallDecoratorInstallers(), std::logic_error) << "not initialised";
    EXPECT_TRUE(journal.empty());

    Container container;
    DecoratorContextExtensions::Run(decorator, container);
    EXPECT_EQ(journal, (std::vector<std::string>{"scene binding", "installer 1", "installer 2", "late"}));
    // The binding made inside the callback is found in the container passed to Run, so the
    // decorator works on that container and not on one of its own.
    EXPECT_EQ(container.Resolve<Made>()->text, "from the scene");
}

}  // namespace
}  // namespace sixages
