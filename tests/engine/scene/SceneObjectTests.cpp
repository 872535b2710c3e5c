/*
 * Exercises scene objects through their public interface: lookup by path, ids, layers, component
 * searches, moves between scenes and survival when a scene is destroyed. Each test starts from a
 * fresh scene holding one root object and grows a small hierarchy under it. The fixture is itself
 * named SceneObject and hides the engine class, which is why the tests spell out
 * sixages::SceneObject. Addresses are compared where identity matters, and the id passed to the
 * constructor where the order of a search matters.
 */
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace sixages {
namespace {

// Has no tie to Component, so a search for it must match components by an interface they also
// implement.
class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual int Id() const = 0;
};

class Greeter : public Behaviour, public IGreeter {
public:
    explicit Greeter(int id) : id_(id) {}
    int Id() const override { return id_; }

private:
    int id_;
};

class Plain : public Component {};

class SceneObject : public ::testing::Test {
protected:
    Scene scene_{"test"};
    // Refers to an object made by scene_, so it must stay declared after scene_: members are
    // initialised in declaration order.
    sixages::SceneObject& root_ = scene_.CreateObject("root");
};

TEST_F(SceneObject, FindFollowsAPathOfChildNames) {
    sixages::SceneObject& a = root_.CreateChild("a");
    sixages::SceneObject& b = a.CreateChild("b");
    sixages::SceneObject& c = b.CreateChild("c");
    // Find still passes through the inactive b to reach c.
    b.SetActive(false);

    EXPECT_EQ(root_.Find("a"), &a);
    EXPECT_EQ(root_.Find("a/b/c"), &c);
    EXPECT_EQ(a.Find("b/c"), &c);
    EXPECT_EQ(root_.Find("a/x"), nullptr);
    // b is a grandchild of the root, and a bare name matches direct children only.
    EXPECT_EQ(root_.Find("b"), nullptr);
    EXPECT_EQ(root_.Find(""), nullptr);
}

TEST_F(SceneObject, InstanceIdsDifferForEveryObjectAndComponent) {
    sixages::SceneObject& other = scene_.CreateObject("other");
    const Greeter& greeter = other.AddComponent<Greeter>(1);
    // A set drops duplicates, so its size is 5 only if all five ids differ. Transforms count as
    // components with ids of their own.
    const std::set<int> ids{root_.InstanceId(), root_.GetTransform().InstanceId(), other.InstanceId(),
                            other.GetTransform().InstanceId(), greeter.InstanceId()};
    EXPECT_EQ(ids.size(), 5u);
    EXPECT_EQ(root_.Hash(), root_.InstanceId());
}

TEST_F(SceneObject, LayerMustBeBetween0And31) {
    for (const int layer : {0, 5, 31}) {
        root_.SetLayer(layer);
        EXPECT_EQ(root_.Layer(), layer);
    }
    for (const int layer : {-1, 32}) {
        SCOPED_TRACE(layer);
        try {
            root_.SetLayer(layer);
            // FAIL returns from the test, so if -1 were accepted, 32 would not be tried.
            FAIL() << "no exception";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Layer must be between 0 and 31");
        }
    }
}

TEST_F(SceneObject, GetComponentFindsClassesAndInterfacesInTheOrderAdded) {
    Greeter& first = root_.AddComponent<Greeter>(1);
    root_.AddComponent<Plain>();
    Greeter& second = root_.AddComponent<Greeter>(2);

    EXPECT_EQ(root_.GetComponent<sixages::Transform>(), &root_.GetTransform());
    EXPECT_EQ(root_.GetComponent<IGreeter>(), &first);
    EXPECT_EQ(root_.GetComponent<Greeter>(), &first);
    EXPECT_EQ(root_.GetComponents<IGreeter>(), (std::vector<IGreeter*>{&first, &second}));
    // Three added components plus the Transform the object already had.
    EXPECT_EQ(root_.GetComponents<Component>().size(), 4u);
    EXPECT_EQ(scene_.CreateObject("bare").GetComponent<IGreeter>(), nullptr);
}

TEST_F(SceneObject, GetComponentInParentLooksAtItselfThenUpSkippingInactiveObjects) {
    root_.AddComponent<Greeter>(1);
    sixages::SceneObject& middle = root_.CreateChild("middle");
    Greeter& middleGreeter = middle.AddComponent<Greeter>(2);
    sixages::SceneObject& leaf = middle.CreateChild("leaf");

    EXPECT_EQ(leaf.GetComponentInParent<IGreeter>()->Id(), 2);
    EXPECT_EQ(middle.GetComponentInParent<IGreeter>(), &middleGreeter);

    middle.SetActive(false);
    // The search skips the inactive middle but does not stop there; it goes on up to the root's
    // greeter.
    EXPECT_EQ(leaf.GetComponentInParent<IGreeter>()->Id(), 1);
    EXPECT_EQ(leaf.GetComponentInParent<IGreeter>(true)->Id(), 2);
    EXPECT_EQ(leaf.GetComponentInParent<Plain>(true), nullptr);
}

TEST_F(SceneObject, GetComponentInChildrenSearchesDepthFirstSkippingInactiveSubtrees) {
    sixages::SceneObject& first = root_.CreateChild("first");
    // Puts greeter 1 a level deeper than greeter 2, so only a depth-first search returns 1 first.
    first.CreateChild("deep").AddComponent<Greeter>(1);
    sixages::SceneObject& second = root_.CreateChild("second");
    second.AddComponent<Greeter>(2);
    sixages::SceneObject& hidden = root_.CreateChild("hidden");
    hidden.CreateChild("under").AddComponent<Greeter>(3);
    hidden.SetActive(false);

    EXPECT_EQ(root_.GetComponentInChildren<IGreeter>()->Id(), 1);
    EXPECT_EQ(second.GetComponentInChildren<IGreeter>()->Id(), 2);
    // Starting at the inactive object itself changes nothing: its subtree is still skipped.
    EXPECT_EQ(hidden.GetComponentInChildren<IGreeter>(), nullptr);
    EXPECT_EQ(hidden.GetComponentInChildren<IGreeter>(true)->Id(), 3);

    const auto ids = [](const std::vector<IGreeter*>& found) {
        std::vector<int> result;
        for (const IGreeter* greeter : found) {
            result.push_back(greeter->Id());
        }
        return result;
    };
    EXPECT_EQ(ids(root_.GetComponentsInChildren<IGreeter>()), (std::vector<int>{1, 2}));
    EXPECT_EQ(ids(root_.GetComponentsInChildren<IGreeter>(true)), (std::vector<int>{1, 2, 3}));
}

TEST_F(SceneObject, MovingUnderAParentInAnotherSceneMovesItThere) {
    Scene other("other");
    sixages::SceneObject& host = other.CreateObject("host");
    sixages::SceneObject& child = root_.CreateChild("child");

    root_.GetTransform().SetParent(&host.GetTransform());

    EXPECT_EQ(&root_.GetScene(), &other);
    EXPECT_EQ(&child.GetScene(), &other);
    EXPECT_EQ(scene_.RootCount(), 0);
    // Without a parent the object becomes a root of the scene it is in now, not of the one that
    // created it, giving two roots with host.
    root_.GetTransform().SetParent(nullptr);
    EXPECT_EQ(&root_.GetScene(), &other);
    EXPECT_EQ(other.RootCount(), 2);
}

TEST_F(SceneObject, DontDestroyOnLoadKeepsTheWholeRootWhenItsSceneGoes) {
    auto level = std::make_unique<Scene>("level");
    sixages::SceneObject& kept = level->CreateObject("kept");
    sixages::SceneObject& child = kept.CreateChild("child");
    const Ref<sixages::SceneObject> keptRef(kept);

    // Called on the child, yet the whole tree up to its root has to move.
    child.DontDestroyOnLoad();
    level.reset();

    // Must be an ASSERT: the lines below go through kept, which would dangle if the object had
    // been destroyed.
    ASSERT_TRUE(keptRef);
    EXPECT_EQ(&kept.GetScene(), &Scene::Persistent());
    EXPECT_EQ(kept.Find("child"), &child);
    DestroyImmediate(kept);
    EXPECT_FALSE(keptRef);
}

}  // namespace
}  // namespace sixages
