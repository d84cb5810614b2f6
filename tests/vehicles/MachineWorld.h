// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string_view>

#include "GameComponents.h"
#include "platform/input/InputAxes.h"
#include "support/TestWorld.h"

namespace gw::test {

// A headless world with the game's components and input axes that tests push by name.
class MachineWorld : public TestWorld {
public:
    MachineWorld() {
        registerGameComponents();
        world().setService(axes_);
    }

    void setAxis(std::string_view name, float value) { axes_->setAxis(name, value); }

    SceneObject& spawnUnder(SceneObject& parent, std::string name) {
        return world().createObject(std::move(name), &parent.node());
    }

private:
    std::shared_ptr<InputAxes> axes_ = std::make_shared<InputAxes>();
};

}  // namespace gw::test
