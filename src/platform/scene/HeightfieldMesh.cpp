// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/HeightfieldMesh.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace gw {
namespace {

// Turns a grid of heights into a triangle mesh and reads the height at a point between samples.
// Both the mesh and the lookup expect a shape for which problem() returns an empty string, since
// they divide by the spacing and by sample counts less one. They split each cell along the same
// diagonal, so a looked-up height lies on the drawn surface; change one and the other must follow.
// Sample indices are clamped, so neighbours beyond the border repeat the edge height.
float sample(const HeightfieldShape& f, int ix, int iz) {
    ix = std::clamp(ix, 0, f.samplesX - 1);
    iz = std::clamp(iz, 0, f.samplesZ - 1);
    return f.heights[static_cast<std::size_t>(iz * f.samplesX + ix)];
}

}  // namespace

std::string HeightfieldMesh::problem(const HeightfieldShape& f) {
    if (f.samplesX < 2 || f.samplesZ < 2)
        return concat("samplesX and samplesZ must be at least 2, not ", f.samplesX, " and ",
                      f.samplesZ);
    // Written as a negated test so that NaN, which fails every comparison, is reported too.
    if (!(f.spacing.x > 0.0f && f.spacing.y > 0.0f))
        return concat("spacing must be above 0 along x and z, not ", f.spacing.x, ", ",
                      f.spacing.y);
    // Widened before multiplying, so large counts do not overflow int; the test above has already
    // ruled out negative ones.
    const auto wanted = static_cast<std::size_t>(f.samplesX) * static_cast<std::size_t>(f.samplesZ);
    if (f.heights.size() != wanted)
        return concat("heights has ", f.heights.size(), " values but samplesX * samplesZ is ",
                      wanted);
    return {};
}

Mesh HeightfieldMesh::build(const HeightfieldShape& f) {
    Mesh mesh;
    const std::size_t count = f.heights.size();
    mesh.vertices.reserve(count);
    mesh.normals.reserve(count);
    mesh.uvs.reserve(count);
    for (int iz = 0; iz < f.samplesZ; ++iz) {
        for (int ix = 0; ix < f.samplesX; ++ix) {
            mesh.vertices.emplace_back(static_cast<float>(ix) * f.spacing.x, sample(f, ix, iz),
                                       static_cast<float>(iz) * f.spacing.y);
            // One-sided differences at the border, central inside.
            const float dx =
                (sample(f, ix + 1, iz) - sample(f, ix - 1, iz)) /
                (static_cast<float>(std::min(ix + 1, f.samplesX - 1) - std::max(ix - 1, 0)) *
                 f.spacing.x);
            // With spacing 2 and heights 1 and 5 on either side, an inner slope is 4 / (2 * 2) =
            // 1. At a border only one neighbour differs, so the divisor shrinks to one cell.
            const float dz =
                (sample(f, ix, iz + 1) - sample(f, ix, iz - 1)) /
                (static_cast<float>(std::min(iz + 1, f.samplesZ - 1) - std::max(iz - 1, 0)) *
                 f.spacing.y);
            // A surface rising by dx and dz per metre has this normal; the fixed 1 keeps its
            // length above zero, so normalising is always defined for finite slopes.
            mesh.normals.push_back(glm::normalize(glm::vec3(-dx, 1.0f, -dz)));
            mesh.uvs.emplace_back(static_cast<float>(ix) / static_cast<float>(f.samplesX - 1),
                                  static_cast<float>(iz) / static_cast<float>(f.samplesZ - 1));
        }
    }
    const auto row = static_cast<std::uint32_t>(f.samplesX);
    // Two triangles of three indices per cell: 3 x 3 samples make 4 cells and 24 indices.
    mesh.triangles.reserve(static_cast<std::size_t>(f.samplesX - 1) *
                           static_cast<std::size_t>(f.samplesZ - 1) * 6);
    for (std::uint32_t iz = 0; iz + 1 < static_cast<std::uint32_t>(f.samplesZ); ++iz) {
        for (std::uint32_t ix = 0; ix + 1 < row; ++ix) {
            // Clockwise seen from above, like the other meshes' outsides.
            const std::uint32_t bl = iz * row + ix;
            // With 3 samples a row, the first cell gives 0, 3, 4 and 0, 4, 1. Both triangles share
            // the edge from bl to bl + row + 1, the diagonal heightAt relies on.
            mesh.triangles.insert(mesh.triangles.end(),
                                  {bl, bl + row, bl + row + 1, bl, bl + row + 1, bl + 1});
        }
    }
    return mesh;
}

float HeightfieldMesh::heightAt(const HeightfieldShape& f, glm::vec2 xz) {
    // Positions are relative to the grid's first sample; those outside take the height of the
    // nearest edge point.
    const float gx = std::clamp(xz.x / f.spacing.x, 0.0f, static_cast<float>(f.samplesX - 1));
    const float gz = std::clamp(xz.y / f.spacing.y, 0.0f, static_cast<float>(f.samplesZ - 1));
    // On the far edge gx equals samplesX - 1, which starts no cell. With 5 samples, gx = 4 uses
    // cell 3 with fx = 1, so ix + 1 stays a real sample.
    const int ix = std::min(static_cast<int>(gx), f.samplesX - 2);
    const int iz = std::min(static_cast<int>(gz), f.samplesZ - 2);
    const float fx = gx - static_cast<float>(ix);
    const float fz = gz - static_cast<float>(iz);
    const float h00 = sample(f, ix, iz);
    const float h10 = sample(f, ix + 1, iz);
    const float h01 = sample(f, ix, iz + 1);
    const float h11 = sample(f, ix + 1, iz + 1);
    // The cell's diagonal runs from (0, 0) to (1, 1), as the triangles do.
    if (fz >= fx)
        return h00 + fz * (h01 - h00) + fx * (h11 - h01);
    // Walks along x to h10, then along z to h11: heights 0, 2 and 4 at fx 0.5, fz 0.25 give 0 + 1
    // + 0.5 = 1.5. On the diagonal both formulas agree, so there is no step between the triangles.
    return h00 + fx * (h10 - h00) + fz * (h11 - h10);
}

}  // namespace gw
