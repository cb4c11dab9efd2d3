/*
 * Empties SDL's event queue in each input phase and passes every event it knows to the input, the
 * runtime or the window. Mouse and finger positions go through the window's mapping first, so that
 * the input gets them in screen pixels. The state kept between events is `fingers_`, which gives
 * each finger on the glass a small index that holds until it lifts.
 */
#include "engine/platform/window/EventPump.hpp"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "engine/platform/window/Window.hpp"
#include "engine/runtime/Runtime.hpp"

namespace Pelmar::Engine {
namespace {

using SdlText = std::unique_ptr<char, decltype(&SDL_free)>;

// Keycodes follow the keyboard layout, so the letters sit where the player's layout puts them.
// They are here as keys to act on; typed characters come separately, as `SDL_TEXTINPUT`. A key
// that is not listed gives nothing and is dropped by `OnKey`.
std::optional<Key> KeyFor(SDL_Keycode code) {
    static constexpr std::pair<SDL_Keycode, Key> kKeys[]{{SDLK_ESCAPE, Key::Back},
                                                         {SDLK_AC_BACK, Key::Back},
                                                         {SDLK_RETURN, Key::Enter},
                                                         {SDLK_KP_ENTER, Key::Enter},
                                                         {SDLK_TAB, Key::Tab},
                                                         {SDLK_BACKSPACE, Key::Backspace},
                                                         {SDLK_DELETE, Key::Delete},
                                                         {SDLK_LEFT, Key::Left},
                                                         {SDLK_RIGHT, Key::Right},
                                                         {SDLK_UP, Key::Up},
                                                         {SDLK_DOWN, Key::Down},
                                                         {SDLK_HOME, Key::Home},
                                                         {SDLK_END, Key::End},
                                                         {SDLK_a, Key::A},
                                                         {SDLK_c, Key::C},
                                                         {SDLK_v, Key::V},
                                                         {SDLK_x, Key::X}};
    for (const auto& [known, key] : kKeys) {
        if (known == code) return key;
    }
    return std::nullopt;
}

}  // namespace

EventPump::EventPump(Window& window) : window_(window), input_(Input::Current()) {
    Runtime::On(Phase::Input).Subscribe(*this, [this] {
        // Polls until the queue is empty, so that a burst of events does not spill into later
        // frames.
        for (SDL_Event event; SDL_PollEvent(&event);) Dispatch(event);
    });
}

void EventPump::WaitForEvent(int milliseconds) {
    // Given null, SDL leaves the event in the queue, where the next input phase finds it.
    SDL_WaitEventTimeout(nullptr, milliseconds);
}

void EventPump::Dispatch(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return Runtime::Current().RequestQuit();
        case SDL_WINDOWEVENT:
            return OnWindowEvent(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return OnKey(event);
        case SDL_TEXTINPUT:
            return input_.FeedText(event.text.text);
        case SDL_TEXTEDITING:
            return input_.FeedComposition(event.edit.text);
        case SDL_TEXTEDITING_EXT:
            // SDL allocates this text and leaves the freeing to the receiver. The temporary owner
            // lives until the whole statement ends, so the text outlasts the call that reads it.
            return input_.FeedComposition(SdlText(event.editExt.text, SDL_free).get());
        case SDL_MOUSEMOTION:
            return input_.FeedMouseMove(MouseToScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return OnMouseButton(event);
        case SDL_MOUSEWHEEL:
            return input_.FeedWheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN:
            return OnFinger(event, TouchPhase::Began);
        case SDL_FINGERMOTION:
            return OnFinger(event, TouchPhase::Moved);
        case SDL_FINGERUP:
            return OnFinger(event, TouchPhase::Ended);
    }
}

void EventPump::OnWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return Runtime::Current().SetFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The lifting of a finger may go unreported once the focus is gone, and its slot would
            // stay taken. If such a finger moves later, `OnFinger` finds no slot for it and
            // ignores it.
            fingers_.clear();
            return Runtime::Current().SetFocus(false);
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // `Present` skips a frame that has not changed, yet after these events the window may
            // have lost its picture or have another size.
            return window_.Invalidate();
    }
}

void EventPump::OnKey(const SDL_Event& event) {
    const SDL_Keysym& symbol = event.key.keysym;
    const KeyModifiers modifiers{.shift = (symbol.mod & KMOD_SHIFT) != 0, .control = (symbol.mod & KMOD_CTRL) != 0};
    // Fed before the key, so that the key is read with its own modifiers, and on release too, so
    // that letting go of Shift or Control is noticed.
    input_.FeedModifiers(modifiers);
    if (event.type != SDL_KEYDOWN) return;

    // Control+R turns the screen where it may rotate by itself. Repeats are left out, or holding
    // the keys would keep it spinning. Touches are cancelled before the turn, since their
    // positions belong to the old shape.
    if (symbol.sym == SDLK_r && modifiers.control && !event.key.repeat && Screen::AutoRotation()) {
        input_.CancelTouches();
        return Screen::Turn();
    }
    const std::optional<Key> key = KeyFor(symbol.sym);
    // A held Escape must not close one screen after another.
    if (key && !(key == Key::Back && event.key.repeat)) input_.FeedKey(*key);
}

void EventPump::OnMouseButton(const SDL_Event& event) {
    const SDL_MouseButtonEvent& click = event.button;
    // SDL numbers left 1, middle 2 and right 3. Side buttons, from 4 up, are dropped here, which
    // is why whatever is neither left nor right below must be the middle one.
    if (click.button > SDL_BUTTON_RIGHT) return;
    const int button = click.button == SDL_BUTTON_LEFT    ? kLeftMouseButton
                       : click.button == SDL_BUTTON_RIGHT ? kRightMouseButton
                                                          : kMiddleMouseButton;
    input_.FeedMouseButton(button, click.state == SDL_PRESSED, MouseToScreen(click.x, click.y));
}

void EventPump::OnFinger(const SDL_Event& event, TouchPhase phase) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touchpad's fingers are not on the picture.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

    // Indices are reused but do not shift. Fingers 7 and 9 take slots 0 and 1; when 7 lifts, slot
    // 0 empties and 9 keeps 1; a new finger 12 then takes 0. The list grows only when no slot is
    // empty.
    auto slot = std::ranges::find(fingers_, std::optional(finger.fingerId));
    if (slot == fingers_.end()) {
        // A finger whose start was not seen, or was forgotten with the focus, must not begin a
        // touch halfway.
        if (phase != TouchPhase::Began) return;
        slot = std::ranges::find(fingers_, std::optional<std::int64_t>());
        if (slot == fingers_.end()) slot = fingers_.emplace(slot);
    }
    *slot = phase == TouchPhase::Ended ? std::nullopt : std::optional(finger.fingerId);
    // SDL gives a finger's place as a share of the window, from 0 to 1. It is multiplied by the
    // size in window units, not pixels, because `ToScreen` applies the density itself.
    const Vec2 position = window_.ToScreen(Vec2{finger.x, finger.y} * window_.Size());
    input_.FeedTouch(static_cast<int>(slot - fingers_.begin()), phase, position);
}

Vec2 EventPump::MouseToScreen(int x, int y) const {
    // Aims at the middle of the unit. In a window 100 high that the picture fills at one pixel per
    // unit, row 0 becomes 99.5 rather than 100, which would lie just past the top row.
    return window_.ToScreen({x + 0.5f, y + 0.5f});
}

}  // namespace Pelmar::Engine
