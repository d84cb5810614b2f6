// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace Construction {

// One section of a tunnel: hidden until the cutter enters its trigger volume, then shown and
// reported. A section is bored once: the cutter backing out and in again reports nothing more.
class PartOfTunnel : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<PartOfTunnel>& t);

    gw::Ref<gw::SceneObject> visualMesh;  // the bored section's look
    std::function<void()> onActivateCallback;

    void SetActivateCallback(std::function<void()> callback);
    void onTriggerEnter(gw::Collider& other) override;

    bool bored() const { return bored_; }

protected:
    void onStart() override;

private:
    bool bored_ = false;
};

}  // namespace Construction
