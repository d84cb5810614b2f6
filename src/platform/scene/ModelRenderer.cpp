// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/ModelRenderer.h"

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/MeshRenderer.h"

namespace gw {
namespace {

// Grows a model's node tree out of scene objects. For each root, place() finds or makes the object
// for a node, hands the node's parts to show(), then recurses into its children with that object
// as their parent. Matching is by name among direct children only, so an object deeper in the
// scene is not picked up.
SceneObject* childNamed(SceneObject& parent, const std::string& name) {
    for (Node* child : parent.node().children()) {
        if (child->object().name() == name)
            return &child->object();
    }
    return nullptr;
}

// `made` tells the caller whether the object is new, since only a new one may take the file's
// pose.
SceneObject& childOrNew(SceneObject& parent, const std::string& name, bool& made) {
    SceneObject* found = childNamed(parent, name);
    made = found == nullptr;
    return found ? *found : parent.world().createObject(name, &parent.node());
}

}  // namespace

void ModelRenderer::describe(TypeBuilder<ModelRenderer>& t) {
    t.field("model", &ModelRenderer::model);
    t.field("castShadows", &ModelRenderer::castShadows);
}

void ModelRenderer::onCreate() {
    if (!model)
        return;
    for (std::size_t root : model->roots)
        place(*model.get(), root, object());
}

// Indices are used unchecked, so they must lie inside `data`, and the child links must form a tree
// or the recursion would not end.
void ModelRenderer::place(const ModelData& data, std::size_t index, SceneObject& parent) {
    const ModelNode& node = data.nodes[index];
    bool made = false;
    SceneObject& target = childOrNew(parent, node.name, made);
    if (made) {
        target.node().setLocalPosition(node.position);
        target.node().setLocalRotation(node.rotation);
        target.node().setLocalScale(node.scale);
    }
    if (node.parts.size() == 1) {
        show(data.parts[node.parts.front()], target);
    } else {
        // A node "arm" with two parts gets children "arm.0" and "arm.1"; a node with none, such as
        // a bare joint, gets none. `made` is not read here, as parts have no pose of their own.
        for (std::size_t i = 0; i < node.parts.size(); ++i)
            show(data.parts[node.parts[i]],
                 childOrNew(target, node.name + "." + std::to_string(i), made));
    }
    for (std::size_t child : node.children)
        place(data, child, target);
}

void ModelRenderer::show(const ModelPart& part, SceneObject& on) {
    auto* filter = on.getComponent<MeshFilter>();
    // Leaves before the renderer step too, so an object with its own shape gains no renderer here.
    // A filter still without a shape is filled instead.
    if (filter && filter->hasShape())
        return;
    if (!filter)
        filter = &on.addComponent<MeshFilter>();
    filter->setSharedMesh(part.mesh);
    if (!on.getComponent<MeshRenderer>()) {
        auto& renderer = on.addComponent<MeshRenderer>();
        renderer.material = part.material;
        renderer.castShadows = castShadows;
    }
}

}  // namespace gw
