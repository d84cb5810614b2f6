// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "guidance/TaskMeter.h"
#include "missions/Task.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

// The driving HUD: the current task and how far it has come, the distance to what the arrow
// points at (from the task's tool where it has one, else from the vehicle) and the vehicle's
// speed, shown while a control screen is up; and a short notice when one task is done and the
// next begins.
class GuidanceHud : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<GuidanceHud>& t);

    gw::Ref<gw::SceneObject> panel;   // shown only while a control screen is active
    gw::Ref<gw::Text> taskLine;       // "Fill the lorry's bed 2/4"
    gw::Ref<gw::Text> distanceText;   // "120 m"; empty while the arrow is off
    gw::Ref<gw::Text> speedText;      // "23 km/h"
    gw::Ref<gw::SceneObject> notice;  // switched on for noticeSeconds when a task is done
    gw::Ref<gw::Text> noticeText;
    float noticeSeconds = 4.0f;  // s of game time the notice stays

    // "85 m", "1.2 km".
    static std::string distanceWords(float metres);
    // "23 km/h" from metres per second.
    static std::string speedWords(float metresPerSecond);

protected:
    void onLateFrame() override;

private:
    void followTask(Construction::Task* task);
    void showNotice(const std::string& text);
    void writeTaskLine(Construction::Task* task);
    void writeDistanceAndSpeed();

    gw::Ref<Construction::Task> task_;  // the task the line shows
    gw::Ref<Construction::MultiMission> mission_;
    TaskMeter meter_;
    float noticeLeft_ = 0.0f;  // s
};
