// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace gw {

class SceneObject;

// A loaded scene: its name and its root objects in order.
class Scene {
public:
    enum class Kind { Loaded, Persistent, Staging };
    Scene(std::string name, Kind kind) : name_(std::move(name)), kind_(kind) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // The scene of objects that survive scene loads.
    bool persistent() const { return kind_ == Kind::Persistent; }
    // Objects of a scene file that is still loading: no life-cycle calls, not searched.
    bool staging() const { return kind_ == Kind::Staging; }
    const std::vector<SceneObject*>& roots() const { return roots_; }

private:
    friend class SceneObject;
    friend class World;

    std::string name_;
    Kind kind_;
    std::vector<SceneObject*> roots_;
};

}  // namespace gw
