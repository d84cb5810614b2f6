// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "ground/Deformer.h"
#include "platform/core/Component.h"
#include "platform/core/Mesh.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/MeshCollider.h"
#include "platform/scene/MeshFilter.h"

namespace gw {
class VehiclePhysics;
}

// A ground mesh that sinks around the deformers of the player's current vehicle and, if so
// authored, rises back when they leave. What it draws and what its mesh colliders hold follow
// the new shape in the same frame.
class Deformable : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<Deformable>& t);

    // The deformers of the current vehicle, hierarchy order; shared by every deformable ground.
    static std::vector<gw::Ref<Deformer>> _deformers;

    bool _restore = true;               // sunk ground rises back when the deformers leave
    bool _updateCollider = true;        // the mesh colliders follow the mesh
    bool _useDynamicNormal = false;     // displace along _dynamicNormal instead of the mesh's up
    glm::vec3 _dynamicNormal{0.0f};     // world direction; zero: away from the nearest deformer
    float _deformMagnifier = 1.0f;      // mesh units, the full depth of a displacement
    float _effectRange = 1.0f;          // m that count as one unit of nearness
    float _deformerMinDistance = 4.0f;  // m, a deformer's reach in the dynamic-normal pass
    float fadeSpeed = 2.0f;             // 1/s, speed of sinking and rising
    static constexpr float viewDistance = 1.0f;  // nearness at which ground neither sinks nor rises
    bool isToDig = false;             // moves only inside the first deformer's dig window
    bool isNeedActiveAlways = false;  // works however far the vehicle is

    // The current vehicle's root; a change of vehicle initialises the ground again.
    gw::SceneObject* playerTransform();
    void Init();
    // The two passes over working arrays; true when they changed something.
    bool DisplaceByMeshNormal(std::vector<glm::vec3>& verts, std::vector<float>& clrs);
    bool DeformByDynamicNormal(std::vector<glm::vec3>& verts, std::vector<glm::vec4>& clrs);
    void LocalizeHeatSources();
    static float Remap(float val, float inLowerEnd, float inUpperEnd, float outLowerEnd,
                       float outUpperEnd);

    gw::Mesh* mesh() const { return _mesh0.get(); }
    const std::vector<glm::vec3>& restVertices() const { return _bVertices; }

protected:
    void onStart() override;
    void onEnable() override;

private:
    gw::Sequence RestoreSequence();
    bool gateOpen();
    void apply();
    void refreshCollider(gw::MeshCollider* collider);
    // The fade value after one step at nearness `r`.
    float fade(float a, float r) const;

    gw::Ref<gw::MeshFilter> _meshFilter;
    gw::Ref<gw::MeshCollider> _meshCollider;
    gw::Ref<gw::MeshCollider> _meshCollider0;
    std::shared_ptr<gw::Mesh> _mesh0;
    std::vector<glm::vec3> _bVertices;
    std::vector<glm::vec3> _bNormals;
    std::vector<glm::vec2> _bUVs;
    std::vector<glm::vec4> _bColors;
    std::vector<std::uint32_t> _bTriangles;
    bool modified = false;
    std::vector<glm::vec3> _localDeformerPosition;
    glm::vec3 dynNormal{0.0f};
    gw::Ref<gw::SceneObject> _playerTransform;
    gw::Ref<gw::SceneObject> deformer0Transform;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec4> colors;
    std::vector<float> fades;  // the mesh-normal pass's fade values
    gw::Ref<gw::VehiclePhysics> playerCar;
    bool started_ = false;
};
