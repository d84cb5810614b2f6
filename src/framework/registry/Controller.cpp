// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "framework/registry/Controller.h"

#include "framework/registry/MainController.h"

namespace Construction {

void Controller::describe(gw::TypeBuilder<Controller>& t) {
    t.field("dependencies", &Controller::dependencies);
    t.field("master", &Controller::master);
}

void Controller::Init() {
    master = MainController::instance();
}

}  // namespace Construction
