// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/AssetRef.h"
#include "platform/core/Component.h"
#include "platform/scene/ModelData.h"

namespace gw {

class SceneObject;

// Shows a model file's node tree under its object. Each model node takes the child of the same
// name, or a new child posed as in the file, so the objects a scene already names (the joints
// machine controllers turn, with their ids and components) keep their pose and carry the
// model's meshes. A node with one part shows it on its own object, one with several on
// children "<node>.<i>". An object whose mesh filter already holds a mesh keeps it, and a mesh
// renderer already there keeps its material (a scrolling track's texture, say).
class ModelRenderer : public Component {
public:
    using Base = Component;
    static void describe(TypeBuilder<ModelRenderer>& t);

    AssetRef<ModelData> model;  // a .glb file in the assets folder
    bool castShadows = true;    // for the renderers it adds

protected:
    void onCreate() override;

private:
    void place(const ModelData& data, std::size_t index, SceneObject& parent);
    void show(const ModelPart& part, SceneObject& on);
};

}  // namespace gw
