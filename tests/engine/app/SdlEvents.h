#pragma once
/// Short makers of the SDL key and gamepad events a window would queue, for the input tests.

#include <SDL2/SDL.h>

#include <cstdint>

namespace sixages {

/// A key going down (or, with `type` SDL_KEYUP, up); `repeat` marks a held key's repeat.
inline SDL_Event Key(SDL_Keycode key, bool repeat = false, std::uint32_t type = SDL_KEYDOWN) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

/// A gamepad button going down (or, with `type` SDL_CONTROLLERBUTTONUP, up).
inline SDL_Event PadButton(std::uint8_t button, std::uint32_t type = SDL_CONTROLLERBUTTONDOWN) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.button = button;
    return e;
}

/// A gamepad axis at `value` (-32768 to 32767).
inline SDL_Event PadAxis(std::uint8_t axis, std::int16_t value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

}  // namespace sixages
