// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/MissionDoubles.h"

#include "GameComponents.h"
#include "missions/MissionComponents.h"
#include "platform/core/Reflection.h"

namespace missions_test {

// Keeps the one journal that the doubles write to through note(), and registers them under the
// names that scene data uses as "type". The list is a function-local static, so it lasts for the
// whole process and has to be cleared between tests.
std::vector<std::string>& journal() {
    static std::vector<std::string> entries;
    return entries;
}

void note(std::string entry) {
    journal().push_back(std::move(entry));
}

void registerAll() {
    registerGameComponents();
    registerMissionComponents();
    auto& r = gw::ComponentRegistry::global();
    r.add<CountedTask>("CountedTask");
    r.add<ReachTask>("ReachTask");
    r.add<LookAtTask>("LookAtTask");
    r.add<ShotlessLookAtTask>("ShotlessLookAtTask");
    r.add<Preparation>("Preparation");
    r.add<Arrow>("Arrow");
    r.add<Ads>("Ads");
    r.add<PartStartPos>("PartStartPos");
    r.add<Building>("Building");
    r.add<Lighting>("Lighting");
    r.add<Storage>("Storage");
    r.add<Witness>("Witness");
}

void CountedTask::Init() {
    note("Init " + object().name());
    // Copies the amount from the scene data, so a task with amount 3 asks for three progress
    // steps.
    repeatAmount = amount;
}

void CountedTask::Finish() {
    note("Finish " + object().name());
}

void Storage::Init(Construction::ContentType type, int count) {
    // The type is written as its number: type value 2 with count 3 on "Body" gives "Load Body 2
    // x3".
    note("Load " + object().name() + " " + std::to_string(static_cast<int>(type)) + " x" +
         std::to_string(count));
}

}  // namespace missions_test
