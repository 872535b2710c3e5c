#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/scene/PrefabLibrary.h"
#include "game/MemoryServices.h"
#include "game/simulation/LinkableView.h"
#include "game/simulation/NextLevelPreloader.h"
#include "game/world/config/FabricBase.h"

namespace sixages::game {
namespace {

// Level 1 lists Plain twice and a template with no file; level 2 lists Viewed.
std::shared_ptr<FabricBase> TwoLevelFabric() {
    auto fabric = std::make_shared<FabricBase>();
    fabric->levels.resize(kLevelCount);
    fabric->levels[1].Prefab = {
        {EFabricsName::Tile, {TemplateRef{"test/Plain"}, TemplateRef{"test/Missing"}}},
        {EFabricsName::Enemy, {TemplateRef{"test/Plain"}}}};
    fabric->levels[2].Prefab = {{EFabricsName::Tile, {TemplateRef{"test/Viewed"}}}};
    return fabric;
}

// The library holds nothing at first; each tick reads one template of the level after the one played (a
// missing file counting as its read and not thrown), and the next level's come once the player is on.
TEST(NextLevelPreloader, ReadsTheNextLevelsTemplatesOneAFrameAndFollowsTheLevel) {
    LinkableView::RegisterType();
    PrefabLibrary::SetMainAssetsRoot(SIXAGES_TEST_ASSETS);
    const PrefabLibrary& library = PrefabLibrary::Main();
    auto progress = std::make_shared<MemoryPlayerData>();
    NextLevelPreloader preloader(TwoLevelFabric(), progress);

    preloader.Tick();
    EXPECT_TRUE(library.Holds("test/Plain"));
    EXPECT_EQ(library.LoadedCount(), 1u);
    EXPECT_NO_THROW(preloader.Tick());  // test/Missing
    preloader.Tick();                   // nothing left of level 1
    EXPECT_EQ(library.LoadedCount(), 1u);

    progress->GetData()->CurrentLevel = 1;
    preloader.Tick();
    EXPECT_TRUE(library.Holds("test/Viewed"));

    progress->GetData()->CurrentLevel = kLevelCount - 1;  // the last level has no next
    preloader.Tick();
    EXPECT_EQ(library.LoadedCount(), 2u);
}

TEST(NextLevelPreloader, LevelTemplatesListEachVariantOnceAndDrawNothing) {
    const std::vector<TemplateRef> expected = {TemplateRef{"test/Plain"}, TemplateRef{"test/Missing"}};
    EXPECT_EQ(TwoLevelFabric()->LevelTemplates(1), expected);
    EXPECT_THROW((void)TwoLevelFabric()->LevelTemplates(kLevelCount), std::out_of_range);
}

}  // namespace
}  // namespace sixages::game
