// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/TaskContentActivator.h"

#include "missions/IContentStorage.h"
#include "missions/Task.h"
#include "platform/core/Log.h"

namespace Construction {

// Fills the listed content storages as a task's preparation and clears them after the task's own
// Finish. Both passes find the storage through storageOf, which logs and skips a record that has
// none, so the other records still work.
void TaskContentActivator::describe(gw::TypeBuilder<TaskContentActivator>& t) {
    t.field("contentStorages", &TaskContentActivator::contentStorages);
}

void TaskContentActivator::Init() {
    for (std::size_t i = 0; i < contentStorages.size(); ++i) {
        const ContentStorages& record = contentStorages[i];
        if (IContentStorage* storage = storageOf(record, i))
            storage->Init(record.Type, record.Count);
    }
}

void TaskContentActivator::Finish() {
    for (std::size_t i = 0; i < contentStorages.size(); ++i) {
        // Looked up afresh, not remembered from Init, so a bad record is logged at the start and
        // again at the finish.
        if (IContentStorage* storage = storageOf(contentStorages[i], i))
            storage->Clear();
    }
}

IContentStorage* TaskContentActivator::storageOf(const ContentStorages& record,
                                                 std::size_t index) const {
    gw::SceneObject* holder = record.contentStorage.get();
    if (IContentStorage* storage = holder ? holder->getComponent<IContentStorage>() : nullptr)
        return storage;
    // The task is needed only to name the culprit in the log; without one above this object, the
    // object's path is used.
    const Task* task = object().getComponentInParent<Task>();
    gw::logError(task ? task->logName() : object().path(), ": content storage ", index, " of ",
                 object().path(), " names no content storage; it is skipped");
    return nullptr;
}

}  // namespace Construction
