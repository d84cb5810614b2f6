// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "ground/Deformable.h"

#include <algorithm>
#include <limits>

#include "framework/registry/Registered.h"
#include "platform/core/Log.h"
#include "platform/core/MathCodecs.h"
#include "platform/core/Node.h"
#include "platform/core/World.h"
#include "platform/vehicle/VehiclePhysics.h"
#include "vehicles/PlayerController.h"

namespace {

// Moves the vertices of a ground mesh in timed passes driven by RestoreSequence. Each pass asks
// gateOpen, which also notices a change of vehicle and has Init run again, then uses one of two
// displacement methods on working arrays, and apply copies the result into the mesh and its
// colliders. Both methods place a vertex from its rest position in _bVertices and a fade between 0
// and 1, so repeated passes do not add up errors. Init has to find the mesh filter before the
// sequence starts, which is why onStart looks for the vehicle first.
constexpr float kStepSeconds = 0.015f;  // s between two passes
constexpr float kReach = 13.0f;         // m from the first deformer beyond which ground rests
// Alpha carries the fade: 1 leaves a vertex at its rest position, 0 puts it at full depth.
// Painting with this colour therefore marks ground as undisturbed.
constexpr glm::vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

std::vector<gw::Ref<Deformer>> Deformable::_deformers;

void Deformable::describe(gw::TypeBuilder<Deformable>& t) {
    t.field("_restore", &Deformable::_restore);
    t.field("_updateCollider", &Deformable::_updateCollider);
    t.field("_useDynamicNormal", &Deformable::_useDynamicNormal);
    t.field("_dynamicNormal", &Deformable::_dynamicNormal);
    t.field("_deformMagnifier", &Deformable::_deformMagnifier);
    t.field("_effectRange", &Deformable::_effectRange);
    t.field("_deformerMinDistance", &Deformable::_deformerMinDistance);
    t.field("fadeSpeed", &Deformable::fadeSpeed);
    t.field("isToDig", &Deformable::isToDig);
    t.field("isNeedActiveAlways", &Deformable::isNeedActiveAlways);
    t.operation("Init", &Deformable::Init);
}

// Linear and unclamped: Remap(1.5, 0, 3, 0, 1) gives 0.5 and Remap(6, 0, 3, 0, 1) gives 2. Results
// above 1 matter, because fade lets ground rise there. The two input ends must differ, so the
// passes need a non-zero _effectRange.
float Deformable::Remap(float val, float inLowerEnd, float inUpperEnd, float outLowerEnd,
                        float outUpperEnd) {
    return (val - inLowerEnd) * (outUpperEnd - outLowerEnd) / (inUpperEnd - inLowerEnd) +
           outLowerEnd;
}

// Null when there is no player controller or no current car. gateOpen calls this on every step, so
// a vehicle change is picked up at the next step.
gw::SceneObject* Deformable::playerTransform() {
    auto* players = Construction::registered<Construction::PlayerController>();
    Construction::Vehicle* car = players ? players->currentCar.get() : nullptr;
    gw::SceneObject* current = car ? &car->object() : nullptr;
    if (_playerTransform.get() != current) {
        // Stored before the call because Init reads the vehicle from _playerTransform.
        _playerTransform = current;
        Init();
    }
    return _playerTransform.get();
}

void Deformable::Init() {
    gw::SceneObject* vehicle = _playerTransform.get();
    // The list is static, so this replaces it for the other grounds as well; without a vehicle it
    // stays empty.
    _deformers.clear();
    if (vehicle) {
        for (Deformer* d : vehicle->getComponentsInChildren<Deformer>())
            _deformers.emplace_back(d);
    }
    if (!_deformers.empty())
        deformer0Transform = &_deformers.front()->object();
    playerCar = vehicle ? vehicle->getComponent<gw::VehiclePhysics>() : nullptr;

    _meshFilter = object().getComponent<gw::MeshFilter>();
    const std::vector<gw::MeshCollider*> colliders = object().getComponents<gw::MeshCollider>();
    _meshCollider = colliders.empty() ? nullptr : colliders[0];
    _meshCollider0 = colliders.size() > 1 ? colliders[1] : nullptr;
    gw::MeshFilter* filter = _meshFilter.get();
    if (!filter)
        return;

    const std::shared_ptr<gw::Mesh>& original = filter->sharedMesh();
    // Once the else branch has run, the filter holds the duplicate, which has colours, so a later
    // Init comes in here. The rest copy is filled by then and is kept, because the mesh may
    // already be dented.
    if (!original->colors.empty()) {
        std::fill(original->colors.begin(), original->colors.end(), kBlack);
        original->markChanged();
        _mesh0 = original;
        // A mesh authored with colours gets its rest copy here, the first time.
        if (_bVertices.empty()) {
            _bVertices = original->vertices;
            _bNormals = original->normals;
            _bUVs = original->uvs;
            _bColors = original->colors;
            _bTriangles = original->triangles;
        }
    } else {
        gw::logWarning(
            "Missing vertex colors, original mesh will be duplicated and reassigned to the mesh "
            "filter.");
        _bVertices = original->vertices;
        _bNormals = original->normals;
        _bUVs = original->uvs;
        _bColors.assign(original->vertices.size(), kBlack);
        _bTriangles = original->triangles;
        // The passes write to this duplicate, so the mesh it was copied from keeps its shape.
        _mesh0 = std::make_shared<gw::Mesh>();
        _mesh0->vertices = _bVertices;
        _mesh0->normals = _bNormals;
        _mesh0->uvs = _bUVs;
        _mesh0->colors = _bColors;
        _mesh0->triangles = _bTriangles;
        filter->setSharedMesh(_mesh0);
    }
    if (original->normals.empty()) {
        _useDynamicNormal = true;
        gw::logWarning(
            "Missing vertex normals, dynamic normal will be used. Either assign a value to the "
            "dynamic normal or runtime normals will apply.");
    }
    // Comes after the duplicate is in the filter, since refreshCollider hands over whatever mesh
    // the filter shows at that moment.
    if (_updateCollider && _meshCollider) {
        refreshCollider(_meshCollider.get());
        refreshCollider(_meshCollider0.get());
    }
}

// A null collider is skipped, so a ground with a single mesh collider can still make the second
// call.
void Deformable::refreshCollider(gw::MeshCollider* collider) {
    if (!collider || !_meshFilter)
        return;
    // Handing the collider the same mesh again refits its tree over the moved region.
    const std::shared_ptr<gw::Mesh>& shown = _meshFilter->sharedMesh();
    if (collider->mesh() == shown) {
        collider->meshChanged();
    } else {
        collider->setMesh(shown);
    }
}

void Deformable::onStart() {
    playerTransform();
    // Until this is set, onEnable starts nothing, so an enable that comes before the start does
    // not lead to two sequences.
    started_ = true;
    startSequence(RestoreSequence());
}

void Deformable::onEnable() {
    // Switching the ground off stops its sequence; back on, it works again.
    if (started_)
        startSequence(RestoreSequence());
}

// Works on copies of the mesh arrays so that apply can compare them with the mesh. Starting again
// after a disable takes the shape the mesh has now, not the rest shape.
gw::Sequence Deformable::RestoreSequence() {
    if (_meshFilter)
        _mesh0 = _meshFilter->sharedMesh();
    if (!_mesh0)
        co_return;
    vertices = _mesh0->vertices;
    colors = _mesh0->colors;
    // A mesh with fewer colours than vertices gets fade 1 for the rest, which keeps the arrays the
    // same length.
    colors.resize(vertices.size(), kBlack);
    fades.resize(colors.size());
    std::transform(colors.begin(), colors.end(), fades.begin(),
                   [](const glm::vec4& c) { return c.w; });
    co_await gw::waitSeconds(kStepSeconds);
    for (;;) {
        if (gateOpen()) {
            if (_useDynamicNormal) {
                if (DeformByDynamicNormal(vertices, colors))
                    apply();
            } else if (DisplaceByMeshNormal(vertices, fades)) {
                // Runs on each pass that touched a vertex, before apply and even if apply then
                // finds nothing new. Once no vertex is left at or above y = 0 the pass returns
                // false and the car is not slowed.
                if (gw::VehiclePhysics* car = playerCar.get())
                    car->DownSpeedFromDig();
                apply();
            }
        }
        co_await gw::waitSeconds(kStepSeconds);
    }
}

// playerTransform comes first because it may run Init, which sets the deformers and arrays the
// later tests look at.
bool Deformable::gateOpen() {
    if (!playerTransform() || !deformer0Transform)
        return false;
    // Measured from the ground's own origin to the first deformer, not from the nearest vertex or
    // to the nearest deformer.
    if (!isNeedActiveAlways &&
        glm::distance(node().position(), deformer0Transform->node().position()) > kReach)
        return false;
    if (isToDig && (_deformers.empty() || !_deformers.front() || !_deformers.front()->canDeform))
        return false;
    // A mesh replaced under the ground since the sequence took its arrays is not deformed.
    return _mesh0 && vertices.size() == _bVertices.size();
}

// Brings the deformers into mesh space once per pass, so the vertex loops need no transforms.
// Slots match _deformers by index; the resize is repeated because another ground's Init may have
// changed the shared list. The slot of a null deformer is not updated, and closestDeformerTo skips
// it.
void Deformable::LocalizeHeatSources() {
    _localDeformerPosition.resize(_deformers.size());
    for (std::size_t i = 0; i < _deformers.size(); ++i) {
        if (Deformer* d = _deformers[i].get())
            _localDeformerPosition[i] = node().inverseTransformPoint(d->node().position());
    }
}

float Deformable::fade(float a, float r) const {
    const float stepped =
        std::clamp(a - (viewDistance - r) * world().time().deltaTime * fadeSpeed, 0.0f, 1.0f);
    return _restore ? stepped : std::min(a, stepped);
}

// Returns an index into _deformers, or -1 when none qualifies. Spacing is subtracted, so minDist
// runs to the body's surface: a centre 3 away with spacing 1 gives 2, and a vertex inside the body
// gives a negative value. On a tie the lower index wins.
int Deformable::closestDeformerTo(const glm::vec3& vertex, float reach, float& minDist) const {
    int closest = -1;
    minDist = std::numeric_limits<float>::max();
    for (std::size_t d = 0; d < _deformers.size(); ++d) {
        const Deformer* deformer = _deformers[d].get();
        if (!deformer || !deformer->Transformed() || !deformer->isActiveAndEnabled())
            continue;
        const float dist = glm::distance(vertex, _localDeformerPosition[d]) - deformer->Spacing();
        if (dist <= reach && dist < minDist) {
            minDist = dist;
            closest = static_cast<int>(d);
        }
    }
    return closest;
}

bool Deformable::DisplaceByMeshNormal(std::vector<glm::vec3>& verts, std::vector<float>& clrs) {
    LocalizeHeatSources();
    modified = false;
    const std::size_t count = std::min({verts.size(), clrs.size(), _bVertices.size()});
    for (std::size_t i = 0; i < count; ++i) {
        // A vertex pushed below the mesh's zero plane is left where it is, so this pass does not
        // lift it again even with _restore set.
        if (verts[i].y < 0.0f)
            continue;
        float minDist = 0.0f;
        // The reach is unlimited here, so distant vertices are handled too and can rise.
        const int closestDeformer =
            closestDeformerTo(verts[i], std::numeric_limits<float>::max(), minDist);
        if (closestDeformer < 0)
            continue;
        const float remapDist = Remap(minDist, 0.0f, _effectRange, 0.0f, 1.0f);
        clrs[i] = fade(clrs[i], remapDist);
        // With magnifier 1, a vertex at rest height 0.3 and fade 0.75 lands at 0.05; at fade 0.5
        // it lands at -0.2 and later passes skip it.
        verts[i] =
            _bVertices[i] - glm::vec3(0.0f, 1.0f, 0.0f) * (1.0f - clrs[i]) * _deformMagnifier;
        modified = true;
    }
    return modified;
}

bool Deformable::DeformByDynamicNormal(std::vector<glm::vec3>& verts,
                                       std::vector<glm::vec4>& clrs) {
    LocalizeHeatSources();
    modified = false;
    dynNormal = node().inverseTransformDirection(_dynamicNormal);
    const bool awayFromDeformer = _dynamicNormal == glm::vec3(0.0f);
    const std::size_t count = std::min({verts.size(), clrs.size(), _bVertices.size()});
    for (std::size_t i = 0; i < count; ++i) {
        float minDist = 0.0f;
        // Vertices beyond the reach keep their position and fade. With the defaults, ground nearer
        // than 1 sinks, ground between 1 and 4 rises, and ground farther out holds still.
        const int closestDeformer = closestDeformerTo(verts[i], _deformerMinDistance, minDist);
        if (closestDeformer < 0)
            continue;
        // A zero _dynamicNormal has no direction of its own, so the one computed before the loop
        // is replaced for each vertex here.
        if (awayFromDeformer) {
            const glm::vec3 away =
                _bVertices[i] - _localDeformerPosition[static_cast<std::size_t>(closestDeformer)];
            // A deformer sitting exactly on a vertex gives no direction to push it.
            const float length = glm::length(away);
            dynNormal = length > 0.0f ? away / length : glm::vec3(0.0f);
        }
        const float remapDist = Remap(minDist, 0.0f, _effectRange, 0.0f, 1.0f);
        clrs[i].w = fade(clrs[i].w, remapDist);
        verts[i] = _bVertices[i] + dynNormal * (1.0f - clrs[i].w) * _deformMagnifier;
        modified = true;
    }
    return modified;
}

void Deformable::apply() {
    // A pass reports a change whenever a deformer is in reach, even one sitting in a dent
    // already as deep as it goes; the mesh, its normals and its colliders then stay as they are.
    if (_mesh0->vertices == vertices && _mesh0->colors == colors)
        return;
    _mesh0->vertices = vertices;
    _mesh0->colors = colors;
    // Light falls on the dug shape as it is now.
    if (!_mesh0->normals.empty())
        _mesh0->recalculateNormals();
    _mesh0->markChanged();
    // Last, so that the colliders are rebuilt from the new vertices. The second collider is
    // refreshed only when the first exists.
    if (_updateCollider && _meshCollider && _mesh0->triangles.size() >= 4) {
        refreshCollider(_meshCollider.get());
        refreshCollider(_meshCollider0.get());
    }
}
