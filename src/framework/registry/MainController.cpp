// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "framework/registry/MainController.h"

namespace Construction {

gw::WorldInstance<MainController> MainController::_instance;

void MainController::describe(gw::TypeBuilder<MainController>& t) {
    t.field("controllers", &MainController::controllers);
}

MainController* MainController::instance() {
    return _instance.find();
}

void MainController::isHaveDepandancies(const std::vector<std::string>&) {}

}  // namespace Construction
