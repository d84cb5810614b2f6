// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace gw::test {

// Writes "<label>:<event>" for every life-cycle call into a shared journal.
class Recorder : public Component {
public:
    using Base = Component;
    // These names are the keys a scene file uses under "fields" and the operations an action list
    // can call. sum and recordFrames are not listed, so tests reach them from code.
    static void describe(TypeBuilder<Recorder>& t) {
        t.field("label", &Recorder::label);
        t.field("buddy", &Recorder::buddy);
        t.field("other", &Recorder::other);
        t.field("early", &Recorder::early);
        t.operation("Ping", &Recorder::Ping);
        t.operation("Add", &Recorder::Add);
    }
    // One list for all recorders, made on first use and kept until the process ends. A test that
    // reads it has to clear it first.
    static std::vector<std::string>& journal() {
        static std::vector<std::string> j;
        return j;
    }

    std::string label = "r";
    Ref<SceneObject> buddy;
    Ref<Recorder> other;
    bool early = false;
    int sum = 0;
    // Turning this off drops the frame, late and physics entries; the other events are still
    // written.
    bool recordFrames = true;

    void Ping() { note("ping"); }
    void Add(int amount) { sum += amount; }
    // Lets scene data give two recorders different start orders, through the "early" field.
    int startOrder() const override { return early ? -10 : 0; }

protected:
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onFrame() override {
        if (recordFrames)
            note("frame");
    }
    void onLateFrame() override {
        if (recordFrames)
            note("late");
    }
    void onPhysicsStep() override {
        if (recordFrames)
            note("physics");
    }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

private:
    // The label is read when the event happens, so an entry made before a label is set starts with
    // "r:".
    void note(const char* event) { journal().push_back(label + ":" + event); }
};

// Needed before a scene that names "Recorder" is loaded, since component types are looked up by
// name in this registry.
inline void registerRecorder() {
    ComponentRegistry::global().add<Recorder>("Recorder");
}

}  // namespace gw::test
