#include "engine/app/EngineHandlers.h"

#include "engine/anim/AnimatorSystem.h"
#include "engine/app/FrameLoop.h"
#include "engine/app/InputSystem.h"
#include "engine/core/Time.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/rx/FrameScheduler.h"
#include "engine/rx/MainThreadDispatcher.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneContext.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"

namespace sixages {

// The work waiting for the end of a physics step runs after the step (order 100 in the physics phase).
// Orders within the update phase: scene loading (-300), behaviours (-200), container tickables (-100),
// navigation agents (-50), rx (0), the dispatcher (10); background completion checks come last (+100).
void AddEngineHandlers(FrameLoop& loop) {
    loop.AddHandler(FramePhase::Physics, [] { PhysicsWorld::Main().Step(); });
    loop.AddHandler(FramePhase::Physics, [] { FrameScheduler::AfterFixedStep().Tick(); }, 100);
    loop.AddHandler(FramePhase::Update, [] { SceneManager::Main().Update(); }, -300);
    loop.AddHandler(FramePhase::Update, [] { Scene::RunUpdate(); }, -200);
    loop.AddHandler(FramePhase::Update, [] { SceneContext::TickAll(); }, -100);
    loop.AddHandler(FramePhase::Update, [] { NavWorld::Main().Update(Time::DeltaTime()); }, -50);
    loop.AddHandler(FramePhase::Update, [] { FrameScheduler::Main().Tick(); }, 0);
    loop.AddHandler(FramePhase::Update, [] { MainThreadDispatcher::Main().Drain(); }, 10);
    loop.AddHandler(FramePhase::Animation, [] { AnimatorSystem::Update(Time::DeltaTime()); });
    loop.AddHandler(FramePhase::Tweens,
                    [] { TweenManager::Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
    loop.AddHandler(FramePhase::LateUpdate, [] { Scene::RunLateUpdate(); });
    loop.AddHandler(FramePhase::EndOfFrame, [] { ProcessDestroyed(); });
}

// Each is alone in its phase, at order 0. The UI's event system takes its events from the input system's
// sinks rather than a handler of its own, so a recording holds exactly what the UI was given.
void AddPlatformHandlers(FrameLoop& loop, InputSystem& input, RenderSystem& render) {
    loop.AddHandler(FramePhase::Input, [&input] { input.Update(); });
    loop.AddHandler(FramePhase::Render, [&render] { render.Render(); });
}

}  // namespace sixages
