// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/core/MeshPrimitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace gw {
namespace {

// Builds box, cylinder, sphere, capsule and grid meshes centred on the origin. Each shape cleans
// up its arguments first, then appends through addVertex and addTriangle, so positions, normals
// and texture coordinates stay equal in number. Round shapes describe their outline as rows from
// top to bottom, which addLathe sweeps around Y. Triangles are wound clockwise as seen from the
// front. No shape calls markChanged(), since the mesh has had no other user before it is returned.
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kHalfPi = 0.5f * std::numbers::pi_v<float>;

// Returns the new vertex's index for use in addTriangle. Vertices are not merged, so equal
// positions may carry different normals or texture coordinates.
std::uint32_t addVertex(Mesh& mesh, const glm::vec3& position, const glm::vec3& normal,
                        const glm::vec2& uv) {
    mesh.vertices.push_back(position);
    mesh.normals.push_back(normal);
    mesh.uvs.push_back(uv);
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

void addTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    mesh.triangles.insert(mesh.triangles.end(), {a, b, c});
}

// Corners as seen from the front: bottom-left, top-left, top-right, bottom-right.
void addQuad(Mesh& mesh, std::uint32_t bl, std::uint32_t tl, std::uint32_t tr, std::uint32_t br) {
    addTriangle(mesh, bl, tl, tr);
    addTriangle(mesh, bl, tr, br);
}

// One circle of a surface of revolution about Y: its distance from the axis, its height, the
// normal's radial and vertical parts, and the texture's v there.
struct LatheRow {
    float radius;
    float y;
    float normalRadial;
    float normalY;
    float v;
};

// Rows run from top to bottom. A row of radius 0 is a pole: its quads collapse to triangles.
void addLathe(Mesh& mesh, const std::vector<LatheRow>& rows, int segments) {
    // Indices are offset by the vertices already present, so a lathe can be added to a mesh that
    // has other parts.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const auto columns = static_cast<std::uint32_t>(segments + 1);  // seam vertex repeated
    for (const LatheRow& row : rows) {
        // The last column lies where the first does but has u = 1 instead of 0. Sharing one vertex
        // would squeeze the whole texture backwards into the last segment.
        for (int i = 0; i <= segments; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(segments);
            // Increasing angle runs from +X towards +Z: rightwards seen from outside.
            const float angle = u * kTwoPi;
            const float c = std::cos(angle);
            const float s = std::sin(angle);
            addVertex(
                mesh, {row.radius * c, row.y, row.radius * s},
                glm::normalize(glm::vec3(row.normalRadial * c, row.normalY, row.normalRadial * s)),
                {u, row.v});
        }
    }
    for (std::size_t j = 0; j + 1 < rows.size(); ++j) {
        const LatheRow& upper = rows[j];
        const LatheRow& lower = rows[j + 1];
        // Two identical rows enclose no area. This happens in a capsule without a straight body,
        // where both caps bring the same equator row.
        if (upper.radius == lower.radius && upper.y == lower.y)
            continue;
        const auto top = first + static_cast<std::uint32_t>(j) * columns;
        const auto bottom = top + columns;
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
            const std::uint32_t bl = bottom + i, tl = top + i, tr = top + i + 1,
                                br = bottom + i + 1;
            // On an upper pole tl and tr coincide, so this triangle would have no area. On a lower
            // pole the same holds for bl and br in the other one. A sphere with 3 segments and 2
            // rings thus gets 3 triangles per band, 6 in all.
            if (upper.radius > 0.0f)
                addTriangle(mesh, bl, tl, tr);
            if (lower.radius > 0.0f)
                addTriangle(mesh, bl, tr, br);
        }
    }
}

// A flat disc at height y facing up (+Y) or down (-Y).
void addCap(Mesh& mesh, float radius, float y, bool facingUp, int segments) {
    const glm::vec3 normal(0.0f, facingUp ? 1.0f : -1.0f, 0.0f);
    // The cap has its own centre and rim vertices, because its flat normal differs from that of
    // the side it meets.
    const std::uint32_t centre = addVertex(mesh, {0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
    const auto rim = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int i = 0; i <= segments; ++i) {
        const float angle = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        // Maps the disc onto a circle of radius 0.5 around the middle of the texture.
        addVertex(mesh, {radius * c, y, radius * s}, normal, {0.5f + 0.5f * c, 0.5f + 0.5f * s});
    }
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
        // Seen from above, increasing angle turns counter-clockwise.
        if (facingUp) {
            addTriangle(mesh, centre, rim + i + 1, rim + i);
        } else {
            // Seen from below the turning direction is mirrored, so the plain order is the
            // clockwise one.
            addTriangle(mesh, centre, rim + i, rim + i + 1);
        }
    }
}

}  // namespace

// Uses 24 vertices rather than 8, four per face, so that each face keeps its own flat normal and
// the full 0..1 texture range.
Mesh MeshPrimitives::box(const glm::vec3& size) {
    const glm::vec3 half = glm::abs(size) * 0.5f;
    struct Face {
        glm::vec3 normal;
        glm::vec3 right;  // seen from outside
        glm::vec3 up;
    };
    const Face faces[] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    };
    Mesh mesh;
    for (const Face& f : faces) {
        // Products are per component, so each direction picks out its own half extent. For size
        // (2, 4, 6) the +X face has centre (1, 0, 0), r = (0, 0, 3) and u = (0, 2, 0), which puts
        // bl at (1, -2, -3).
        const glm::vec3 centre = f.normal * half;
        const glm::vec3 r = f.right * half;
        const glm::vec3 u = f.up * half;
        const std::uint32_t bl = addVertex(mesh, centre - r - u, f.normal, {0, 0});
        const std::uint32_t tl = addVertex(mesh, centre - r + u, f.normal, {0, 1});
        const std::uint32_t tr = addVertex(mesh, centre + r + u, f.normal, {1, 1});
        const std::uint32_t br = addVertex(mesh, centre + r - u, f.normal, {1, 0});
        addQuad(mesh, bl, tl, tr, br);
    }
    return mesh;
}

Mesh MeshPrimitives::cylinder(float radius, float height, int segments) {
    radius = std::abs(radius);
    const float halfHeight = 0.5f * std::abs(height);
    // Fewer than 3 segments would enclose no volume.
    segments = std::max(segments, 3);
    Mesh mesh;
    // Both rows have a purely horizontal normal, which gives the side smooth shading around the
    // axis and a hard edge against the caps.
    addLathe(mesh,
             {{radius, halfHeight, 1.0f, 0.0f, 1.0f}, {radius, -halfHeight, 1.0f, 0.0f, 0.0f}},
             segments);
    addCap(mesh, radius, halfHeight, true, segments);
    addCap(mesh, radius, -halfHeight, false, segments);
    return mesh;
}

Mesh MeshPrimitives::sphere(float radius, int segments, int rings) {
    radius = std::abs(radius);
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    std::vector<LatheRow> rows;
    for (int j = 0; j <= rings; ++j) {
        const float t = static_cast<float>(j) / static_cast<float>(rings);
        const float polar = t * std::numbers::pi_v<float>;
        // The sine of a float pi is not exactly 0, so the poles are set by hand. That puts their
        // rows on the axis and lets addLathe recognise them.
        const float s = (j == 0 || j == rings) ? 0.0f : std::sin(polar);
        const float c = std::cos(polar);
        rows.push_back({radius * s, radius * c, s, c, 1.0f - t});
    }
    Mesh mesh;
    addLathe(mesh, rows, segments);
    return mesh;
}

Mesh MeshPrimitives::capsule(float radius, float height, int segments, int ringsPerCap) {
    radius = std::abs(radius);
    // The height includes both caps, so it cannot be less than the diameter. Radius 0.5 and height
    // 2 leave halfBody = 0.5, while a height of 0.5 is raised to 1 and gives a sphere.
    const float total = std::max(std::abs(height), 2.0f * radius);
    const float halfBody = 0.5f * total - radius;
    segments = std::max(segments, 3);
    ringsPerCap = std::max(ringsPerCap, 1);
    // v follows the length along the outline so a texture does not stretch on the caps.
    const float capArc = kHalfPi * radius;
    const float outline = 2.0f * capArc + 2.0f * halfBody;
    std::vector<LatheRow> rows;
    // The top cap must be added before the bottom one to keep the rows in order. No rows are
    // needed for the body: addLathe joins the top cap's last row to the bottom cap's first, both
    // on an equator.
    const auto addCapRows = [&](bool top) {
        for (int j = 0; j <= ringsPerCap; ++j) {
            const float t = static_cast<float>(j) / static_cast<float>(ringsPerCap);
            const float polar = top ? t * kHalfPi : kHalfPi + t * kHalfPi;
            const bool pole = top ? j == 0 : j == ringsPerCap;
            const float s = pole ? 0.0f : std::sin(polar);
            const float c = std::cos(polar);
            const float centreY = top ? halfBody : -halfBody;
            const float along = top ? t * capArc : capArc + 2.0f * halfBody + t * capArc;
            // With radius 0.5 and height 2, capArc is about 0.785 and outline about 2.571, so v is
            // about 0.695 at the upper equator and 0.305 at the lower. A capsule of no size has
            // outline 0 and skips the division.
            const float v = outline > 0.0f ? 1.0f - along / outline : 0.0f;
            rows.push_back({radius * s, centreY + radius * c, s, c, v});
        }
    };
    addCapRows(true);
    addCapRows(false);
    Mesh mesh;
    addLathe(mesh, rows, segments);
    return mesh;
}

// The grid lies at y = 0 and faces up; size.y is its extent along Z.
Mesh MeshPrimitives::planeGrid(const glm::vec2& size, int cellsX, int cellsZ) {
    const glm::vec2 extent = glm::abs(size);
    cellsX = std::max(cellsX, 1);
    cellsZ = std::max(cellsZ, 1);
    Mesh mesh;
    for (int iz = 0; iz <= cellsZ; ++iz) {
        const float v = static_cast<float>(iz) / static_cast<float>(cellsZ);
        for (int ix = 0; ix <= cellsX; ++ix) {
            const float u = static_cast<float>(ix) / static_cast<float>(cellsX);
            addVertex(mesh, {(u - 0.5f) * extent.x, 0.0f, (v - 0.5f) * extent.y}, {0, 1, 0},
                      {u, v});
        }
    }
    // Vertices are stored row by row along X, so adding row to an index moves one step along Z.
    // With 2 by 1 cells row is 3, and the second cell has the corners 1, 4, 5 and 2.
    const auto row = static_cast<std::uint32_t>(cellsX + 1);
    for (std::uint32_t iz = 0; iz < static_cast<std::uint32_t>(cellsZ); ++iz) {
        for (std::uint32_t ix = 0; ix < static_cast<std::uint32_t>(cellsX); ++ix) {
            // Seen from above, +Z is up and +X is right.
            const std::uint32_t bl = iz * row + ix;
            addQuad(mesh, bl, bl + row, bl + row + 1, bl + 1);
        }
    }
    return mesh;
}

}  // namespace gw
