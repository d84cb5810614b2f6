// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "guidance/TaskMeter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ground/FillContainer.h"
#include "ground/GroundSmooth.h"
#include "missions/Task.h"
#include "missions/tasks/TaskFill.h"
#include "missions/tasks/TaskFillConcrete.h"
#include "missions/tasks/TaskFillHole.h"
#include "missions/tasks/TaskMoveInside.h"
#include "missions/tasks/TaskSmooth.h"
#include "missions/tasks/TaskWelding.h"
#include "missions/zones/Hole.h"
#include "missions/zones/WeldingZone.h"
#include "platform/core/Mesh.h"
#include "platform/scene/MeshFilter.h"

using namespace Construction;

namespace {

TaskProgress count(int done, int total) {
    if (total <= 1)
        return {};
    return {TaskProgress::Form::Count, std::clamp(done, 0, total), total};
}

TaskProgress percent(float fraction) {
    // Down, so that 100% means done; the small lift keeps float noise from showing 24% for 25%.
    const int shown =
        static_cast<int>(std::floor(std::clamp(fraction, 0.0f, 1.0f) * 100.0f + 1e-3f));
    return {TaskProgress::Form::Percent, shown, 100};
}

// Seconds of work still needed, counted down by a timed zone: read as the share done.
std::function<TaskProgress()> secondsMeter(std::function<const float*()> secondsLeft) {
    const float* left = secondsLeft();
    const float start = left ? *left : 0.0f;
    if (start <= 0.0f)
        return {};
    return [=] {
        const float* now = secondsLeft();
        return percent(now ? 1.0f - *now / start : 0.0f);
    };
}

// A mound is level once its marker vertices are below 0 in mesh space: each marker counts for
// the share of its first height it has lost. The first height is taken from the first reading
// with a mesh, since a patch may get its mesh after the task starts.
struct Mound {
    gw::Ref<GroundSmooth> ground;
    std::vector<float> start;  // m above level, per marker
};

std::vector<float> markerHeights(const GroundSmooth& ground) {
    std::vector<float> heights;
    const auto* filter = ground.object().getComponent<gw::MeshFilter>();
    const gw::Mesh* mesh = filter ? filter->mesh() : nullptr;
    if (!mesh || mesh->vertices.size() <= GroundSmooth::kMarkers[2])
        return heights;
    for (const std::size_t i : GroundSmooth::kMarkers)
        heights.push_back(std::max(0.0f, mesh->vertices[i].y));
    return heights;
}

float levelledShare(Mound& mound) {
    const GroundSmooth* ground = mound.ground.get();
    if (!ground)
        return 0.0f;
    if (ground->isSmooth)
        return 1.0f;
    const std::vector<float> now = markerHeights(*ground);
    if (mound.start.empty())
        mound.start = now;
    if (now.empty() || now.size() != mound.start.size())
        return 0.0f;
    float share = 0.0f;
    for (std::size_t i = 0; i < now.size(); ++i)
        share += mound.start[i] > 0.0f ? 1.0f - now[i] / mound.start[i] : 1.0f;
    return share / static_cast<float>(now.size());
}

std::function<TaskProgress()> smoothMeter(const TaskSmooth& task) {
    std::vector<Mound> mounds;
    for (const gw::Ref<GroundSmooth>& ground : task.groundToSmooth) {
        if (ground)
            mounds.push_back({ground, {}});
    }
    if (mounds.empty())
        return {};
    return [mounds]() mutable {
        float levelled = 0.0f;
        for (Mound& mound : mounds)
            levelled += levelledShare(mound);
        return percent(levelled / static_cast<float>(mounds.size()));
    };
}

std::function<TaskProgress()> fillMeter(const TaskFill& task) {
    gw::Ref<FillContainer> bed = task.container;
    return [bed] {
        const FillContainer* container = bed.get();
        if (!container)
            return TaskProgress{};
        int shown = 0;
        int pieces = 0;
        for (const gw::Ref<gw::SceneObject>& piece : container->content) {
            if (!piece)
                continue;
            ++pieces;
            shown += piece->activeSelf() ? 1 : 0;
        }
        return count(shown, pieces);
    };
}

// Kinds that count down a number of their own from what Init left.
template <typename T, typename Number>
std::function<TaskProgress()> countdownMeter(const T& task, Number T::*left) {
    gw::Ref<const T> kept = &task;
    const int start = static_cast<int>(task.*left);
    return [kept, left, start] {
        const T* t = kept.get();
        return t ? count(start - static_cast<int>(t->*left), start) : TaskProgress{};
    };
}

// Any other kind: its progress steps, when it needs more than one.
std::function<TaskProgress()> stepsMeter(const Task& task) {
    gw::Ref<const Task> kept = &task;
    const int start = task.repeatAmount;
    return [kept, start] {
        const Task* t = kept.get();
        return t ? count(start - t->repeatAmount, start) : TaskProgress{};
    };
}

}  // namespace

std::string TaskProgress::text() const {
    switch (form) {
        case Form::Count:
            return std::to_string(done) + "/" + std::to_string(total);
        case Form::Percent:
            return std::to_string(done) + "%";
        case Form::None:
            break;
    }
    return {};
}

TaskMeter::TaskMeter(const Task& task) {
    if (const auto* fill = dynamic_cast<const TaskFill*>(&task)) {
        read_ = fillMeter(*fill);
    } else if (const auto* smooth = dynamic_cast<const TaskSmooth*>(&task)) {
        read_ = smoothMeter(*smooth);
    } else if (const auto* push = dynamic_cast<const TaskMoveInside*>(&task)) {
        read_ = countdownMeter(*push, &TaskMoveInside::minAmount);
    } else if (const auto* pour = dynamic_cast<const TaskFillConcrete*>(&task)) {
        read_ = countdownMeter(*pour, &TaskFillConcrete::minAmount);
    } else if (const auto* hole = dynamic_cast<const TaskFillHole*>(&task)) {
        gw::Ref<Hole> target = hole->hole;
        read_ = secondsMeter(
            [target]() -> const float* { return target ? &target->freeSpaceInZone : nullptr; });
    } else if (const auto* weld = dynamic_cast<const TaskWelding*>(&task)) {
        gw::Ref<WeldingZone> zone = weld->zone;
        read_ = secondsMeter(
            [zone]() -> const float* { return zone ? &zone->needTimeToWeld : nullptr; });
    } else {
        read_ = stepsMeter(task);
    }
}
