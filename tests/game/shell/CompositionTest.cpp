// The composition root's helpers: the substitution registry, the ordered role phases and the analytics
// service's key and events.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/shell/PriorityRoles.h"
#include "game/shell/ResourceSubstitute.h"
#include "game/support/utils/Analytics.h"

#include "PersistenceTestSupport.h"

namespace sixages::game {
namespace {

class IService {
public:
    virtual ~IService() = default;
    virtual std::string Name() const = 0;
};
class DefaultService final : public IService {
public:
    std::string Name() const override { return "default"; }
};
class OtherService final : public IService {
public:
    std::string Name() const override { return "other"; }
};

class ResourceSubstitutes : public ::testing::Test {
protected:
    ~ResourceSubstitutes() override { ResourceSubstitute::Clear(); }
    static std::string Bound() {
        Container container;
        ResourceSubstitute::BindSubstituteInterfacesTo<IService, DefaultService>(container);
        return container.Resolve<IService>()->Name();
    }
    static std::string BoundFromInstance() {
        Container container;
        ResourceSubstitute::BindFromSubstitute<IService>(container, std::make_shared<DefaultService>());
        return container.Resolve<IService>()->Name();
    }
};

TEST_F(ResourceSubstitutes, DefaultsUnlessAClassOrAnInstanceIsRegistered) {
    EXPECT_EQ(Bound(), "default");
    EXPECT_EQ(BoundFromInstance(), "default");
    ResourceSubstitute::AddSubstitute<IService, OtherService>();
    EXPECT_EQ(Bound(), "other");
    EXPECT_EQ(*ResourceSubstitute::GetSubstituteType<IService>(), std::type_index(typeid(OtherService)));
    ResourceSubstitute::AddSubstitute<IService>(std::make_shared<OtherService>());
    EXPECT_EQ(BoundFromInstance(), "other");
}

TEST_F(ResourceSubstitutes, AddTwiceFailsReplaceOverwritesRemoveSaysWhetherAnythingWent) {
    ResourceSubstitute::AddSubstitute<IService, OtherService>();
    EXPECT_THROW((ResourceSubstitute::AddSubstitute<IService, DefaultService>()), std::invalid_argument);
    ResourceSubstitute::ReplaceSubstitute<IService, DefaultService>();
    EXPECT_EQ(Bound(), "default");
    EXPECT_TRUE(ResourceSubstitute::RemoveSubstitute<IService>()) << "present in one map only";
    EXPECT_FALSE(ResourceSubstitute::RemoveSubstitute<IService>()) << "absent";
    ResourceSubstitute::ReplaceSubstitute<IService>(std::make_shared<OtherService>());
    EXPECT_EQ(BoundFromInstance(), "other");
    EXPECT_EQ(ResourceSubstitute::GetSubstituteType<IService>(), std::nullopt);
}

TEST_F(ResourceSubstitutes, AStoredInstanceOfTheWrongTypeIsAnErrorWhenUsed) {
    ResourceSubstitute::AddSubstitute(typeid(IService), std::any(std::make_shared<int>(7)));
    EXPECT_THROW(BoundFromInstance(), std::invalid_argument);
}

// Appends its name to a journal on each pass; "boom" throws.
class Step : public ILateFixed {
public:
    Step(std::vector<std::string>& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    void LateFixed() override {
        if (_name == "boom")
            throw std::runtime_error("it broke");
        _journal.push_back(_name);
    }

private:
    std::vector<std::string>& _journal;
    std::string _name;
};
class Early final : public Step {
    using Step::Step;
};
class Late final : public Step {
    using Step::Step;
};

TEST(LateFixedManager, RunsByPriorityThenListOrderAndRefusesTwoPrioritiesForOneObject) {
    std::vector<std::string> journal;
    std::vector<std::shared_ptr<ILateFixed>> objects{
        std::make_shared<Late>(journal, "late"), std::make_shared<Step>(journal, "plain1"),
        std::make_shared<Early>(journal, "early"), std::make_shared<Step>(journal, "plain2")};
    const LateFixedManager manager(
        objects, {RolePriority<ILateFixed>::Of<Late>(5), RolePriority<ILateFixed>::Of<Early>(-3)});
    manager.OnLateFixed();
    EXPECT_EQ(journal, (std::vector<std::string>{"early", "plain1", "plain2", "late"}));
    EXPECT_THROW(LateFixedManager(
                     objects, {RolePriority<ILateFixed>::Of<Step>(1), RolePriority<ILateFixed>::Of<Late>(2)}),
                 std::invalid_argument)
        << "Late is a Step too";
    EXPECT_NO_THROW(LateFixedManager(
        objects, {RolePriority<ILateFixed>::Of<Step>(1), RolePriority<ILateFixed>::Of<Late>(1)}))
        << "the same value twice is one priority";

    journal.clear();
    const LateFixedManager failing(
        {std::make_shared<Step>(journal, "a"), std::make_shared<Step>(journal, "boom"),
         std::make_shared<Step>(journal, "c")});
    try {
        failing.OnLateFixed();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("[LateFixedManager]"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("it broke"), std::string::npos);
    }
    EXPECT_EQ(journal, std::vector<std::string>{"a"}) << "the rest of the pass is not run";
}

class AnalyticsKey : public DataDirectory {
protected:
    void TearDown() override {
        unsetenv(Analytics::kKeyVariable);
        Analytics::Instance().Reset();
        DataDirectory::TearDown();
    }
    std::filesystem::path Settings() const { return Dir() / "settings.json"; }
};

TEST_F(AnalyticsKey, ComesFromTheVariableElseTheSettingsFileAndMustBeThirtyTwoHexDigits) {
    EXPECT_EQ(Analytics::ReadApiKey(Settings()), "") << "neither";
    Put(Settings(), R"({"analyticsKey": "00112233445566778899aabbccddeeff"})");
    EXPECT_EQ(Analytics::ReadApiKey(Settings()), "00112233445566778899aabbccddeeff");
    setenv(Analytics::kKeyVariable, "ffffffffffffffffffffffffffffffff", 1);
    EXPECT_EQ(Analytics::ReadApiKey(Settings()), "ffffffffffffffffffffffffffffffff") << "the variable wins";
    unsetenv(Analytics::kKeyVariable);
    Put(Settings(), "{ not json");
    LogCapture log;
    EXPECT_EQ(Analytics::ReadApiKey(Settings()), "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, Settings().string()));

    for (const char* bad :
         {"", "0123", "0123456789abcdef0123456789abcdeg", "0123456789abcdef0123456789abcdef0"}) {
        Analytics::Instance().Initialize(bad, Dir());
        EXPECT_FALSE(Analytics::Instance().IsOn()) << bad;
    }
    Analytics::Instance().LogEvent("START_GAME");
    EXPECT_FALSE(std::filesystem::exists(Dir() / Analytics::kEventsFile)) << "nothing is recorded while off";
}

TEST_F(AnalyticsKey, EventsGoToTheLocalFileAndTheLogButNeverTheKey) {
    const std::string key = "0123456789abcdef0123456789abcdef";
    LogCapture log;
    Analytics::Instance().SetLogging(true);
    Analytics::Instance().Initialize(key, Dir());
    Analytics::Instance().LogEvent("START_GAME");
    Analytics::Instance().LogEvent("START_GAME");
    std::ifstream in(Dir() / Analytics::kEventsFile);
    std::string line;
    int lines = 0;
    while (std::getline(in, line)) {
        ++lines;
        EXPECT_NE(line.find(R"("event":"START_GAME")"), std::string::npos) << line;
        EXPECT_EQ(line.find(key), std::string::npos);
    }
    EXPECT_EQ(lines, 2);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Analytics event START_GAME"));
    EXPECT_FALSE(log.Contains(LogLevel::Info, key));
}

}  // namespace
}  // namespace sixages::game
