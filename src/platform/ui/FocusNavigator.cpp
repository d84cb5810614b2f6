// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/ui/FocusNavigator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/input/InputAxes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Display.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/UIFrame.h"
#include "platform/ui/UIRegistry.h"

namespace gw {

namespace {

// Moves one focus between the buttons of the shown groups and clicks the focused one on Confirm.
// update() turns keys and stick into steps, gathers the reachable buttons afresh, settles which of
// them has the focus, then applies the cursor, the steps and at last the click. focused_, hovered_
// and the held direction live on between frames, while the targets serve a single update. The
// order of this table matters when several directions are held: the first one found repeats.
constexpr std::array<std::pair<const char*, FocusDirection>, 4> kDirectionButtons{{
    {"MenuUp", FocusDirection::Up},
    {"MenuDown", FocusDirection::Down},
    {"MenuLeft", FocusDirection::Left},
    {"MenuRight", FocusDirection::Right},
}};
constexpr const char* kConfirm = "Confirm";
// The gap between the two limits stops a wavering stick from stepping again and again: after a
// tilt of 0.6, a dip to 0.45 still counts as held, and only below 0.3 is it let go.
constexpr float kStickTilt = 0.5f;     // of full travel, to step
constexpr float kStickRelease = 0.3f;  // of full travel, to count as let go again
constexpr float kRepeatDelay = 0.4f;   // s a direction is held before it repeats
constexpr float kRepeatEvery = 0.15f;  // s between repeats

Button* liveButton(const SceneObject& object) {
    for (Button* button : object.getComponents<Button>()) {
        if (button->isActiveAndEnabled())
            return button;
    }
    return nullptr;
}

}  // namespace

void FocusNavigator::update(World& world, InputAxes& axes, float seconds, Widget* hovered) {
    // Read even when there is nothing to focus, so the stick and repeat state stay current and a
    // stick tilted before a group appears does not count as a new tilt.
    const std::vector<FocusDirection> moves = steps(axes, seconds);
    const UIRegistry* registry = UIRegistry::find(world);
    const std::vector<Target> targets =
        registry && registry->anyFocusGroup() ? targetsOf(world) : std::vector<Target>{};
    if (targets.empty()) {
        clear();
        return;
    }

    // A group shown since the last frame starts over; of several, the front-most.
    const Target* start = nullptr;
    std::vector<FocusGroup*> seen;
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
        if (std::find(seen.begin(), seen.end(), it->group) != seen.end())
            continue;
        seen.push_back(it->group);
        // takeShown() stands before the test of start so that it runs for each group met.
        // Otherwise a group further back would keep its mark and pull the focus over in a later
        // frame.
        if (it->group->takeShown() && !start)
            start = startOf(*it->group, targets);
    }
    const auto indexOf = [&](const Button* button) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < targets.size(); ++i) {
            if (targets[i].button == button)
                return i;
        }
        return std::nullopt;
    };
    // The focused button may have been hidden, covered or disabled since. From here on focused_ is
    // one of the targets, which the unchecked indexOf() in the step loop and the click rely on.
    if (!start && !indexOf(focused_.get()))
        start = startOf(*targets.back().group, targets);
    if (start)
        focus(*start);

    // Only a change of the hovered widget moves the focus, so a resting cursor does not take it
    // back from the keys.
    if (hovered != hovered_.get()) {
        hovered_ = hovered ? Ref<Widget>(hovered) : Ref<Widget>();
        if (auto under = indexOf(dynamic_cast<const Button*>(hovered)))
            focus(targets[*under]);
    }

    std::vector<Rect> rects;
    for (const Target& t : targets)
        rects.push_back(t.rect);
    for (FocusDirection direction : moves) {
        if (auto next = nearestInDirection(rects, *indexOf(focused_.get()), direction))
            focus(targets[*next]);
    }
    // Last: the click may switch screens or destroy what the targets point at.
    if (axes.takePress(kConfirm))
        focused_->click();
}

void FocusNavigator::clear() {
    if (Button* button = focused_.get())
        button->setFocused(false);
    focused_ = {};
}

std::vector<FocusNavigator::Target> FocusNavigator::targetsOf(const World& world) {
    std::vector<Target> targets;
    const UIFrame frame = UIFrame::build(world, Display::sizeOf(world));
    for (const UIElement& e : frame.elements()) {
        Button* button = e.image ? liveButton(*e.object) : nullptr;
        if (!button || !button->interactable)
            continue;
        // As a mouse would find it: not under another panel.
        if (Widget::reachedThrough(frame.hitTest(e.rect.center())) != button)
            continue;
        FocusGroup* group = FocusGroup::around(*e.object);
        if (group && group->isActiveAndEnabled())
            targets.push_back({button, e.rect, group});
    }
    return targets;
}

const FocusNavigator::Target* FocusNavigator::startOf(FocusGroup& group,
                                                      const std::vector<Target>& targets) {
    // A null button matches the group's first target. The remembered and the preferred button may
    // be out of reach just now, and then the next choice is tried.
    const auto find = [&](const Button* button) -> const Target* {
        for (const Target& t : targets) {
            if (t.group == &group && (!button || t.button == button))
                return &t;
        }
        return nullptr;
    };
    if (const Button* last = group.lastFocused.get(); group.remembersFocus && last) {
        if (const Target* t = find(last))
            return t;
    }
    if (const Button* first = group.firstFocus.get()) {
        if (const Target* t = find(first))
            return t;
    }
    return find(nullptr);
}

void FocusNavigator::focus(const Target& target) {
    if (focused_.get() != target.button) {
        clear();
        focused_ = Ref<Button>(target.button);
        target.button->setFocused(true);
    }
    target.group->lastFocused = focused_;
}

std::vector<FocusDirection> FocusNavigator::steps(const InputAxes& axes, float seconds) {
    std::vector<FocusDirection> out;
    std::optional<FocusDirection> held;
    for (const auto& [name, direction] : kDirectionButtons) {
        if (axes.buttonPressed(name))
            out.push_back(direction);
        if (!held && axes.buttonHeld(name))
            held = direction;
    }

    const float x = axes.axis("MenuHorizontal");
    const float y = axes.axis("MenuVertical");
    std::optional<FocusDirection> stick;
    if (std::fmax(std::fabs(x), std::fabs(y)) >= (stick_ ? kStickRelease : kStickTilt)) {
        if (std::fabs(x) >= std::fabs(y))
            stick = x > 0.0f ? FocusDirection::Right : FocusDirection::Left;
        else
            stick = y > 0.0f ? FocusDirection::Up : FocusDirection::Down;
    }
    // Also steps when the stick rolls from one direction to another without passing through the
    // middle.
    if (stick && stick != stick_)
        out.push_back(*stick);
    stick_ = stick;
    if (!held)
        held = stick;

    if (held != held_) {
        held_ = held;
        repeatIn_ = kRepeatDelay;
    } else if (held) {
        repeatIn_ -= seconds;
        if (repeatIn_ <= 0.0f) {
            out.push_back(*held);
            // Added rather than reset, so a late frame shortens the next wait. With frames of 0.25
            // s the countdown goes 0.4, 0.15, -0.1, then steps and becomes 0.05. One call repeats
            // at most once.
            repeatIn_ += kRepeatEvery;
        }
    }
    return out;
}

}  // namespace gw
