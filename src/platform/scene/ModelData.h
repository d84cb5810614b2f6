// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/AssetRef.h"
#include "platform/core/Mesh.h"
#include "platform/scene/Material.h"

namespace gw {

// One drawable piece of a model: a mesh with the material it is drawn with.
struct ModelPart {
    // In the node's space, engine axes (see ModelFile); shared by every object showing the
    // model, so whoever wants to edit it edits a copy.
    std::shared_ptr<Mesh> mesh;
    Material material;
};

// A node of a model's hierarchy, posed relative to its parent like a scene node.
struct ModelNode {
    std::string name;
    glm::vec3 position{0.0f};  // m
    glm::quat rotation = glm::identity<glm::quat>();
    glm::vec3 scale{1.0f};
    std::vector<std::size_t> parts;     // indices into ModelData::parts
    std::vector<std::size_t> children;  // indices into ModelData::nodes
};

// A model as loaded from a file: its node tree (roots first) and the parts the nodes show.
// The tree has no cycles and every index is in range; the loader checks both.
struct ModelData {
    std::vector<ModelNode> nodes;
    std::vector<std::size_t> roots;
    std::vector<ModelPart> parts;
};

// A model asset field names a .glb file (ModelFile reads it).
template <>
struct AssetDecoder<ModelData> {
    static std::shared_ptr<const ModelData> decode(const std::string& file, ReferenceResolver&);
};

}  // namespace gw
