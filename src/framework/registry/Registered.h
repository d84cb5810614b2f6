// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "framework/registry/MainController.h"

namespace Construction {

// The first controller of type T in the current scene's registry; nullptr without either.
template <typename T>
T* registered() {
    MainController* registry = MainController::instance();
    return registry ? registry->GetController<T>() : nullptr;
}

}  // namespace Construction
