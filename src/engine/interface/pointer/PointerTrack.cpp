/*
 * Follows one pointer from press to release. The press fixes who will get the up, the click and
 * the drag; later moves change what is hovered, but not those choices, except that a drag
 * beginning can take the up and the click away from another object. Targets are handles, so one
 * destroyed midway stops receiving. The constructor only finds the hit object; Press must follow
 * to raise the first events.
 */
#include "engine/interface/pointer/PointerTrack.hpp"

#include <algorithm>
#include <utility>

#include "engine/interface/canvas/Canvas.hpp"
#include "engine/interface/canvas/HitTester.hpp"
#include "engine/interface/pointer/PointerRouting.hpp"
#include "engine/rendering/Camera.hpp"
#include "engine/rendering/Screen.hpp"
#include "engine/scene/SceneObject.hpp"

namespace Pelmar::Engine {
namespace {

constexpr float kDragThresholdPoints = 8;

}  // namespace

PointerTrack::PointerTrack(int pointerId, Vec2 position)
    : event_{.pointerId = pointerId, .position = position, .pressPosition = position} {
    event_.hit = HitTester::ObjectAt(position);
    // Expects whatever can be hit to lie under a canvas, whose camera then serves the whole touch.
    if (event_.hit) event_.pressCamera = &event_.hit->FindInParents<Canvas>()->WorldCamera();
}

void PointerTrack::Press() {
    SceneObject* hit = Hit();
    // All three targets are looked up before any event goes out, so listeners that rearrange the
    // hierarchy cannot change them.
    upTarget_ = PointerRouting::FindTarget(hit, PointerEventKind::Up);
    clickTarget_ = PointerRouting::FindTarget(hit, PointerEventKind::Click);
    dragTarget_ = PointerRouting::FindTarget(hit, PointerEventKind::Drag);

    Hover(hit);
    PointerRouting::Send(PointerRouting::FindTarget(hit, PointerEventKind::Down), PointerEventKind::Down, event_);
    PointerRouting::Send(dragTarget_.Get(), PointerEventKind::PotentialDrag, event_);
}

void PointerTrack::Move(Vec2 position) {
    // Must come before LookAt, which overwrites the old position. At a scale of 1, a press at x =
    // 100 that moves to 105, 112 and 115 gives 5, 12 and 3: the second reaches the threshold of 8,
    // and its full 12 goes out with both BeginDrag and the first Drag.
    event_.delta = position - (event_.dragging ? event_.position : event_.pressPosition);
    LookAt(position);
    if (!dragTarget_) return;
    if (!event_.dragging && Length(event_.delta) >= kDragThresholdPoints * Screen::Scale()) BeginDrag();
    if (event_.dragging) PointerRouting::Send(dragTarget_.Get(), PointerEventKind::Drag, event_);
}

void PointerTrack::Release() {
    // The pointer may be still while the interface moves under it, so the hit is found afresh.
    LookAt(event_.position);
    // Decided before the up is sent, since its listeners may move or hide the object.
    const bool clicks = clickTarget_ == PointerRouting::FindTarget(Hit(), PointerEventKind::Click);
    SendUp();
    if (clicks) PointerRouting::Send(clickTarget_.Get(), PointerEventKind::Click, event_);
    EndDrag();
    Hover(nullptr);
}

void PointerTrack::Cancel() {
    event_.hit = nullptr;
    Hover(nullptr);
    SendUp();
    EndDrag();
}

void PointerTrack::LookAt(Vec2 position) {
    event_.position = position;
    event_.hit = HitTester::ObjectAt(position);
    Hover(Hit());
}

void PointerTrack::Hover(SceneObject* object) {
    std::vector<Handle<SceneObject>> now;
    for (; object; object = object->Parent()) now.emplace_back(object);

    // Stored before any event is sent. Exits go first and both lists run innermost first;
    // ancestors shared by the old and new chains hear neither event.
    const auto before = std::exchange(hovered_, now);
    for (const auto& left : before) {
        if (std::ranges::count(now, left) == 0) PointerRouting::Send(left.Get(), PointerEventKind::Exit, event_);
    }
    for (const auto& entered : now) {
        if (std::ranges::count(before, entered) > 0) continue;
        PointerRouting::Send(entered.Get(), PointerEventKind::Enter, event_);
    }
}

void PointerTrack::BeginDrag() {
    event_.dragging = true;
    PointerRouting::Send(dragTarget_.Get(), PointerEventKind::BeginDrag, event_);
    // A button in a list lets go as soon as the list moves.
    if (upTarget_ != dragTarget_) SendUp();
    // An object that both drags and clicks keeps its click; any other loses it here.
    if (clickTarget_ != dragTarget_) clickTarget_ = nullptr;
}

void PointerTrack::SendUp() {
    // Emptying the target as it is read ensures that the up is sent once, whether a drag or the
    // release came first.
    PointerRouting::Send(std::exchange(upTarget_, nullptr).Get(), PointerEventKind::Up, event_);
}

void PointerTrack::EndDrag() {
    // The flag falls only after the send, so listeners still see a drag in progress.
    if (event_.dragging) PointerRouting::Send(dragTarget_.Get(), PointerEventKind::EndDrag, event_);
    event_.dragging = false;
}

}  // namespace Pelmar::Engine
