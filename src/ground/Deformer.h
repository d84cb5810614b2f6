// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"

// A body on the player's vehicle that presses deformable ground: a track, a bucket, a blade.
// Its dig window lets ground marked for digging move.
class Deformer : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<Deformer>& t);

    float _spacing = 0.0f;           // m, the radius of the deforming body
    bool _ignoreTransformed = true;  // counts even when it has not moved
    bool _transformed = false;       // moved, turned or scaled in the last frame
    glm::vec3 _lastPosition{0.0f};   // world, m
    glm::quat _lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _lastScale{1.0f};
    bool canDeform = false;  // the dig window

    virtual float getSpacing() const { return _spacing; }
    virtual void setSpacing(float spacing) { _spacing = spacing; }
    float Spacing() const { return getSpacing(); }
    bool Transformed() const { return _transformed || _ignoreTransformed; }

    // Opens the dig window; each call closes it again 1 second later.
    void ScoopDeform();
    void CloseDeform();

protected:
    void onFrame() override;
};
