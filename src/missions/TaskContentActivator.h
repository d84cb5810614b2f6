// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "missions/ContentStorages.h"
#include "missions/ITaskPreparing.h"

namespace Construction {

class IContentStorage;

// Preloads content storages when its task starts and empties them when it finishes.
class TaskContentActivator : public ITaskPreparing {
public:
    using Base = ITaskPreparing;
    static void describe(gw::TypeBuilder<TaskContentActivator>& t);

    std::vector<ContentStorages> contentStorages;

    void Init() override;
    void Finish() override;

private:
    // The storage of one record; logs a content error naming the task when there is none.
    IContentStorage* storageOf(const ContentStorages& record, std::size_t index) const;
};

}  // namespace Construction
