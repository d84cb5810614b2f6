// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/ActionList.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Display.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIRect.h"
#include "support/TestWorld.h"

namespace gw::test {

// Records the calls that UI action lists make, in order: "hit", "value 0.5", ...
class UIRecorder : public Component {
public:
    using Base = Component;
    static void describe(TypeBuilder<UIRecorder>& t) {
        t.operation("hit", &UIRecorder::hit);
        t.operation("down", &UIRecorder::down);
        t.operation("up", &UIRecorder::up);
        t.operation("value", &UIRecorder::value);
        t.operation("hide", &UIRecorder::hide);
        t.operation("show", &UIRecorder::show);
    }

    void hit() { calls.push_back("hit"); }
    void down() { calls.push_back("down"); }
    void up() { calls.push_back("up"); }
    void value(float v) {
        calls.push_back("value " + std::to_string(v));
        values.push_back(v);
    }
    void hide() {
        calls.push_back("hide");
        if (SceneObject* o = toHide.get())
            o->setActive(false);
    }

    void show() {
        calls.push_back("show");
        if (SceneObject* o = toShow.get())
            o->setActive(true);
    }

    std::vector<std::string> calls;
    std::vector<float> values;
    Ref<SceneObject> toHide;
    Ref<SceneObject> toShow;
};

// A headless world with a display and an input service, and helpers that build UI in
// code. Feed the pointer, then step(): the frame sees what the pointer did since the last one.
class UITestWorld : public ::testing::Test {
protected:
    UITestWorld() {
        ComponentRegistry::global().add<UIRecorder>("UIRecorder");
        w->setService(display);
        w->setService(input);
        w.spawn("EventSystem").addComponent<EventSystem>();
        recorder = &w.spawn("Recorder").addComponent<UIRecorder>();
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            w.frame();
            input->beginFrame();
        }
    }
    void setScreen(glm::vec2 size) { display->setSize(size); }

    SceneObject& canvas(const std::string& name = "Canvas", int sortOrder = 0) {
        SceneObject& o = w.spawn(name);
        o.addComponent<Canvas>().sortOrder = sortOrder;
        return o;
    }
    // A child with a UIRect of `size` whose top left sits at `topLeft` in the parent.
    SceneObject& box(SceneObject& parent, const std::string& name, glm::vec2 topLeft,
                     glm::vec2 size) {
        SceneObject& o = w->createObject(name, &parent.node());
        UIRect& r = o.addComponent<UIRect>();
        r.anchorMin = r.anchorMax = r.pivot = glm::vec2(0.0f);
        r.position = topLeft;
        r.size = size;
        return o;
    }
    // A box with a raycast-target image, so that it catches pointers.
    SceneObject& panel(SceneObject& parent, const std::string& name, glm::vec2 topLeft,
                       glm::vec2 size) {
        SceneObject& o = box(parent, name, topLeft, size);
        o.addComponent<Image>();
        return o;
    }
    // An action list entry calling the recorder.
    ActionList record(const std::string& operation) {
        ActionList list;
        list.actions.push_back(
            {Ref<SceneObject>(&recorder->object()), "UIRecorder", operation, {}});
        return list;
    }

    TestWorld w;
    std::shared_ptr<Display> display = std::make_shared<Display>(glm::vec2(1280.0f, 720.0f));
    std::shared_ptr<InputSystem> input =
        std::make_shared<InputSystem>(InputBindings{}, glm::vec2(1280.0f, 720.0f));
    PointerState* pointer = &input->pointer();
    InputAxes* axes = &input->axes();
    UIRecorder* recorder = nullptr;
};

}  // namespace gw::test
