// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

namespace gw {
class SceneObject;
}

namespace Construction {

// What the mission runner needs of the level's target arrow (a registered controller).
class ITargetArrow {
public:
    virtual ~ITargetArrow() = default;

    // Points the arrow at `target` and switches its object on.
    virtual void StartArrow(gw::SceneObject* target) = 0;
    // Clears the arrow's target and switches its object off.
    virtual void OffArrow() = 0;

    // The level's arrow: the cached one while it exists, else the first active one found in the
    // loaded scenes, else the registered one (nullptr if none).
    static ITargetArrow* Instance();
};

}  // namespace Construction
