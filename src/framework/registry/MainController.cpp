// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "framework/registry/MainController.h"

#include <algorithm>

namespace Construction {

// Keeps GetController's remembered answers in step with the controller list. Each query first
// compares the list with a snapshot; on a difference rememberList takes a new one and drops the
// answers.
gw::WorldInstance<MainController> MainController::_instance;

void MainController::describe(gw::TypeBuilder<MainController>& t) {
    t.field("controllers", &MainController::controllers);
}

MainController* MainController::instance() {
    return _instance.find();
}

bool MainController::listUnchanged() const {
    return std::equal(controllers.begin(), controllers.end(), rememberedList_.begin(),
                      rememberedList_.end(),
                      [](const gw::Ref<Controller>& now, const Remembered& then) {
                          // The pointer test catches a replaced entry. The second test catches a
                          // new controller at a destroyed one's address, where the pointers match
                          // but the old reference is empty.
                          return now.get() == then.held && then.still.get() == then.held;
                      });
}

void MainController::rememberList() const {
    rememberedList_.clear();
    for (const gw::Ref<Controller>& c : controllers)
        rememberedList_.push_back(Remembered{c.get(), c});
    // Remembered nulls must go too, as a type not found before may be in the list now.
    found_.clear();
}

void MainController::isHaveDepandancies(const std::vector<std::string>&) {}

}  // namespace Construction
