// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/Light.h"

#include "platform/core/MathCodecs.h"
#include "platform/core/Node.h"

namespace gw {

// Registers the light's authored fields and copies them into the two records a frame takes, one
// for the sun and one for the sky. Both are built afresh from the fields at each call, so a
// changed field shows in the next record.
void Light::describe(TypeBuilder<Light>& t) {
    t.field("color", &Light::color);
    t.field("intensity", &Light::intensity);
    t.field("shadows", &Light::shadows);
    t.field("shadowDistance", &Light::shadowDistance);
    t.field("ambientSkyColor", &Light::ambientSkyColor);
    t.field("ambientGroundColor", &Light::ambientGroundColor);
    t.field("ambientIntensity", &Light::ambientIntensity);
}

SunLight Light::sun() const {
    SunLight s;
    // The direction is the node's forward axis, so turning the node turns the sun; its position
    // plays no part.
    s.direction = node().forward();
    s.color = {color.r, color.g, color.b};
    s.intensity = intensity;
    s.castShadows = shadows;
    s.shadowDistance = shadowDistance;
    return s;
}

AmbientLight Light::ambient() const {
    return {{ambientSkyColor.r, ambientSkyColor.g, ambientSkyColor.b},
            {ambientGroundColor.r, ambientGroundColor.g, ambientGroundColor.b},
            ambientIntensity};
}

}  // namespace gw
