// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "tools/TestStuff.h"

#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

// Offers four operations that set the world's time scale to 0.5, 1, 2 or 4, and switches its own
// object off at start outside development builds.
void TestStuff::describe(gw::TypeBuilder<TestStuff>& t) {
    t.operation("TimeSet05", &TestStuff::TimeSet05);
    t.operation("TimeSet1", &TestStuff::TimeSet1);
    t.operation("TimeSet2", &TestStuff::TimeSet2);
    t.operation("TimeSet4", &TestStuff::TimeSet4);
}

void TestStuff::onStart() {
    // Deactivates the whole scene object, so whatever else sits on it goes with the panel.
    if (!gw::Application::isDevelopmentBuild())
        object().setActive(false);
}

void TestStuff::TimeSet05() {
    world().setTimeScale(0.5f);
}
void TestStuff::TimeSet1() {
    world().setTimeScale(1.0f);
}
void TestStuff::TimeSet2() {
    world().setTimeScale(2.0f);
}
void TestStuff::TimeSet4() {
    world().setTimeScale(4.0f);
}
