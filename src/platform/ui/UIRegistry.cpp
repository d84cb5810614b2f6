// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/ui/UIRegistry.h"

#include <algorithm>
#include <memory>

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FocusGroup.h"

namespace gw {

namespace {

// Position in hierarchy order: scene, root index, then the sibling index at each level down.
std::vector<int> hierarchyKey(const SceneObject& object) {
    // Built from the object upward and reversed at the end, so that keys compare from the scene
    // down. An object with sibling index 2 under the second root of a non-persistent scene gets
    // {0, 1, 2}. Vectors compare element by element and a prefix sorts first, so a canvas comes
    // before those nested in it.
    std::vector<int> key;
    const Node* node = &object.node();
    for (; node->parent(); node = node->parent())
        key.push_back(node->siblingIndex());
    const SceneObject& root = node->object();
    const auto& roots = root.scene().roots();
    key.push_back(static_cast<int>(std::find(roots.begin(), roots.end(), &root) - roots.begin()));
    // Pushed last to become the first number after the reversal: at equal sort order, canvases in
    // a persistent scene come after the others and so are drawn over them.
    key.push_back(root.scene().persistent() ? 1 : 0);
    std::reverse(key.begin(), key.end());
    return key;
}

template <typename T>
void removeFrom(std::vector<Ref<T>>& list, const T& item) {
    // Also sweeps out references that have gone empty, so a list sheds its dead entries whenever
    // something joins or leaves it.
    std::erase_if(list, [&](const Ref<T>& r) { return !r || r.get() == &item; });
}

}  // namespace

UIRegistry& UIRegistry::of(World& world) {
    if (UIRegistry* registry = world.service<UIRegistry>())
        return *registry;
    auto registry = std::make_shared<UIRegistry>();
    world.setService(registry);
    return *registry;
}

const UIRegistry* UIRegistry::find(const World& world) {
    return world.service<UIRegistry>();
}

void UIRegistry::add(Canvas& canvas) {
    // Removing first keeps a canvas from being listed, and so drawn, twice.
    remove(canvas);
    canvases_.emplace_back(&canvas);
}

void UIRegistry::remove(const Canvas& canvas) {
    removeFrom(canvases_, canvas);
}

void UIRegistry::add(EventSystem& eventSystem) {
    remove(eventSystem);
    // Joining again moves an event system to the back, behind those already listed, which matters
    // because primaryEventSystem takes the first enabled one.
    eventSystems_.emplace_back(&eventSystem);
}

void UIRegistry::remove(const EventSystem& eventSystem) {
    removeFrom(eventSystems_, eventSystem);
}

void UIRegistry::add(FocusGroup& group) {
    remove(group);
    focusGroups_.emplace_back(&group);
}

void UIRegistry::remove(const FocusGroup& group) {
    removeFrom(focusGroups_, group);
}

std::vector<const Canvas*> UIRegistry::canvasesInDrawOrder() const {
    struct Entry {
        const Canvas* canvas;
        std::vector<int> key;
    };
    std::vector<Entry> entries;
    for (const Ref<Canvas>& ref : canvases_) {
        // The keys are worked out once per canvas, before sorting, because each one needs a climb
        // to the root and a search through the scene's roots.
        if (const Canvas* canvas = ref.get(); canvas && canvas->isActiveAndEnabled())
            entries.push_back({canvas, hierarchyKey(canvas->object())});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.canvas->sortOrder != b.canvas->sortOrder)
            return a.canvas->sortOrder < b.canvas->sortOrder;
        return a.key < b.key;
    });
    std::vector<const Canvas*> out;
    for (const Entry& e : entries)
        out.push_back(e.canvas);
    return out;
}

const EventSystem* UIRegistry::primaryEventSystem() const {
    for (const Ref<EventSystem>& ref : eventSystems_) {
        if (const EventSystem* es = ref.get(); es && es->isActiveAndEnabled())
            return es;
    }
    return nullptr;
}

}  // namespace gw
