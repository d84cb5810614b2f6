// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "ground/GroundSmooth.h"

#include <algorithm>

#include "ground/ISmoothTask.h"
#include "missions/CurrentTask.h"
#include "platform/core/Log.h"

namespace {

// Polls a ground patch until it is level and then reports it to the current task. The sequence
// ends at the first level reading, so one run reports a patch at most once; it also ends when the
// mesh has too few vertices to judge.
constexpr float kCheckSeconds = 0.5f;

}  // namespace

void GroundSmooth::describe(gw::TypeBuilder<GroundSmooth>& t) {
    t.field("isSmooth", &GroundSmooth::isSmooth);
    t.field("correctZone", &GroundSmooth::correctZone);
}

void GroundSmooth::onStart() {
    m_mesh = object().getComponent<gw::MeshFilter>();
    startSequence(CheckSmooth());
}

bool GroundSmooth::meshIsLevel(bool& tooSmall) const {
    // Fetched through the filter at each check, because Deformable may put a duplicate mesh there.
    const gw::Mesh* mesh = m_mesh ? m_mesh->mesh() : nullptr;
    // The last marker is the largest index, so this one test covers all three: 85 vertices are too
    // few, 86 are enough.
    tooSmall = !mesh || mesh->vertices.size() <= kMarkers[2];
    if (tooSmall)
        return false;
    return std::all_of(std::begin(kMarkers), std::end(kMarkers),
                       [&](std::size_t i) { return mesh->vertices[i].y < 0.0f; });
}

gw::Sequence GroundSmooth::CheckSmooth() {
    for (;;) {
        co_await gw::waitSeconds(kCheckSeconds);
        bool tooSmall = false;
        isSmooth = meshIsLevel(tooSmall);
        if (tooSmall) {
            const gw::Mesh* mesh = m_mesh ? m_mesh->mesh() : nullptr;
            gw::logError("Ground to smooth \"", object().path(), "\" has ",
                         mesh ? mesh->vertices.size() : 0, " vertices in its mesh filter; ",
                         "it needs at least ", kMarkers[2] + 1,
                         " to tell when it is level, so it never counts");
            co_return;
        }
        if (!isSmooth)
            continue;
        Construction::Task* task = Construction::currentTask();
        // Without a current task the cast gives null and nothing is reported, so task is valid
        // wherever Progress is called.
        auto* smoothing = dynamic_cast<Construction::ISmoothTask*>(task);
        if (smoothing && smoothing->RemoveGround(*this)) {
            task->Progress();
            if (gw::SceneObject* zone = correctZone.get())
                zone->setActive(false);
        }
        co_return;
    }
}
