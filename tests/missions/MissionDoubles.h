// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "framework/registry/Controller.h"
#include "missions/IAddLighting.h"
#include "missions/IBuildingStages.h"
#include "missions/IContentStorage.h"
#include "missions/ILookAtTask.h"
#include "missions/IPartStartPos.h"
#include "missions/IReachTask.h"
#include "missions/ITargetArrow.h"
#include "missions/ITaskPreparing.h"
#include "missions/Task.h"
#include "platform/core/SceneObject.h"
#include "services/IInterstitialAds.h"

// Stand-ins for the task kinds and scene helpers the runner talks to. Each writes what it is
// asked to do into one shared journal, so tests can check the order of calls across them.
namespace missions_test {

std::vector<std::string>& journal();
void note(std::string entry);
// Registers the game's, the runner's and these components.
void registerAll();

// A task kind whose Init asks for `amount` progress steps.
class CountedTask : public Construction::Task {
public:
    using Base = Construction::Task;
    static void describe(gw::TypeBuilder<CountedTask>& t) {
        t.field("amount", &CountedTask::amount);
    }

    int amount = 1;

    void Init() override;
    void Finish() override;
};

class ReachTask : public CountedTask, public Construction::IReachTask {
public:
    using Base = CountedTask;
    static void describe(gw::TypeBuilder<ReachTask>& t) {
        t.field("pointStart", &ReachTask::pointStart);
    }

    gw::Ref<gw::SceneObject> pointStart;

    gw::Node* startPoint() const override { return pointStart ? &pointStart->node() : nullptr; }
};

class LookAtTask : public CountedTask, public Construction::ILookAtTask {
public:
    using Base = CountedTask;
    static void describe(gw::TypeBuilder<LookAtTask>&) {}
};

// A look-at task with no shots to show: its Init reports the bad data.
class ShotlessLookAtTask : public Construction::Task, public Construction::ILookAtTask {
public:
    using Base = Construction::Task;
    static void describe(gw::TypeBuilder<ShotlessLookAtTask>&) {}

    void Init() override { stopOnBadData("the look-at task has no shots to show"); }
};

class Preparation : public Construction::ITaskPreparing {
public:
    using Base = Construction::ITaskPreparing;
    static void describe(gw::TypeBuilder<Preparation>&) {}

    void Init() override { note("Prepare " + object().name()); }
    void Finish() override { note("Unprepare " + object().name()); }
};

class Arrow : public Construction::Controller, public Construction::ITargetArrow {
public:
    using Base = Construction::Controller;
    static void describe(gw::TypeBuilder<Arrow>&) {}

    void StartArrow(gw::SceneObject* target) override {
        note("StartArrow " + (target ? target->name() : std::string("none")));
    }
    void OffArrow() override { note("OffArrow"); }
};

class Ads : public gw::Component, public Construction::IInterstitialAds {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<Ads>&) {}

    void ShowInterstitial() override { note("Interstitial"); }

protected:
    void onCreate() override { setInstance(*this); }
};

class PartStartPos : public gw::Component, public Construction::IPartStartPos {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<PartStartPos>&) {}

    void Init() override { note("PartStartPos"); }
};

class Building : public gw::Component, public Construction::IBuildingStages {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<Building>&) {}

    void SetStage(int stage) override {
        note("SetStage " + object().name() + " " + std::to_string(stage));
    }
};

class Lighting : public gw::Component, public Construction::IAddLighting {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<Lighting>&) {}

    void AddLight() override { note("AddLight"); }
};

class Storage : public gw::Component, public Construction::IContentStorage {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<Storage>&) {}

    void Init(Construction::ContentType type, int count) override;
    void Clear() override { note("Clear " + object().name()); }
};

// Notes when its object is switched on (a screen's panel shown) and what it is told.
class Witness : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<Witness>& t) { t.operation("Hear", &Witness::Hear); }

    void Hear(std::string what) { note(what); }

protected:
    void onEnable() override { note(object().name() + " on"); }
};

}  // namespace missions_test
