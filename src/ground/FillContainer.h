// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "ground/Scoop.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace Construction {

// A truck bed the excavator fills, one load piece per bucket emptied over it; full, it hides
// its fill zone and reports one progress step of the current task.
class FillContainer : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<FillContainer>& t);

    gw::Ref<Scoop> scoop;                           // the bucket allowed to fill it
    int startAmount = 0;                            // pieces shown from the start
    std::vector<gw::Ref<gw::SceneObject>> content;  // load pieces in fill order
    gw::Ref<gw::Collider> zone;                     // the fill zone above the bed

    void Init();
    void TurnOnNext();
    bool isFilled() const;

protected:
    void onStart() override;
};

}  // namespace Construction
