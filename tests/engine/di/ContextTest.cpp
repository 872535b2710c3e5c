/*
 * Drives a Context through its life and compares what happened with an expected list of lines.
 * Installers given to AddInstaller run at Start and bind a Journal, a plain vector of strings, as
 * a ready instance, so the objects the container builds write into the same vector the test holds.
 * A Worker adds a line for each role call and Made adds one on construction, which lets a plain
 * equality check the order of creation and calls. The last two tests need no workers: they cover
 * the start error and the link between parent and child contexts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/Context.h"
#include "engine/di/Installer.h"

namespace sixages {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

using Journal = std::vector<std::string>;

class FunctionInstaller final : public IInstaller {
public:
    explicit FunctionInstaller(std::function<void(Container&)> install) : install_(std::move(install)) {}
    void InstallBindings(Container& container) override { install_(container); }

private:
    std::function<void(Container&)> install_;
};

// The function runs when the Context starts, not here, so locals that a lambda captures by
// reference must still exist at Start.
std::shared_ptr<IInstaller> Installing(std::function<void(Container&)> install) {
    return std::make_shared<FunctionInstaller>(std::move(install));
}

// Execution order goes by type, so each N is a type of its own.
template <int N>
class Worker final : public IInitializable, public ITickable, public IDisposable {
public:
    using Dependencies = di::Deps<Journal>;
    // Dependencies lists the Journal alone, which the container supplies; the name comes from
    // WithArguments on the binding.
    Worker(std::shared_ptr<Journal> journal, std::string name)
        : journal_(std::move(journal)), name_(std::move(name)) {}
    void Initialize() override { journal_->push_back("init " + name_); }
    void Tick() override { journal_->push_back("tick " + name_); }
    void Dispose() override { journal_->push_back("dispose " + name_); }

private:
    std::shared_ptr<Journal> journal_;
    std::string name_;
};

class Made {
public:
    using Dependencies = di::Deps<Journal>;
    Made(const std::shared_ptr<Journal>& journal, const std::string& name) {
        journal->push_back("made " + name);
    }
};

enum class Kind { Lazy };

TEST(Context, StartInstallsInOrderThenCreatesEagerBindingsThenInitialises) {
    const auto journal = std::make_shared<Journal>();
    Context context("project");
    context.AddInstaller(Installing([&](Container& c) {
        journal->push_back("install first");
        c.Bind<Journal>().FromInstance(journal);
        // Has an identifier and no NonLazy, so Start must leave it uncreated; its line appears
        // with the first Resolve below.
        c.Bind<Made>().WithId(Kind::Lazy).WithArguments(std::string("lazy"));
        c.Bind<Worker<0>>().WithArguments(std::string("worker"));
    }));
    context.AddInstaller(Installing([&](Container& c) {
        journal->push_back("install second");
        c.Bind<Made>().WithArguments(std::string("eager")).NonLazy();
    }));

    context.Start();
    // Both installers finish before anything is created, and "made eager" precedes "init worker"
    // although the worker was bound first: eager creation comes before the Initialize calls.
    EXPECT_EQ(*journal, (Journal{"install first", "install second", "made eager", "init worker"}));

    context.GetContainer().Resolve<Made>(Kind::Lazy);
    EXPECT_EQ(journal->back(), "made lazy");
}

TEST(Context, RolesRunInExecutionOrderWithTiesInBindingOrderAndDisposeInReverse) {
    // Declared outside the block so that the dispose lines can still be read after the context is
    // gone.
    const auto journal = std::make_shared<Journal>();
    {
        Context context("project");
        context.AddInstaller(Installing([&](Container& c) {
            c.Bind<Journal>().FromInstance(journal);
            c.BindExecutionOrder<Worker<1>>(5);
            c.BindExecutionOrder<Worker<2>>(-1000);
            c.Bind<Worker<0>>().WithArguments(std::string("a"));
            // Names IInitializable alone, yet the journal below expects b to tick and be disposed
            // as well.
            c.BindInterfaces<Worker<1>, IInitializable>().WithArguments(std::string("b"));
            c.Bind<Worker<2>>().WithArguments(std::string("c"));
            c.Bind<Worker<3>>().WithArguments(std::string("d")).NonLazy();
        }));
        context.Start();
        context.Tick();
    }  // destroying the context tears it down
    // Worker<2> at -1000 goes first and Worker<1> at 5 last. Workers 0 and 3 have no order set and
    // fall between them, a before d as bound. Disposal is the exact reverse: b, d, a, c.
    EXPECT_EQ(*journal, (Journal{"init c", "init a", "init d", "init b",  //
                                 "tick c", "tick a", "tick d", "tick b",  //
                                 "dispose b", "dispose d", "dispose a", "dispose c"}));
}

TEST(Context, TearDownHappensOnceAndStopsTicking) {
    const auto journal = std::make_shared<Journal>();
    {
        Context context("project");
        context.AddInstaller(Installing([&](Container& c) {
            c.Bind<Journal>().FromInstance(journal);
            c.Bind<Worker<0>>().WithArguments(std::string("a"));
        }));
        context.Start();
        context.Dispose();
        context.Dispose();
        // After Dispose a Tick must add nothing; the second Dispose and the destructor must not
        // add another "dispose a" either.
        context.Tick();
    }
    EXPECT_EQ(*journal, (Journal{"init a", "dispose a"}));
}

TEST(Context, TransientBindingsTakeNoPartInRoles) {
    const auto journal = std::make_shared<Journal>();
    Context context("project");
    context.AddInstaller(Installing([&](Container& c) {
        c.Bind<Journal>().FromInstance(journal);
        // The one difference from the tests above: a transient binding has no single shared
        // instance for the context to drive, so neither init nor tick is journaled.
        c.Bind<Worker<0>>().WithArguments(std::string("a")).AsTransient();
    }));
    context.Start();
    context.Tick();
    EXPECT_TRUE(journal->empty());
}

TEST(Context, StartingTwiceIsAnError) {
    Context context("[GAME CONTEXT]");
    context.Start();
    EXPECT_THAT([&] { context.Start(); },
                ThrowsMessage<std::runtime_error>(StrEq("[Context] [GAME CONTEXT] has already started")));
}

TEST(Context, SceneContextsSeeTheProjectAndAreFoundByName) {
    Context project("project");
    project.GetContainer().Bind<Journal>();
    // Held by pointer so that it can be destroyed before its parent further down. The other child,
    // a local declared after project, also goes before it.
    auto menu = std::make_unique<Context>("[MENU CONTEXT]", &project);
    Context game("[GAME CONTEXT]", &project);

    EXPECT_EQ(game.Parent(), &project);
    EXPECT_EQ(game.GetContainer().Parent(), &project.GetContainer());
    // The child has no Journal binding of its own, so the lookup goes up to the parent and yields
    // the same object.
    EXPECT_EQ(game.GetContainer().Resolve<Journal>(), project.GetContainer().Resolve<Journal>());
    EXPECT_EQ(project.FindChild("[GAME CONTEXT]"), &game);
    EXPECT_EQ(project.FindChild("[MENU CONTEXT]"), menu.get());
    EXPECT_EQ(project.FindChild("[game context]"), nullptr);

    menu.reset();
    // A destroyed child must leave its parent's list, or FindChild would return a dangling
    // pointer.
    EXPECT_EQ(project.FindChild("[MENU CONTEXT]"), nullptr);
}

}  // namespace
}  // namespace sixages
