// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/MeshFilter.h"

// A ground patch the smoothing task wants levelled: twice a second it looks whether its three
// marker vertices have been pushed below the mesh's zero plane, and once they have it counts.
class GroundSmooth : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<GroundSmooth>& t);

    // The marker vertices; a levelled patch has all three below y = 0 in mesh space.
    static constexpr std::size_t kMarkers[] = {45, 60, 85};

    gw::Ref<gw::MeshFilter> m_mesh;
    bool isSmooth = false;
    gw::Ref<gw::SceneObject> correctZone;  // the marker zone hidden once level

protected:
    void onStart() override;

private:
    gw::Sequence CheckSmooth();
    // Whether the mesh now in the filter is level; `tooSmall` says it cannot tell.
    bool meshIsLevel(bool& tooSmall) const;
};
