// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <typeindex>
#include <unordered_map>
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
        // Asked many times a frame: each type's answer is kept until the list changes.
        if (!listUnchanged())
            rememberList();
        auto [found, fresh] = found_.try_emplace(std::type_index(typeid(T)), nullptr);
        if (fresh) {
            for (const gw::Ref<Controller>& c : controllers) {
                if (T* t = dynamic_cast<T*>(c.get())) {
                    found->second = t;
                    break;
                }
            }
        }
        return static_cast<T*>(found->second);
    }

    // Declared for authored data; evaluates nothing.
    void isHaveDepandancies(const std::vector<std::string>& dependencies);

private:
    // Whether `controllers` holds what it held when the answers were kept; a controller
    // destroyed since, or another in its place, reads as a change.
    bool listUnchanged() const;
    void rememberList() const;

    struct Remembered {
        const Controller* held;     // what the entry pointed at
        gw::Ref<Controller> still;  // empty once that is gone
    };

    static gw::WorldInstance<MainController> _instance;
    mutable std::vector<Remembered> rememberedList_;
    mutable std::unordered_map<std::type_index, void*> found_;  // a T* per type T
};

}  // namespace Construction
