// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "framework/registry/MainController.h"

#include "platform/core/World.h"

namespace Construction {

gw::Ref<MainController> MainController::_instance;

void MainController::describe(gw::TypeBuilder<MainController>& t) {
    t.field("controllers", &MainController::controllers);
}

MainController* MainController::instance() {
    if (MainController* cached = _instance.get())
        return cached;
    gw::World* world = gw::World::current();
    _instance = world ? world->findFirst<MainController>() : nullptr;
    return _instance.get();
}

void MainController::isHaveDepandancies(const std::vector<std::string>&) {}

}  // namespace Construction
