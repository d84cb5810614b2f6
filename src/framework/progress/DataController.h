// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "framework/progress/CarsInfo.h"
#include "framework/registry/Controller.h"
#include "platform/core/AssetRef.h"
#include "platform/core/Color.h"
#include "platform/core/WorldInstance.h"

namespace Construction {

// The progress store. The first one created after launch survives every scene load; the copy
// each later scene brings hands its place in that scene's registry to the survivor.
class DataController : public Controller {
public:
    using Base = Controller;
    static void describe(gw::TypeBuilder<DataController>& t);

    static constexpr int MAX_LEVEL = 14;  // declared limit; nothing is bounded by it
    static constexpr const char* UNLOCKED_LEVEL = "UNLOCKED_LEVEL";

    int levelUnloced = 0;    // 0-based index of the highest unlocked mission
    int currentMission = 0;  // 0-based index of the mission the level scene starts
    gw::AssetRef<CarsInfo> missionsCarsInfo;
    gw::Color unlockedButtonColor{1.0f, 1.0f, 1.0f, 1.0f};
    gw::Color lockedButtonColor{0.5f, 0.5f, 0.5f, 1.0f};

    static DataController* Instance();

    void Load();
    void Save();
    void GoToNextLevel();
    void ClearPrefs();

    // The store reads progress before any other first-frame step of its scene.
    int startOrder() const override { return -1000; }

protected:
    void onStart() override;

private:
    static gw::WorldInstance<DataController> _instance;
};

}  // namespace Construction
