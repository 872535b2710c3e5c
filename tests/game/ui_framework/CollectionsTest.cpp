// The element collections, each on a scene object of a test scene with an item template of test views.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TestUi.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Object.h"
#include "game/ui_framework/UiListCollections.h"
#include "game/ui_framework/UiPooledCollection.h"
#include "game/ui_framework/UiUniqueCollections.h"

namespace sixages::game::test {
namespace {

// An item named by the text it is given, filed under that text.
class TestItem final : public UiView, public IParametrizedView<std::string>, public IUniqueView<std::string> {
public:
    void Parametrize(std::string text) override {
        // The parameter hides the field of the same name, so without this-> the text would be
        // moved into itself and the field left unset.
        this->text = std::move(text);
        // Counts texts handed over, not items made: a pooled item given "a" and later "c" reads 2,
        // one made by Resize reads 0.
        ++parametrized;
    }
    std::string Key() const override { return text; }
    std::string text;
    int parametrized = 0;
};

// Gives each test a fresh scene, template library and container, and makes collections wired to
// them. Members are built in the order they are declared, so scene has to stay above root, which
// is created in it.
class Collections : public ::testing::Test {
protected:
    Collections() {
        RegisterTestTypes();
        ComponentRegistry::Main().Register<TestItem>("TestItem");
    }
    ~Collections() override { scene.DestroyAll(); }

    // Adds the collection to an object of its own and points it at root for its items, so the
    // children of root are items alone. Collections made in one test share that root. The template
    // and root are set before Inject, so they are in place when the collection is injected.
    template <class TCollection>
    TCollection& Make() {
        auto& collection = scene.CreateObject("collection").AddComponent<TCollection>();
        collection.prefab = library.Load("ui/Item");
        collection.collectionRoot = Ref<Transform>(&root.GetTransform());
        container.Inject(collection);
        return collection;
    }
    template <class TCollection>
    static std::vector<std::string> Texts(const TCollection& collection) {
        std::vector<std::string> texts;
        for (TestItem* item : collection.Items()) texts.push_back(item->text);
        return texts;
    }
    static void EndFrame() { ProcessDestroyed(); }

    Scene scene{"collections"};
    SceneObject& root = scene.CreateObject("root");
    PrefabLibrary library{SIXAGES_TEST_ASSETS};
    Container container;
};

TEST_F(Collections, AListMakesShowsAndParentsItsItemsAndRemovesByPosition) {
    auto& list = Make<UiListCollection<TestItem, std::string>>();
    TestItem* a = list.Create("a");
    list.Create("b");
    list.Create("c");
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(a->IsShow());
    EXPECT_EQ(a->GetTransform().Parent(), &root.GetTransform());
    list.Remove(*a);
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"b", "c"}));
    // The reference is still good because no frame has ended since the removal: the object goes
    // only at EndFrame.
    EXPECT_THROW(list.Remove(*a), std::out_of_range) << "no longer an item";
    EXPECT_EQ(list.Count(), 2u);
    EXPECT_THROW(list.RemoveAt(5), std::out_of_range);
    list.Clear();
    EndFrame();
    EXPECT_EQ(root.GetTransform().ChildCount(), 0);
}

TEST_F(Collections, AResizableListKeepsTheNewestItemsWhenItShrinks) {
    auto& list = Make<UiResizableListCollection<TestItem>>();
    list.Resize(3);
    // A copy of the pointers, taken while there are three items: Resize(1) drops the first two,
    // and made[2] still names the survivor to compare with.
    std::vector<TestItem*> made = list.Items();
    list.Resize(1);
    EXPECT_EQ(list.Items(), std::vector<TestItem*>{made[2]});
    EXPECT_EQ(made[2]->parametrized, 0);
}

TEST_F(Collections, APoolReusesADespawnedItemAndKeepsTheLiveOrder) {
    auto& pool = Make<UiPooledCollection<TestItem, std::string>>();
    TestItem* a = pool.Create("a");
    pool.Create("b");
    pool.Despawn(*a);
    EXPECT_FALSE(a->IsShow());
    TestItem* c = pool.Create("c");
    EXPECT_EQ(c, a) << "the old A object is reused";
    EXPECT_TRUE(c->IsShow());
    EXPECT_EQ(c->parametrized, 2);
    // The reused object joins at the end instead of taking back its old first place, so the live
    // order follows the latest Create of each item.
    EXPECT_EQ(Texts(pool), (std::vector<std::string>{"b", "c"}));
    pool.Clear();
    EXPECT_EQ(pool.Count(), 0u);
    EndFrame();
    // Three Create calls made two objects, since c took over that of a. Both are still children of
    // root after Clear and the end of the frame.
    EXPECT_EQ(root.GetTransform().ChildCount(), 2) << "pooled items are never destroyed";
}

TEST_F(Collections, AStaticListClearsWithoutDestroying) {
    auto& list = scene.CreateObject("static").AddComponent<UiStaticCollection<TestItem>>();
    TestItem& item = scene.CreateObject("placed").AddComponent<TestItem>();
    list.Views().Add(item);
    list.Clear();
    EndFrame();
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_TRUE(Ref<TestItem>(&item));
}

TEST_F(Collections, KeyedCollectionsFileByTheReportedKey) {
    auto& ordered = Make<UiUniqueOrderedCollection<std::string, TestItem>>();
    auto& sorted = Make<UiUniqueCollection<std::string, TestItem>>();
    // With b before a, creation order and key order differ; keys given in sorted order would make
    // both kinds list their items alike.
    for (const char* key : {"b", "a", "c"}) {
        ordered.Create(key);
        sorted.Create(key);
    }
    EXPECT_EQ(Texts(ordered), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(Texts(sorted), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(ordered.At("x"), nullptr) << "the ordered kind gives none";
    EXPECT_THROW(sorted.At("x"), std::out_of_range) << "the other one fails";
    EXPECT_THROW(sorted.Remove("x"), std::out_of_range);
    EXPECT_THROW(sorted.Create("a"), std::invalid_argument);
    EXPECT_TRUE(sorted.Contains("b"));
    sorted.Remove("b");
    EXPECT_FALSE(sorted.Contains("b"));

    std::vector<std::string> destroyed;
    // Each object notes its own destruction through a disposable, which holds a copy of the text
    // so that the item need not be read by then. EndFrame has to run inside this test, as the
    // disposables write to a local vector.
    for (TestItem* item : ordered.Items()) {
        item->GetSceneObject().Disposables().Add(
            Disposable::Create([&destroyed, text = item->text] { destroyed.push_back(text); }));
    }
    ordered.Clear();
    EndFrame();
    EXPECT_EQ(destroyed, (std::vector<std::string>{"b", "a", "c"})) << "creation order";
}

TEST_F(Collections, AKeyedStaticCollectionFilesItsPlacedItemsWhenItWakes) {
    SceneObject& holder = scene.CreateObject("holder");
    // Adding the component to an inactive object puts off its waking, so the views can be filled
    // first. SetActive(true) then wakes it and files them by key, so each text must be set by
    // then.
    holder.SetActive(false);
    auto& keyed = holder.AddComponent<UiUniqueStaticCollection<std::string, TestItem>>();
    for (const char* key : {"x", "y"}) {
        TestItem& item = scene.CreateObject(key).AddComponent<TestItem>();
        item.text = key;
        keyed.views.push_back(&item);
    }
    holder.SetActive(true);
    EXPECT_TRUE(keyed.Contains("y"));
    keyed.Remove("x");
    EXPECT_EQ(keyed.views.size(), 1u);
    EXPECT_THROW(keyed.At("x"), std::out_of_range);
}

// An item whose object is destroyed from outside is dropped, never touched: before the handles, Clear
// read the freed item (a crash, or heap-use-after-free under the sanitizers).
template <class TCollection>
void DropsAnItemDestroyedFromOutside(TCollection& collection, const std::function<void()>& makeThree) {
    // Names the collection type in a failure message, as this helper runs for six kinds. The
    // collection must come in empty: a leftover item would break the count of three.
    SCOPED_TRACE(TypeName(typeid(TCollection)));
    makeThree();
    // A failed ASSERT leaves this helper at once, which keeps the indexing below from running on a
    // shorter list.
    ASSERT_EQ(collection.Count(), 3u);
    TestItem* gone = collection.Items()[1];
    const std::string keptFirst = collection.Items()[0]->text;
    // Destroys at once, not at the end of the frame, so gone must not be read from here on.
    DestroyImmediate(gone->GetSceneObject());
    EXPECT_EQ(collection.Count(), 2u);
    EXPECT_EQ(collection.Items().size(), 2u);
    EXPECT_EQ(collection.Items()[0]->text, keptFirst);
    collection.Clear();
    EXPECT_EQ(collection.Count(), 0u);
    makeThree();
    // In this second round Clear is the first call on the collection after the destruction. In the
    // first round Count and Items ran in between and could have dropped the dead item already, so
    // this round tests Clear on its own.
    DestroyImmediate(collection.Items()[0]->GetSceneObject());
    collection.Clear();
    ProcessDestroyed();
    EXPECT_EQ(collection.Count(), 0u);
}

TEST_F(Collections, EveryKindDropsAnItemWhoseObjectWasDestroyedFromOutside) {
    auto three = [](auto& collection) {
        return [&collection] {
            for (const char* text : {"a", "b", "c"}) collection.Create(text);
        };
    };
    auto& list = Make<UiListCollection<TestItem, std::string>>();
    DropsAnItemDestroyedFromOutside(list, three(list));
    auto& pool = Make<UiPooledCollection<TestItem, std::string>>();
    DropsAnItemDestroyedFromOutside(pool, three(pool));
    pool.Create("reused");  // the pool holds only living items
    EXPECT_EQ(pool.Count(), 1u);
    auto& keyed = Make<UiUniqueCollection<std::string, TestItem>>();
    DropsAnItemDestroyedFromOutside(keyed, three(keyed));
    auto& ordered = Make<UiUniqueOrderedCollection<std::string, TestItem>>();
    DropsAnItemDestroyedFromOutside(ordered, three(ordered));
    EXPECT_EQ(ordered.At("b"), nullptr);
    auto& resizable = Make<UiResizableListCollection<TestItem>>();
    DropsAnItemDestroyedFromOutside(resizable, [&resizable] { resizable.Resize(3); });

    auto& placed = scene.CreateObject("static").AddComponent<UiStaticCollection<TestItem>>();
    // Clear leaves placed objects alive, so the second call adds three new objects with the same
    // names beside what is left of the first three.
    DropsAnItemDestroyedFromOutside(placed, [this, &placed] {
        for (const char* text : {"a", "b", "c"}) {
            TestItem& item = scene.CreateObject(text).AddComponent<TestItem>();
            item.text = text;
            placed.Views().Add(item);
        }
    });
}

TEST_F(Collections, RemovingByKeyOrPositionSkipsItemsDestroyedFromOutside) {
    auto& keyed = Make<UiUniqueCollection<std::string, TestItem>>();
    auto& list = Make<UiListCollection<TestItem, std::string>>();
    for (const char* text : {"a", "b"}) {
        keyed.Create(text);
        list.Create(text);
    }
    DestroyImmediate(keyed.At("a")->GetSceneObject());
    DestroyImmediate(list.At(0).GetSceneObject());
    EXPECT_FALSE(keyed.Contains("a"));
    EXPECT_THROW(keyed.Remove("a"), std::out_of_range);
    // Were the destroyed a still counted, this would take away its dead entry and leave b behind,
    // with a count of 1.
    list.RemoveAt(0);
    EXPECT_EQ(list.Count(), 0u) << "position 0 is the living item b";
    keyed.Create("a");  // the key is free again
    EXPECT_EQ(keyed.Count(), 2u);
}

}  // namespace
}  // namespace sixages::game::test
