// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "missions/ContentType.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace Construction {

// A preset load for one storage: applied when its task starts, cleared when the task ends.
struct ContentStorages {
    gw::Ref<gw::SceneObject> contentStorage;  // the object whose content storage is meant
    ContentType Type = ContentType::None;
    int Count = 0;  // parts

    static void describe(gw::TypeBuilder<ContentStorages>& t) {
        t.field("contentStorage", &ContentStorages::contentStorage);
        t.field("Type", &ContentStorages::Type);
        t.field("Count", &ContentStorages::Count);
    }
};

}  // namespace Construction
