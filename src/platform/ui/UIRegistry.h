// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "platform/core/Ref.h"

namespace gw {

class Canvas;
class EventSystem;
class FocusGroup;
class World;

// The enabled canvases, event systems and focus groups of one world, so that the UI is found each
// frame without searching every object. A world service that canvases and event systems join while
// they are enabled.
class UIRegistry {
public:
    // The world's registry, installed on first use.
    static UIRegistry& of(World& world);
    // nullptr when nothing has joined yet.
    static const UIRegistry* find(const World& world);

    void add(Canvas& canvas);
    void remove(const Canvas& canvas);
    void add(EventSystem& eventSystem);
    void remove(const EventSystem& eventSystem);
    void add(FocusGroup& group);
    void remove(const FocusGroup& group);

    // Back to front: lower sort order first, then hierarchy order (active scene before the
    // objects that survive scene loads).
    std::vector<const Canvas*> canvasesInDrawOrder() const;
    // The event system that takes the pointer input: the first of those enabled.
    const EventSystem* primaryEventSystem() const;
    // Whether any panel that takes the keys' focus is shown, before the UI is laid out for it.
    bool anyFocusGroup() const { return !focusGroups_.empty(); }

private:
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<EventSystem>> eventSystems_;
    std::vector<Ref<FocusGroup>> focusGroups_;
};

}  // namespace gw
