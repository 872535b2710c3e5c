// What the game camera shows at a tall phone's and a wide screen's shape, drawn with OpenGL on the offscreen
// video driver: the start pop-up's view, the intro's turn and zoom, and play with the player at the far
// corner of its tile. The camera's clear colour is set to a magenta found nowhere in the ages, and no pixel
// of it may show: beyond the streamed tiles the far ground and the sky close the world off. Each test makes
// the one window of its process (ctest runs every test alone); the frames are also saved beside the test
// binary to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "../../engine/render/RenderTestSupport.h"
#include "GameSceneFixture.h"
#include "engine/di/Context.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneContext.h"
#include "game/simulation/EcsExtensions.h"
#include "game/simulation/components/KindComponents.h"
#include "game/simulation/components/LinkComponents.h"
#include "game/simulation/save/CommonPlayerData.h"
#include "game/simulation/save/DataServices.h"
#include "game/world/views/CameraView.h"
#include "game/world/views/PlayerView.h"

namespace sixages::game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
const Color kMarker{1.0f, 0.0f, 1.0f, 1.0f};

// Post-processing tints, greys and darkens the marker, but it keeps strong red and blue and no green.
bool IsMarker(Color32 c) {
    return c.g < 40 && c.r > 90 && c.b > 90;
}

int MarkerPixels(const Image& image) {
    int count = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) count += IsMarker(image.Pixel(x, y));
    }
    return count;
}

class Horizon : public GameSceneFixture {
protected:
    Horizon() : GameSceneFixture(5) {}

    // The game scene of `level` drawn at `width` x `height`, waiting at its start pop-up.
    void Start(int width, int height, int level) {
        UseOffscreenVideoUnlessSet();
        render = new RenderSystem(
            std::make_unique<GlRenderDevice>(WindowOptions{"horizon", width, height, false}));
        loop.SetRenderEnabled(true);
        loop.AddHandler(FramePhase::Render, [this] { render->Render(); });
        ProjectContext::Get()
            .GetContainer()
            .Resolve<ICommonPlayerDataService<CommonPlayerData>>()
            ->GetData()
            ->CurrentLevel = level;
        world = LoadGameScene(loop, kFrame).GetContainer().Resolve<World>().get();
        Frames(3);
        Entity camera = All<CameraComponent, LinkComponent>(*world).at(0);
        dynamic_cast<CameraView&>(*camera.Get<LinkComponent>().View).Camera().SetBackgroundColor(kMarker);
        size = std::to_string(width) + "x" + std::to_string(height);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame(kFrame);
    }
    // The marker pixels of the frame drawn last, which is saved as horizon-<size>-<name>.png.
    int Shown(const std::string& name) {
        render->SaveScreenshot("horizon-" + size + "-" + name + ".png");
        return MarkerPixels(render->Device().ReadPixels());
    }
    // Before play, through the intro and in play with the player at its tile's far corner, for each age.
    void ExpectNoVoid() {
        EXPECT_EQ(Shown("popup"), 0);
        EcsExtensions::StartPlay(*world);
        for (const int frames : {20, 25, 40}) {
            Frames(frames);
            EXPECT_EQ(Shown("intro" + std::to_string(frames)), 0) << "intro, " << frames << " frames on";
        }
        Entity player = All<PlayerComponent, LinkComponent>(*world).at(0);
        auto& view = dynamic_cast<PlayerView&>(*player.Get<LinkComponent>().View);
        view.StandAt({9.0f, 0.0f, 9.0f}, view.Facing());
        Frames(30);
        EXPECT_EQ(Shown("play"), 0) << "play, at the tile's far corner";
    }

    RenderSystem* render = nullptr;  // never closed: see OffscreenGlRenderSystem
    World* world = nullptr;
    std::string size;
};

TEST_F(Horizon, ATallPhoneSeesNoVoidInTheIntroOrInPlay) {
    Start(540, 960, 2);
    ExpectNoVoid();
}

TEST_F(Horizon, AWideScreenSeesNoVoidInTheIntroOrInPlay) {
    Start(1280, 720, 4);
    ExpectNoVoid();
}

// The extremes of the supported shapes: the tallest phone, and a phone held sideways (20:9).
TEST_F(Horizon, TheTallestPhoneSeesNoVoid) {
    Start(1440, 3200, 5);
    ExpectNoVoid();
}

TEST_F(Horizon, APhoneHeldSidewaysSeesNoVoid) {
    Start(2400, 1080, 3);
    ExpectNoVoid();
}

}  // namespace
}  // namespace sixages::game
