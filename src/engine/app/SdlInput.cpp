// Mouse positions come in window points from the top-left and fingers as 0..1 fractions of the window
// (SDL divides by the size less one); both become drawable pixels counted from the bottom-left pixel, as
// the renderer and the UI count them. SDL also repeats every touch as a mouse event; those copies are
// dropped so that each finger is one pointer. Gamepads are opened as SDL announces them, which it does at
// start for the ones already plugged in. A stick gives one Move as it leaves the middle along an axis and
// another only after it has come back near the middle, so holding it over does not repeat.
// Walking needs what is held, not single steps: key and button releases are tracked beside the steps, and
// one Steer event after a poll's events says what is held once they are all in, when that changed (keys
// pressed together give their diagonal, not a straight step and then a diagonal the game would see as a
// second drag of the same frame). SDL releases the keys itself when the window loses the keyboard, so
// nothing stays held behind its back.
#include "engine/app/SdlInput.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/app/Application.h"
#include "engine/app/PointerTracker.h"
#include "engine/core/Log.h"
#include "engine/render/IRenderDevice.h"

namespace sixages {
namespace {

// A key or gamepad button and the navigation event it stands for.
struct Binding {
    std::int32_t code;
    InputEventKind kind;
    MoveDirection direction = MoveDirection::None;
};

constexpr std::array kKeys{
    Binding{SDLK_LEFT, InputEventKind::Move, MoveDirection::Left},
    Binding{SDLK_RIGHT, InputEventKind::Move, MoveDirection::Right},
    Binding{SDLK_UP, InputEventKind::Move, MoveDirection::Up},
    Binding{SDLK_DOWN, InputEventKind::Move, MoveDirection::Down},
    Binding{SDLK_a, InputEventKind::Move, MoveDirection::Left},
    Binding{SDLK_d, InputEventKind::Move, MoveDirection::Right},
    Binding{SDLK_w, InputEventKind::Move, MoveDirection::Up},
    Binding{SDLK_s, InputEventKind::Move, MoveDirection::Down},
    Binding{SDLK_RETURN, InputEventKind::Submit},
    Binding{SDLK_KP_ENTER, InputEventKind::Submit},
    Binding{SDLK_SPACE, InputEventKind::Submit},
    Binding{SDLK_ESCAPE, InputEventKind::Cancel},
    Binding{SDLK_AC_BACK, InputEventKind::Cancel},
    Binding{SDLK_F3, InputEventKind::DebugToggle},
};

constexpr std::array kGamepadButtons{
    Binding{SDL_CONTROLLER_BUTTON_DPAD_LEFT, InputEventKind::Move, MoveDirection::Left},
    Binding{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, InputEventKind::Move, MoveDirection::Right},
    Binding{SDL_CONTROLLER_BUTTON_DPAD_UP, InputEventKind::Move, MoveDirection::Up},
    Binding{SDL_CONTROLLER_BUTTON_DPAD_DOWN, InputEventKind::Move, MoveDirection::Down},
    Binding{SDL_CONTROLLER_BUTTON_A, InputEventKind::Submit},
    Binding{SDL_CONTROLLER_BUTTON_B, InputEventKind::Cancel},
    Binding{SDL_CONTROLLER_BUTTON_START, InputEventKind::Cancel},
};

template <std::size_t N>
std::optional<InputEvent> Navigation(const std::array<Binding, N>& table, std::int32_t code, bool repeat) {
    const auto found =
        std::find_if(table.begin(), table.end(), [&](const Binding& b) { return b.code == code; });
    if (found == table.end() || (repeat && found->kind != InputEventKind::Move)) {
        return std::nullopt;
    }
    InputEvent event;
    event.kind = found->kind;
    event.direction = found->direction;
    return event;
}

// The Move binding of `code` in `table`, if it has one: the keys and buttons that walk.
template <std::size_t N>
std::optional<MoveDirection> WalkDirection(const std::array<Binding, N>& table, std::int32_t code) {
    const auto found =
        std::find_if(table.begin(), table.end(), [&](const Binding& b) { return b.code == code; });
    if (found == table.end() || found->kind != InputEventKind::Move) {
        return std::nullopt;
    }
    return found->direction;
}

// A stick nearer the middle than this fraction of its travel walks nowhere.
constexpr float kStickDeadZone = 0.25f;
// Stick directions are handed out in steps of this much, so a trembling thumb does not flood the frame.
constexpr float kStickStep = 1.0f / 16.0f;

// Fraction of a stick's travel that counts as pushed, and the fraction it must come back under to re-arm.
constexpr float kStickPushed = 0.5f;
constexpr float kStickReleased = 0.25f;

MoveDirection StickDirection(std::uint8_t axis, float value) {
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
        return value < 0.0f ? MoveDirection::Left : MoveDirection::Right;
    }
    return value < 0.0f ? MoveDirection::Up : MoveDirection::Down;  // SDL's stick y grows downwards
}

std::optional<InputEvent> OfKind(InputEventKind kind) {
    InputEvent event;
    event.kind = kind;
    return event;
}

// SDL numbers buttons left 1, middle 2, right 3; ours are primary 0, secondary 1, middle 2.
std::int32_t MouseButton(std::uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return sdlButton - 1;
    }
}

InputEventKind PointerKind(std::uint32_t type) {
    switch (type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_FINGERDOWN:
            return InputEventKind::PointerDown;
        case SDL_MOUSEBUTTONUP:
        case SDL_FINGERUP:
            return InputEventKind::PointerUp;
        default:
            return InputEventKind::PointerMove;
    }
}

}  // namespace

struct SdlInput::Impl {
    struct ControllerCloser {
        void operator()(SDL_GameController* controller) const { SDL_GameControllerClose(controller); }
    };

    explicit Impl(const IRenderDevice& renderDevice);
    ~Impl();
    std::optional<InputEvent> Translate(const SDL_Event& e);
    void Hold(std::optional<MoveDirection> direction, std::pair<SDL_JoystickID, std::int32_t> source,
              bool held);
    void TrackSteering(const SDL_Event& e);
    Vector2 Steering() const;
    std::optional<InputEvent> Mouse(const SDL_Event& e, int x, int y, std::int32_t button);
    std::optional<InputEvent> Finger(const SDL_Event& e);
    std::optional<InputEvent> Stick(const SDL_ControllerAxisEvent& e);
    void OpenController(int deviceIndex);

    const IRenderDevice& device;
    PointerTracker pointers;
    std::uint32_t subsystems = SDL_INIT_EVENTS;
    std::map<SDL_JoystickID, std::unique_ptr<SDL_GameController, ControllerCloser>> controllers;
    // Per controller and left-stick axis: whether the stick is pushed out along it.
    std::map<std::pair<SDL_JoystickID, std::uint8_t>, bool> sticksPushed;
    // Walking keys (controller id -1) and d-pad buttons held down, with the direction each walks.
    std::map<std::pair<SDL_JoystickID, std::int32_t>, MoveDirection> walkHeld;
    // Per controller, its left stick's position: x right, y up, each -1..1.
    std::map<SDL_JoystickID, Vector2> sticks;
    // The direction last handed out as a Steer event.
    Vector2 steered;
};

SdlInput::Impl::Impl(const IRenderDevice& renderDevice) : device(renderDevice) {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("Cannot start SDL events: ") + SDL_GetError());
    }
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        subsystems |= SDL_INIT_GAMECONTROLLER;
    } else {
        Log::Error(std::string("Gamepads are off: ") + SDL_GetError());
    }
}

SdlInput::Impl::~Impl() {
    controllers.clear();
    SDL_QuitSubSystem(subsystems);
}

std::optional<InputEvent> SdlInput::Impl::Translate(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            Application::Quit();
            return std::nullopt;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return e.button.which == SDL_TOUCH_MOUSEID
                       ? std::nullopt
                       : Mouse(e, e.button.x, e.button.y, MouseButton(e.button.button));
        case SDL_MOUSEMOTION:
            return e.motion.which == SDL_TOUCH_MOUSEID ? std::nullopt : Mouse(e, e.motion.x, e.motion.y, 0);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return Finger(e);
        case SDL_KEYDOWN:
            return Navigation(kKeys, e.key.keysym.sym, e.key.repeat != 0);
        case SDL_CONTROLLERBUTTONDOWN:
            return Navigation(kGamepadButtons, e.cbutton.button, false);
        case SDL_CONTROLLERAXISMOTION:
            return Stick(e.caxis);
        case SDL_CONTROLLERDEVICEADDED:
            OpenController(e.cdevice.which);
            return std::nullopt;
        case SDL_CONTROLLERDEVICEREMOVED:
            controllers.erase(e.cdevice.which);
            return std::nullopt;
        case SDL_WINDOWEVENT:
            return e.window.event == SDL_WINDOWEVENT_HIDDEN || e.window.event == SDL_WINDOWEVENT_MINIMIZED
                       ? OfKind(InputEventKind::Hidden)
                       : std::nullopt;
        case SDL_APP_WILLENTERBACKGROUND:
            return OfKind(InputEventKind::Hidden);
        default:
            return std::nullopt;
    }
}

std::optional<InputEvent> SdlInput::Impl::Mouse(const SDL_Event& e, int x, int y, std::int32_t button) {
    const float scale = device.DpiScale();
    const auto height = static_cast<float>(device.PixelSize().height);
    const Vector2 pixel{static_cast<float>(x) * scale, height - 1.0f - static_cast<float>(y) * scale};
    return pointers.Mouse(PointerKind(e.type), pixel, button);
}

std::optional<InputEvent> SdlInput::Impl::Finger(const SDL_Event& e) {
    const ScreenSize size = device.PixelSize();
    const auto lastColumn = static_cast<float>(std::max(size.width - 1, 0));
    const auto lastRow = static_cast<float>(std::max(size.height - 1, 0));
    const Vector2 pixel{e.tfinger.x * lastColumn, (1.0f - e.tfinger.y) * lastRow};
    return pointers.Finger(PointerKind(e.type), e.tfinger.fingerId, pixel);
}

std::optional<InputEvent> SdlInput::Impl::Stick(const SDL_ControllerAxisEvent& e) {
    if (e.axis != SDL_CONTROLLER_AXIS_LEFTX && e.axis != SDL_CONTROLLER_AXIS_LEFTY) {
        return std::nullopt;
    }
    const float value = static_cast<float>(e.value) / 32767.0f;
    bool& pushed = sticksPushed[{e.which, e.axis}];
    if (pushed) {
        pushed = std::abs(value) >= kStickReleased;
        return std::nullopt;
    }
    if (std::abs(value) < kStickPushed) {
        return std::nullopt;
    }
    pushed = true;
    InputEvent event;
    event.kind = InputEventKind::Move;
    event.direction = StickDirection(e.axis, value);
    return event;
}

void SdlInput::Impl::OpenController(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        Log::Error(std::string("Cannot open a gamepad: ") + SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    controllers[id].reset(controller);
}

void SdlInput::Impl::Hold(std::optional<MoveDirection> direction,
                          std::pair<SDL_JoystickID, std::int32_t> source, bool held) {
    if (!held) {
        walkHeld.erase(source);
    } else if (direction) {
        walkHeld[source] = *direction;
    }
}

void SdlInput::Impl::TrackSteering(const SDL_Event& e) {
    constexpr SDL_JoystickID kKeyboard = -1;
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            Hold(WalkDirection(kKeys, e.key.keysym.sym), {kKeyboard, e.key.keysym.sym},
                 e.type == SDL_KEYDOWN);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            Hold(WalkDirection(kGamepadButtons, e.cbutton.button), {e.cbutton.which, e.cbutton.button},
                 e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION: {
            const float value =
                std::round(static_cast<float>(e.caxis.value) / 32767.0f / kStickStep) * kStickStep;
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                sticks[e.caxis.which].x = value;
            } else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                sticks[e.caxis.which].y = -value;  // SDL's stick y grows downwards
            }
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED:
            sticks.erase(e.cdevice.which);
            std::erase_if(walkHeld, [&](const auto& held) { return held.first.first == e.cdevice.which; });
            break;
        default:
            break;
    }
}

// The stick pushed furthest wins over keys and d-pads; their directions add up, so two at right angles
// walk the diagonal. Either way the result is at most 1 long.
Vector2 SdlInput::Impl::Steering() const {
    Vector2 stick;
    for (const auto& [id, position] : sticks) {
        if (position.SqrMagnitude() > stick.SqrMagnitude()) {
            stick = position;
        }
    }
    Vector2 walk = stick;
    if (stick.SqrMagnitude() < kStickDeadZone * kStickDeadZone) {
        walk = Vector2::Zero();
        for (const auto& [source, direction] : walkHeld) {
            walk = walk + DirectionVector(direction);
        }
        walk = {std::clamp(walk.x, -1.0f, 1.0f), std::clamp(walk.y, -1.0f, 1.0f)};
    }
    return walk.SqrMagnitude() > 1.0f ? walk.Normalized() : walk;
}

SdlInput::SdlInput(const IRenderDevice& device) : impl_(std::make_unique<Impl>(device)) {}

SdlInput::~SdlInput() = default;

void SdlInput::Poll(std::vector<InputEvent>& events) {
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        if (const auto event = impl_->Translate(e)) {
            events.push_back(*event);
        }
        impl_->TrackSteering(e);
    }
    if (const Vector2 steering = impl_->Steering(); steering != impl_->steered) {
        impl_->steered = steering;
        InputEvent steer;
        steer.kind = InputEventKind::Steer;
        steer.position = steering;
        events.push_back(steer);
    }
}

}  // namespace sixages
