// The autoplayer plays as a finger would: one press held down while it walks, dragged from its first point
// towards where the player should go (the joystick maps screen right to world +X and screen up to world
// +Z, whatever the camera does), lifted when play stops, and a short tap on the start pop-up's button.
// It heads for the nearest pickable or enemy that the level's quest still needs, along the navigation
// mesh, and gives up on a target it has not come closer to for a while. With nothing in sight it walks
// on, so new tiles stream in.
#include "game/shell/AutoPlayer.h"

#include <algorithm>
#include <limits>

#include "engine/app/Application.h"
#include "engine/di/Context.h"
#include "engine/di/SignalBus.h"
#include "engine/ecs/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/SceneContext.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/shell/AutoPlayReport.h"
#include "game/shell/PlayedProgram.h"
#include "game/simulation/components/GameStateComponents.h"
#include "game/simulation/components/KindComponents.h"
#include "game/simulation/components/LinkComponents.h"
#include "game/simulation/components/TileComponents.h"
#include "game/simulation/save/CommonPlayerData.h"
#include "game/simulation/save/DataServices.h"
#include "game/simulation/signals/GameSignals.h"
#include "game/world/config/GameConfig.h"
#include "game/world/systems/ViewAccess.h"

namespace sixages::game {
namespace {

// Where the walking finger goes down, as a fraction of the screen: below the middle, clear of the HUD.
constexpr Vector2 kAnchor{0.5f, 0.22f};
// A path corner this close counts as reached. [Units: world]
constexpr float kCornerReach = 0.6f;
// A target not come nearer by this much in kPatienceFrames is given up. [Units: world]
constexpr float kProgress = 0.5f;
constexpr std::int64_t kPatienceFrames = 300;
// Given-up targets are remembered this many at most; the oldest is forgotten first.
constexpr std::size_t kUnreachableMemory = 16;

float FlatDistance(Vector3 a, Vector3 b) {
    return Vector2{a.x - b.x, a.z - b.z}.Magnitude();
}

// Whether the quest of the current level still asks for resources (first) and kills (second).
std::pair<bool, bool> QuestNeeds() {
    Container& project = ProjectContext::Get().GetContainer();
    const auto record = project.Resolve<ICommonPlayerDataService<CommonPlayerData>>()->GetData();
    const UIConfig& quest = project.Resolve<IGameConfig>()->GetUIConfig();
    const auto level = static_cast<std::size_t>(record->CurrentLevel);  // the record is checked when read
    return {record->ResourceAmount < quest.maxResource.at(level),
            record->KillsAmount < quest.maxKilledEnemies.at(level)};
}

std::optional<EGameStage> Stage(World& world) {
    Filter& stages = world.GetFilter<Inc<GameStageComponent>>();
    if (stages.IsEmpty()) {
        return std::nullopt;
    }
    return stages.GetEntity(0).Get<GameStageComponent>().Value;
}

}  // namespace

AutoPlayer::AutoPlayer(std::unique_ptr<IInputSource> live, const IPlayedProgram& program, AutoPlayReport& report)
    : live_(std::move(live)), program_(program), report_(report) {
    SubscribeToSignals();
}

AutoPlayer::~AutoPlayer() {
    signals_.Dispose();
}

void AutoPlayer::SubscribeToSignals() {
    SignalBus& bus = ProjectContext::Get().GetContainer().GetSignalBus();
    signals_.Add(bus.Subscribe<SignalCollectResource>(
        [this](const SignalCollectResource& s) { report_.resourcesCollected += s.AmountResource; }));
    signals_.Add(bus.Subscribe<SignalKilledEnemies>(
        [this](const SignalKilledEnemies& s) { report_.enemiesKnockedOut += s.KilledCount; }));
    signals_.Add(bus.Subscribe<SignalFinishEvolution>([this](const SignalFinishEvolution&) {
        report_.CompleteLevel();
    }));
}

void AutoPlayer::Poll(std::vector<InputEvent>& events) {
    if (live_) {
        live_->Poll(events);
    }
    ++frame_;
    if (!done_) {
        Decide(program_.GameContext(), events);
    }
}

void AutoPlayer::Decide(Context* game, std::vector<InputEvent>& events) {
    if (releaseAt_) {
        events.push_back({InputEventKind::PointerUp, 0, *releaseAt_, {}});
        releaseAt_.reset();
        return;
    }
    if (const std::optional<Vector2> button = program_.StartButtonPoint()) {
        PressButton(*button, events);
        return;
    }
    if (game == nullptr) {
        return;
    }
    World& world = *game->GetContainer().Resolve<World>();
    Filter& players = world.GetFilter<Inc<PlayerComponent, LinkComponent>>();
    ILinkable* player = players.IsEmpty() ? nullptr : players.GetEntity(0).Get<LinkComponent>().View.Get();
    if (Stage(world) != EGameStage::Play || player == nullptr) {
        Release(events);
        return;
    }
    CheckDone(world);
    Steer(world, player->GetTransform().Position(), events);
}

void AutoPlayer::PressButton(Vector2 point, std::vector<InputEvent>& events) {
    Release(events);
    events.push_back({InputEventKind::PointerDown, 0, point, {}});
    releaseAt_ = point;
}

void AutoPlayer::Release(std::vector<InputEvent>& events) {
    if (pressed_) {
        events.push_back({InputEventKind::PointerUp, 0, finger_, {}});
        pressed_ = false;
    }
    target_.reset();
}

void AutoPlayer::Steer(World& world, Vector3 player, std::vector<InputEvent>& events) {
    if (!target_ || frame_ % kThinkFrames == 0 || !target_->entity.IsAlive() ||
        target_->entity.Has<IsAvailable>()) {
        target_ = ChooseTarget(world, player);
    }
    // With nothing in sight it walks on to the north-east, where new tiles with new contents come in.
    const Vector3 goal = target_ ? target_->position : player + Vector3{1.0f, 0.0f, 1.0f};
    DragTowards(player, NextCorner(player, goal), events);
}

std::optional<AutoPlayer::Target> AutoPlayer::ChooseTarget(World& world, Vector3 player) {
    const auto [needResources, needKills] = QuestNeeds();
    std::optional<Target> best;
    float bestDistance = std::numeric_limits<float>::max();
    const auto consider = [&](Filter& filter) {
        for (Entity entity : filter.Each()) {
            if (std::find(unreachable_.begin(), unreachable_.end(), entity) != unreachable_.end()) {
                continue;
            }
            const Vector3 position = LinkedView(entity).GetTransform().Position();
            const float distance = FlatDistance(player, position);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = Target{entity, position};
            }
        }
    };
    if (needResources) {
        consider(world.GetFilter<Inc<PickableComponent, LinkComponent>, Exc<IsAvailable>>());
    }
    if (needKills) {
        consider(world.GetFilter<Inc<EnemyComponent, LinkComponent>, Exc<IsAvailable>>());
    }
    if (!best) {
        return best;
    }
    if (!target_ || target_->entity != best->entity) {
        bestDistance_ = bestDistance;
        bestFrame_ = frame_;
    } else if (bestDistance < bestDistance_ - kProgress) {
        bestDistance_ = bestDistance;
        bestFrame_ = frame_;
    } else if (frame_ - bestFrame_ > kPatienceFrames) {
        if (unreachable_.size() == kUnreachableMemory) {
            unreachable_.erase(unreachable_.begin());
        }
        unreachable_.push_back(best->entity);
        return std::nullopt;
    }
    return best;
}

Vector3 AutoPlayer::NextCorner(Vector3 player, Vector3 goal) const {
    for (const Vector3& corner : NavMesh::CalculatePath(player, goal)) {
        if (FlatDistance(player, corner) > kCornerReach) {
            return corner;
        }
    }
    return goal;
}

void AutoPlayer::DragTowards(Vector3 from, Vector3 to, std::vector<InputEvent>& events) {
    const Vector2 direction = Vector2{to.x - from.x, to.z - from.z}.Normalized();
    if (!pressed_) {
        const Vector2 screen = Canvas::ScreenSize();
        anchor_ = {screen.x * kAnchor.x, screen.y * kAnchor.y};
        finger_ = anchor_;
        events.push_back({InputEventKind::PointerDown, 0, anchor_, {}});
        pressed_ = true;
    }
    const Vector2 next = anchor_ + direction * kDragPixels;
    if (next != finger_) {
        events.push_back({InputEventKind::PointerMove, 0, next, next - finger_});
        finger_ = next;
    }
}

void AutoPlayer::CheckDone(World& world) {
    Filter& levels = world.GetFilter<Inc<EvolutionLevelComponent>>();
    if (report_.levelsCompleted >= 6 && !levels.IsEmpty() &&
        levels.GetEntity(0).Get<EvolutionLevelComponent>().Level == 0) {
        done_ = true;
        Application::Quit();
    }
}

}  // namespace sixages::game
