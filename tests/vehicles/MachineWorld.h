// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string_view>

#include "GameComponents.h"
#include "framework/registry/Registered.h"
#include "framework/screens/GUIController.h"
#include "platform/input/InputAxes.h"
#include "platform/ui/Scrollbar.h"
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

    // By the names of the loaded scene's objects: a part, a lever, a screen to show.
    Node& node(std::string_view name) { return world().findObject(name)->node(); }
    Scrollbar& lever(std::string_view name) {
        return *world().findObject(name)->getComponent<Scrollbar>();
    }
    void show(std::string_view screen) {
        Construction::registered<Construction::GUIController>()->ShowSelectedScreen(
            world().findObject(screen)->getComponent<Construction::Screen>());
    }

private:
    std::shared_ptr<InputAxes> axes_ = std::make_shared<InputAxes>();
};

}  // namespace gw::test
