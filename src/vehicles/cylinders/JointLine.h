// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "platform/core/SceneObject.h"

namespace Construction {

// The world vector from one joint point to the other in the rod's own axes (rotation only);
// none while a joint point is missing.
inline std::optional<glm::vec3> jointLine(const gw::Node& rod, const gw::SceneObject* source,
                                          const gw::SceneObject* destination) {
    if (!source || !destination)
        return std::nullopt;
    return rod.inverseTransformDirection(destination->node().position() -
                                         source->node().position());
}

}  // namespace Construction
