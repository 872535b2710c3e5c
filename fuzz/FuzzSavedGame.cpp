// The saved game ("gameState"): any file loads as a state or as a new game, and the state is restored into a
// World as the game scene's start does, or set aside; the restored clock reads back without overflow.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "FuzzFiles.h"
#include "engine/app/Application.h"
#include "engine/ecs/SystemGroup.h"
#include "engine/ecs/World.h"
#include "game/persistence/GameStateJson.h"
#include "game/persistence/GameStateService.h"
#include "game/persistence/ThreadedLocalStorageDao.h"
#include "game/simulation/GameExtensions.h"
#include "game/simulation/UidGenerator.h"
#include "game/simulation/components/GameStateComponents.h"
#include "game/simulation/systems/GameInitializeSystem.h"
#include "game/world/config/CommonParamsBase.h"
#include "game/world/config/PrefabsBase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sixages;
    using namespace sixages::game;
    fuzz::FuzzFiles::Clear();
    Application::SetPersistentDataPath(fuzz::FuzzFiles::Root().string());
    fuzz::FuzzFiles::Write("gameState", data, size);
    // Loading reads the file only; the background executors are needed for saves alone.
    auto service = std::make_shared<GameStateService>(
        std::make_shared<ThreadedLocalStorageDao<GameState>>(nullptr, nullptr, nullptr, "gameState"));
    service->Initialize();
    auto prefabs = std::make_shared<PrefabsBase>();
    prefabs->prefabs.push_back({GameExtensions::kCameraPrefab, TemplateRef{"MainCamera"}});
    UidGenerator::Clear();
    World world;
    SystemGroup group(world);
    group.Add(std::make_shared<GameInitializeSystem>(service, nullptr, std::make_shared<CommonParamsBase>(), nullptr,
                                                     prefabs));
    group.Init();
    Filter& timers = world.GetFilter<Inc<TimerComponent>>();
    for (std::int32_t i = 0; i < timers.GetEntitiesCount(); ++i) {
        const Timer& timer = timers.GetEntity(i).Get<TimerComponent>().Value;
        timer.ToInt();
        timer.ToString();
    }
    return 0;
}
