// The marker follows the camera every frame, so it is placed in Tick rather than on events. A target
// behind the camera projects mirrored through the screen's centre; it is turned back so the marker still
// points the way the player has to go. Pooled pickables (IsAvailable) are parked away from play and do not
// count.
#include "game/screens/hud/EdgeMarker.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ecs/World.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UiImage.h"
#include "game/simulation/ILinkable.h"
#include "game/simulation/components/KindComponents.h"
#include "game/simulation/components/LinkComponents.h"
#include "game/simulation/components/TileComponents.h"
#include "game/simulation/save/CommonPlayerData.h"
#include "game/simulation/save/DataServices.h"
#include "game/world/config/GameConfig.h"

namespace sixages::game {
namespace {

// Distance of the marker's centre from the safe area's edge. [Units: canvas units]
constexpr float kInset = 110.0f;
// The top of the safe area the counters and the pause button take, which the marker keeps below.
// [Units: canvas units]
constexpr float kTopBand = 350.0f;

// Gives the transform of the filter's first entity, or null when nothing matches. The filter must
// include LinkComponent, because it is read without a test; both callers do.
Transform* FirstLinked(Filter& filter) {
    return filter.IsEmpty() ? nullptr : &filter.GetEntity(0).Get<LinkComponent>().View->GetTransform();
}

}  // namespace

// The strings are the field names templates use. The two icon fields are inherited from
// LevelIconView, which leaves registering them to the derived view.
void EdgeMarkerView::RegisterType() {
    ComponentRegistry::Main()
        .Register<EdgeMarkerView>("EdgeMarkerView")
        .Field("marker", &EdgeMarkerView::marker)
        .Field("resourceIcon", &EdgeMarkerView::resourceIcon)
        .Field("icons", &EdgeMarkerView::icons);
}

// Returns nothing for a target on the screen, otherwise the point where the line from the safe
// area's centre towards it meets the inset border. With a 1000 by 2000 screen, all of it safe, and
// an inset of 100, the half sizes are 400 and 900. A target at (1700, 1300) is (1200, 300) from
// the centre, so reach is max(3, 0.33) = 3 and the marker lands at (900, 1100).
std::optional<Vector2> EdgePoint(Vector3 projected, Vector2 screen, const Rect& safe, float inset) {
    const bool ahead = projected.z > 0.0f;
    // Visibility is judged against the full screen, edges included, not the safe area: a target
    // outside the safe area but on the screen needs no marker.
    if (ahead && projected.x >= 0.0f && projected.y >= 0.0f && projected.x <= screen.x &&
        projected.y <= screen.y) {
        return std::nullopt;
    }
    const Vector2 centre = safe.Center();
    Vector2 way{projected.x - centre.x, projected.y - centre.y};
    if (!ahead) {
        way = way * -1.0f;
    }
    // An inset larger than half the area gives 0 rather than a negative size. The 1e-3 floor below
    // then keeps the division finite.
    const float halfWidth = std::max(safe.width * 0.5f - inset, 0.0f);
    const float halfHeight = std::max(safe.height * 0.5f - inset, 0.0f);
    const float reach =
        std::max(std::abs(way.x) / std::max(halfWidth, 1e-3f), std::abs(way.y) / std::max(halfHeight, 1e-3f));
    // A target projected exactly onto the centre gives no direction and would divide by zero, so
    // the top middle is used. The negated test also catches a NaN reach.
    if (!(reach > 0.0f)) {
        return Vector2{centre.x, centre.y + halfHeight};
    }
    // A reach below 1 pushes the point outward: a target behind the camera can project close to
    // the centre, yet its marker still goes to the border.
    return centre + way / reach;
}

EdgeMarkerViewController::EdgeMarkerViewController(
    std::shared_ptr<World> world, std::shared_ptr<ICommonPlayerDataService<CommonPlayerData>> playerData,
    std::shared_ptr<IGameConfig> gameConfig)
    : _world(std::move(world)), _playerData(std::move(playerData)), _gameConfig(std::move(gameConfig)) {}

void EdgeMarkerViewController::OnShow() {
    // The level is read on showing and not in Tick, so the icon stays the same between two calls
    // of OnShow.
    View->SetIcon(_playerData->GetData()->CurrentLevel);
}

void EdgeMarkerViewController::Tick() {
    if (!IsActive()) {
        return;
    }
    const std::optional<Vector2> at = Place();
    SceneObject& marker = View->Marker().GetSceneObject();
    marker.SetActive(at.has_value());
    if (at) {
        const Canvas* canvas = Canvas::Of(View->GetSceneObject());
        const float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
        // Place answers in screen pixels while anchored positions are in canvas units: at a scale
        // of 2, pixel (900, 1100) becomes (450, 550).
        View->Marker().SetAnchoredPosition(*at / scale);
    }
}

std::optional<Vector2> EdgeMarkerViewController::Place() const {
    const CommonPlayerData& progress = *_playerData->GetData();
    // Once the level's resource target is met there is nothing left to point at, even if pickables
    // remain.
    if (progress.ResourceAmount >= _gameConfig->GetUIConfig().ResourceTarget(progress.CurrentLevel)) {
        return std::nullopt;
    }
    Transform* player = FirstLinked(_world->GetFilter<Inc<PlayerComponent, LinkComponent>>());
    Transform* cameraObject = FirstLinked(_world->GetFilter<Inc<CameraComponent, LinkComponent>>());
    const Camera* camera =
        cameraObject != nullptr ? cameraObject->GetSceneObject().GetComponent<Camera>() : nullptr;
    if (player == nullptr || camera == nullptr) {
        return std::nullopt;
    }
    const Vector2 screen = Canvas::ScreenSize();
    const ScreenProjector projector =
        camera->Projector({static_cast<int>(screen.x), static_cast<int>(screen.y)});
    const Vector3 from = player->Position();
    float nearest = std::numeric_limits<float>::max();
    std::optional<Vector3> target;
    for (Entity pickable :
         _world->GetFilter<Inc<PickableComponent, LinkComponent>, Exc<IsAvailable>>().Each()) {
        const Vector3 projected =
            projector.WorldToScreenPoint(pickable.Get<LinkComponent>().View->GetTransform().Position());
        // EdgePoint serves purely as an on-screen test here. A single visible pickable hides the
        // marker, even when a nearer one is off the screen.
        if (!EdgePoint(projected, screen, {0, 0, screen.x, screen.y}, 0.0f)) {
            return std::nullopt;  // one is on the screen
        }
        const Vector3 offset = pickable.Get<LinkComponent>().View->GetTransform().Position() - from;
        // Squared distance on the ground plane: height is ignored, and comparing needs no square
        // root. An offset of (3, 10, 4) counts as 25.
        const float distance = offset.x * offset.x + offset.z * offset.z;
        if (distance < nearest) {
            nearest = distance;
            target = projected;
        }
    }
    if (!target) {
        return std::nullopt;
    }
    const Canvas* canvas = Canvas::Of(View->GetSceneObject());
    const float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
    Rect area = SafeArea::ScreenRect();
    // The origin is at the bottom-left, so reducing the height cuts the band off the top. At a
    // scale of 2 the band takes 700 pixels, leaving 1300 of 2000.
    area.height = std::max(area.height - kTopBand * scale, 0.0f);
    // The target has already failed the same on-screen test in the loop, so this call does yield a
    // point.
    return EdgePoint(*target, screen, area, kInset * scale);
}

}  // namespace sixages::game
