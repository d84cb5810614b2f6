// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/ui/EventSystem.h"

#include <set>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Display.h"
#include "platform/ui/UIFrame.h"
#include "platform/ui/UIRegistry.h"
#include "platform/ui/Widget.h"

namespace gw {

// Turns the frame's touch and mouse state into Down, Move, Up and Cancel samples and sends them to
// the widgets that the pointers hold. onFrame() collects the samples, hit-tests them against one
// UIFrame, dispatches them, then updates the hover and last the focus, which needs the fresh
// hovered_. pointers_ carries each pressed pointer from frame to frame, with an empty Ref where no
// widget took the press. Widgets may go away in between, so each use reads the Ref again and
// checks it for null.
Widget* EventSystem::widgetAt(glm::vec2 point) const {
    return Widget::reachedThrough(UIFrame::build(world(), Display::sizeOf(world())).hitTest(point));
}

Widget* EventSystem::widgetHeldBy(std::int64_t pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.get();
}

void EventSystem::onEnable() {
    UIRegistry& registry = UIRegistry::of(world());
    registry.add(*this);
    if (const EventSystem* primary = registry.primaryEventSystem(); primary != this) {
        logWarning("EventSystem on \"", object().path(), "\": the one on \"",
                   primary->object().path(),
                   "\" already takes the pointer input; this one waits until it goes");
    }
}

void EventSystem::onDisable() {
    // Held widgets are released with over false, so disabling the system clicks no button. Hover
    // and focus are taken off as well, since this system runs no further frame to do it.
    cancelAll(Display::sizeOf(world()));
    setHovered(nullptr);
    focus_.clear();
    UIRegistry::of(world()).remove(*this);
}

void EventSystem::onFrame() {
    if (UIRegistry::of(world()).primaryEventSystem() != this)
        return;
    InputSystem* input = world().service<InputSystem>();
    if (!input)
        return;
    sendPointers(input->pointer());
    focus_.update(world(), input->axes(), world().time().unscaledDeltaTime, hovered_.get());
}

Button* EventSystem::focusedButton() const {
    return focus_.focused();
}

void EventSystem::sendPointers(const PointerState& input) {
    std::vector<Sample> samples;
    readTouches(input, samples);
    readMouse(input, samples);
    if (samples.empty()) {
        updateHover(input);
        return;
    }
    const glm::vec2 screenSize = Display::sizeOf(world());
    // Every hit is found before any widget runs its lists, which may switch screens or
    // destroy objects that the frame points at.
    {
        const UIFrame frame = UIFrame::build(world(), screenSize);
        for (Sample& s : samples) {
            if (s.step != Step::Cancel)
                s.under = Widget::reachedThrough(frame.hitTest(s.position));
        }
    }
    for (const Sample& s : samples)
        dispatch(s, screenSize);
    // After the clicks, which may have changed the screen under the cursor.
    updateHover(input);
}

void EventSystem::updateHover(const PointerState& input) {
    if (!input.mouseHovers()) {
        setHovered(nullptr);
        return;
    }
    Widget* under = widgetAt(input.position());
    // While the mouse holds a widget, only that one shows under it.
    if (mouseDown_) {
        auto held = pointers_.find(mousePointerId);
        if (held == pointers_.end() || held->second.get() != under)
            under = nullptr;
    }
    setHovered(under);
}

void EventSystem::setHovered(Widget* widget) {
    Widget* before = hovered_.get();
    if (before == widget)
        return;
    if (before)
        before->setHovered(false);
    hovered_ = widget ? Ref<Widget>(widget) : Ref<Widget>();
    if (widget)
        widget->setHovered(true);
}

void EventSystem::readTouches(const PointerState& input, std::vector<Sample>& samples) {
    std::set<std::int64_t> listed;
    for (const Touch& touch : input.touches()) {
        listed.insert(touch.id);
        // A finger in pointers_ is known even when it holds no widget. A Began for a known finger
        // counts as a move, so its widget is not pressed a second time.
        const bool known = pointers_.count(touch.id) != 0;
        const auto add = [&](Step step, glm::vec2 delta) {
            samples.push_back({touch.id, step, touch.position, delta, {}});
        };
        switch (touch.phase) {
            case TouchPhase::Began:
                add(known ? Step::Move : Step::Down, touch.delta);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (known)
                    add(Step::Move, touch.delta);
                else
                    pointers_[touch.id] = {};  // down before this system listened: presses nothing
                break;
            case TouchPhase::Ended:
                // Unknown: a tap that began and ended within one frame.
                add(known ? Step::Move : Step::Down, touch.delta);
                // The end takes two samples: a known finger first moves to its last position, a
                // new one is pressed first, so a quick tap still clicks.
                add(Step::Up, glm::vec2(0.0f));
                break;
            case TouchPhase::Canceled:
                if (known)
                    add(Step::Cancel, glm::vec2(0.0f));
                break;
        }
    }
    // A finger that drops out of the list without Ended or Canceled would stay held for good, so
    // it is cancelled here. The mouse is never in that list and is left to readMouse().
    for (const auto& [id, widget] : pointers_) {
        if (id != mousePointerId && !listed.count(id))
            samples.push_back({id, Step::Cancel, glm::vec2(0.0f), glm::vec2(0.0f), {}});
    }
}

void EventSystem::readMouse(const PointerState& input, std::vector<Sample>& samples) {
    const auto add = [&](Step step) {
        samples.push_back({mousePointerId, step, input.position(), input.delta(), {}});
    };
    // Fingers take over: a mouse held meanwhile is let go without a click.
    if (!input.touches().empty()) {
        if (mouseDown_)
            add(Step::Cancel);
        mouseDown_ = false;
        return;
    }
    // The Up of an earlier press goes before a new Down, so a release and a press in one frame end
    // the old hold first. When press and release both fall in one frame, mouseDown_ is still false
    // here, and the Up comes from the held() check further down.
    if (mouseDown_ && input.released()) {
        add(Step::Up);
        mouseDown_ = false;
    }
    if (input.pressed()) {
        add(Step::Down);
        mouseDown_ = true;
    }
    if (mouseDown_ && !input.held()) {
        add(Step::Up);
        mouseDown_ = false;
    } else if (mouseDown_ && !input.pressed()) {
        add(Step::Move);
    }
}

void EventSystem::dispatch(const Sample& s, glm::vec2 screenSize) {
    PointerEvent event{s.pointerId, s.position, s.delta, screenSize, false};
    Widget* under = s.under.get();
    if (s.step == Step::Down) {
        event.over = true;
        // The entry is stored even when no widget takes the press: the pointer is then known, and
        // sliding onto a widget later does not press it.
        pointers_[s.pointerId] = under && under->press(event) ? Ref<Widget>(under) : Ref<Widget>();
        return;
    }
    auto it = pointers_.find(s.pointerId);
    if (it == pointers_.end())
        return;
    Widget* held = it->second.get();
    if (s.step == Step::Move) {
        if (held) {
            event.over = under == held;
            held->move(event);
        }
        return;
    }
    // Erased before release(), whose click list may disable this system; cancelAll() would then
    // release the same widget again.
    pointers_.erase(it);
    if (held) {
        event.over = s.step == Step::Up && under == held;
        held->release(event);
    }
}

void EventSystem::cancelAll(glm::vec2 screenSize) {
    // The map is moved out first, so a release that leads back into this system finds no pointer
    // held and cannot change the map being walked. A moved-from map has unspecified content, hence
    // the clear().
    const std::map<std::int64_t, Ref<Widget>> pointers = std::move(pointers_);
    pointers_.clear();
    mouseDown_ = false;
    for (const auto& [id, widget] : pointers) {
        if (Widget* held = widget.get())
            held->release(PointerEvent{id, glm::vec2(0.0f), glm::vec2(0.0f), screenSize, false});
    }
}

}  // namespace gw
