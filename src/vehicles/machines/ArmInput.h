// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Scrollbar.h"

// One boom segment and its lever. The pump turns `arm` about its local X within signed angle
// bounds; the tower crane slides it along the chosen local axes within length bounds.
struct ArmInput {
    gw::Ref<gw::SceneObject> arm;
    gw::Ref<gw::SceneObject> parent;  // the segment's angle is measured against this node
    gw::Ref<gw::Scrollbar> input;
    float minAngle = 0.0f;  // degrees, signed against `parent`
    float maxAngle = 0.0f;  // degrees
    bool xMoveAxis = false;
    bool yMoveAxis = false;
    bool zMoveAxis = false;
    float minLength = 0.0f;  // m of travel, sliding use
    float maxLength = 0.0f;  // m
    float speed = 0.0f;      // degrees/s turning, m/s sliding
    bool canMoveUp = true;   // the lever at 1 may move the segment
    bool canMoveDown = true;

    static void describe(gw::TypeBuilder<ArmInput>& t);

    // Degrees between the parent's and the arm's up axes, negative when the arm leans against
    // the parent's forward axis; 0 without both nodes.
    float signedAngle() const;
};
