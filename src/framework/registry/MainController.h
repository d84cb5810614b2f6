// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "framework/registry/Controller.h"
#include "platform/core/Component.h"
#include "platform/core/WorldInstance.h"

namespace Construction {

// The registry of one scene's controllers. Components obtain controllers only through
// MainController::instance()->GetController<T>().
class MainController : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<MainController>& t);

    // Authored order decides which controller a type query finds first.
    std::vector<gw::Ref<Controller>> controllers;

    // The registry of the current scene: the cached one while it exists, else the first
    // active one found in the loaded scenes (nullptr if none).
    static MainController* instance();

    // The first registered controller that is a T (or derives from T); nullptr if none.
    template <typename T>
    T* GetController() const {
        for (const gw::Ref<Controller>& c : controllers) {
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        }
        return nullptr;
    }

    // Declared for authored data; evaluates nothing.
    void isHaveDepandancies(const std::vector<std::string>& dependencies);

private:
    static gw::WorldInstance<MainController> _instance;
};

}  // namespace Construction
