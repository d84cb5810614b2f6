// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "framework/menus/MenuManager.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

// Authoring help: names and numbers the mission buttons or mission objects below its object.
class RenameMissions : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<RenameMissions>& t);

    bool isNeedAddMultimission = false;       // give every child a MultiMission
    bool needChangeListners = false;          // give every child a LevelButton
    gw::Ref<gw::SceneObject> MissionsScreen;  // authored; not read
    gw::Ref<::MenuManager> MenuManager;       // authored; not read
    int startMission = 0;                     // authored; not read
    // The last child handled: its LevelButton component and its UI button.
    gw::Ref<gw::Component> LevelButton;
    gw::Ref<gw::Button> b;

    void RenameMissionsInParent();

private:
    void addListener(gw::SceneObject& child);
    // Adds the component class registered as `className` unless the child already has one.
    gw::Component* ensureComponent(gw::SceneObject& child, const char* className);
};
