// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/ModelFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <stdexcept>
#include <utility>

#include <glm/gtx/matrix_decompose.hpp>

#include "platform/core/Log.h"
#include "platform/scene/ColorSpace.h"
#include "platform/scene/GltfLibrary.h"
#include "platform/services/PictureDecoder.h"

namespace gw {
namespace {

// A fault in the file, with the place in its JSON that holds it.
struct ModelError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Puts four bytes together with the lowest first, whatever the byte order or alignment of the
// machine: 02 00 00 00 gives 2. The caller must make sure that at + 3 lies inside the bytes.
std::uint32_t readU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// The container is checked here rather than trusted to the library: a chunk whose length runs
// past the file must never be read.
void checkContainer(std::span<const std::uint8_t> bytes) {
    constexpr std::uint32_t kMagic = 0x46546C67;  // "glTF"
    constexpr std::uint32_t kJson = 0x4E4F534A;
    constexpr std::uint32_t kBin = 0x004E4942;
    if (bytes.size() > ModelFile::kMaxFileBytes)
        throw ModelError(concat("the file is ", bytes.size(), " bytes; models may have at most ",
                                ModelFile::kMaxFileBytes));
    // 20 bytes are the 12 of the file header plus the 8 that open the first chunk, so the fixed
    // reads below stay inside the file.
    if (bytes.size() < 20)
        throw ModelError(concat("the file is only ", bytes.size(),
                                " bytes, shorter than the header of a glTF binary file (.glb)"));
    if (readU32(bytes, 0) != kMagic)
        throw ModelError("not a glTF binary file (.glb): it does not start with \"glTF\"");
    if (const std::uint32_t version = readU32(bytes, 4); version != 2)
        throw ModelError(concat("glTF binary version ", version, "; only version 2 is read"));
    // Kept in 64 bits so that adding 32-bit chunk sizes to an offset cannot wrap.
    const std::uint64_t length = readU32(bytes, 8);
    if (length != bytes.size())
        throw ModelError(concat("the header gives a length of ", length, " bytes but the file has ",
                                bytes.size(), " (cut short or padded)"));
    // The chunks start after the 12-byte header; each opens with 8 bytes, its size and then its
    // type.
    std::uint64_t at = 12;
    for (int chunk = 0; at < length; ++chunk) {
        if (length - at < 8)
            throw ModelError(concat("chunk ", chunk, " at byte ", at, " is cut short"));
        const std::uint64_t size = readU32(bytes, static_cast<std::size_t>(at));
        const std::uint32_t type = readU32(bytes, static_cast<std::size_t>(at + 4));
        // Comparing with what is left avoids adding an unchecked size. In a file of 100 bytes the
        // first chunk, at 12, may hold at most 100 - 12 - 8 = 80. The check above keeps the
        // subtraction from going below zero.
        if (size > length - at - 8)
            throw ModelError(concat("chunk ", chunk, " at byte ", at, " claims ", size,
                                    " bytes but only ", length - at - 8, " follow"));
        // Only the first two chunks have a required type; later ones are checked for length alone.
        if (chunk == 0 && type != kJson)
            throw ModelError("the first chunk is not the JSON chunk");
        if (chunk == 1 && type != kBin)
            throw ModelError("the second chunk is not the binary chunk");
        if (chunk == 1 && size % 4 != 0)
            throw ModelError("the binary chunk's length is not a multiple of 4");
        // Each step moves on by at least 8 bytes and never past the length, so the loop ends
        // exactly at the end of the file.
        at += 8 + size;
    }
}

// Turns pieces of the parsed model into engine meshes, textures and materials. mesh() and
// material() are the entry points for convert(); accessor data reaches them through elements(),
// which checks the ranges, and then vectors() or indices(), which check the types. It refers to
// the model without owning it, so the model must outlive it.
struct Reader {
    const tinygltf::Model& model;
    // Vertices the model may still add. mesh() takes from it, so the limit holds for all meshes
    // read through one Reader together, not for each.
    std::size_t vertexBudget = ModelFile::kMaxVertices;

    // Looks up an index from the file, where a negative number means that nothing is named. Both
    // that and an index past the end throw, with `where` telling who referred to it.
    template <typename T>
    const T& at(const std::vector<T>& list, int index, const char* listName,
                const std::string& where) const {
        if (index < 0 || static_cast<std::size_t>(index) >= list.size())
            throw ModelError(concat(where, ": ", listName, "[", index,
                                    "] does not exist (the file has ", list.size(), ")"));
        return list[static_cast<std::size_t>(index)];
    }

    // The bytes of an accessor's elements, checked to lie inside its view and buffer.
    struct Elements {
        // Points into the model's buffer and is valid only as long as the model is.
        const std::uint8_t* first = nullptr;
        // Bytes from the start of one element to the start of the next; larger than an element
        // when attributes are interleaved.
        std::size_t stride = 0;
        std::size_t count = 0;
        int componentType = 0;
        int components = 0;
        bool normalized = false;
    };

    // Follows accessor to view to buffer and checks each step, so that readers of the result can
    // walk `count` elements without further range checks. It does not judge whether the component
    // type suits the use; the callers do that.
    Elements elements(int index, const std::string& where) const {
        const std::string place = concat("accessors[", index, "]");
        const tinygltf::Accessor& a = at(model.accessors, index, "accessors", where);
        if (a.sparse.isSparse)
            throw ModelError(place + ": sparse accessors are not read");
        const tinygltf::BufferView& view =
            at(model.bufferViews, a.bufferView, "bufferViews", place);
        const tinygltf::Buffer& buffer = at(model.buffers, view.buffer, "buffers", place);
        const int componentBytes =
            tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(a.componentType));
        const int components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a.type));
        if (componentBytes <= 0 || components <= 0)
            throw ModelError(place + ": unknown component or element type");
        const std::size_t element =
            static_cast<std::size_t>(componentBytes) * static_cast<std::size_t>(components);
        // A stride of 0 means the elements are packed: three floats then lie 3 * 4 = 12 bytes
        // apart.
        const std::size_t stride = view.byteStride != 0 ? view.byteStride : element;
        if (stride < element)
            throw ModelError(concat(place, ": the view's stride of ", stride,
                                    " bytes is less than one element (", element, ")"));
        // The offset is tested first, because the subtraction after it would wrap if the offset
        // were past the end.
        if (view.byteOffset > buffer.data.size() ||
            view.byteLength > buffer.data.size() - view.byteOffset)
            throw ModelError(concat("bufferViews[", a.bufferView, "] runs past the end of buffers[",
                                    view.buffer, "]"));
        // Bounds the count before it is multiplied by the stride and before the callers allocate a
        // list of that length.
        if (a.count > ModelFile::kMaxVertices * 3)
            throw ModelError(concat(place, ": ", a.count, " elements is too many"));
        if (a.count > 0) {
            // The last element needs only its own bytes, not a full stride: 3 elements of 12 bytes
            // at stride 16 take 16 * 2 + 12 = 44. The offset is also tested alone, since a huge
            // one could wrap the sum.
            const std::size_t span = a.byteOffset + stride * (a.count - 1) + element;
            if (a.byteOffset > view.byteLength || span > view.byteLength)
                throw ModelError(concat(place, ": its ", a.count,
                                        " elements run past the end of bufferViews[", a.bufferView,
                                        "]"));
        }
        return {buffer.data.data() + view.byteOffset + a.byteOffset,
                stride,
                a.count,
                a.componentType,
                components,
                a.normalized};
    }

    // Reads component c of element i as a float. Values are copied out with memcpy because an
    // element need not be aligned for its type. Normalised integers map their full range to 0..1,
    // so a byte of 255 gives 1.0.
    static float component(const Elements& e, std::size_t i, int c) {
        const std::uint8_t* p = e.first + i * e.stride;
        switch (e.componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: {
                float v;
                std::memcpy(&v, p + c * 4, 4);
                return v;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                return static_cast<float>(p[c]) / (e.normalized ? 255.0f : 1.0f);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                std::uint16_t v;
                std::memcpy(&v, p + c * 2, 2);
                return static_cast<float>(v) / (e.normalized ? 65535.0f : 1.0f);
            }
            default:
                // vectors() lets only the types above through, so this value is not reached from
                // there.
                return 0.0f;
        }
    }

    // Float vectors of `width` components; colours may also be normalised bytes or shorts.
    template <int N>
    std::vector<glm::vec<N, float>> vectors(int index, int minComponents, bool integersToo,
                                            const std::string& where) const {
        // The type is settled once for the whole accessor before any element is read. Integers
        // pass only if they are normalised and the attribute allows them; more than four
        // components, as in a matrix, are refused.
        const Elements e = elements(index, where);
        const bool floats = e.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT;
        const bool normalizedIntegers =
            e.normalized && (e.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE ||
                             e.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
        if (!(floats || (integersToo && normalizedIntegers)) || e.components < minComponents ||
            e.components > 4)
            throw ModelError(
                concat(where, ": accessors[", index, "] has a type this attribute cannot take"));
        // Everything starts at 1, so a component the file leaves out stays 1: a colour with only
        // red, green and blue becomes opaque.
        std::vector<glm::vec<N, float>> out(e.count, glm::vec<N, float>(1.0f));
        for (std::size_t i = 0; i < e.count; ++i) {
            // Components beyond N are ignored, and those the file lacks keep the 1 from above.
            for (int c = 0; c < std::min(N, e.components); ++c) {
                const float v = component(e, i, c);
                // Infinities are refused along with NaN, so no later bounds or normals have to
                // deal with them.
                if (!std::isfinite(v))
                    throw ModelError(concat(where, ": accessors[", index,
                                            "] holds a value that is not a number"));
                out[i][c] = v;
            }
        }
        return out;
    }

    // Widens byte, short or int indices to 32 bits and checks each against the vertex count, so
    // the triangles of a built mesh name only vertices that exist.
    std::vector<std::uint32_t> indices(int index, std::size_t vertexCount,
                                       const std::string& where) const {
        const Elements e = elements(index, where);
        if (e.components != 1)
            throw ModelError(concat(where, ": the indices must be scalars"));
        std::vector<std::uint32_t> out(e.count);
        for (std::size_t i = 0; i < e.count; ++i) {
            const std::uint8_t* p = e.first + i * e.stride;
            std::uint32_t v = 0;
            if (e.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE) {
                v = p[0];
            } else if (e.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT) {
                std::uint16_t s;
                std::memcpy(&s, p, 2);
                v = s;
            } else if (e.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT) {
                std::memcpy(&v, p, 4);
            } else {
                throw ModelError(concat(where, ": indices must be unsigned bytes, shorts or ints"));
            }
            // With 24 vertices, 23 is the last index that passes.
            if (v >= vertexCount)
                throw ModelError(concat(where, ": index ", i, " names vertex ", v,
                                        " but there are ", vertexCount));
            out[i] = v;
        }
        return out;
    }

    // Gives the accessor index of a named attribute, or -1 when the primitive does not have it,
    // which the callers test as below zero.
    int attribute(const tinygltf::Primitive& p, const char* name) const {
        const auto found = p.attributes.find(name);
        return found == p.attributes.end() ? -1 : found->second;
    }

    // Builds one primitive as a mesh in engine axes. Positions come first because their number is
    // what the other attributes and the indices are checked against; the mirroring comes after all
    // reading, and missing normals last.
    Mesh mesh(const tinygltf::Primitive& p, const std::string& where) {
        const int positions = attribute(p, "POSITION");
        if (positions < 0)
            throw ModelError(where + ": no POSITION attribute");
        Mesh mesh;
        mesh.vertices = vectors<3>(positions, 3, false, where + ".attributes.POSITION");
        if (mesh.vertices.size() > vertexBudget)
            throw ModelError(
                concat(where, ": the model has more than ", ModelFile::kMaxVertices, " vertices"));
        // The check above keeps this unsigned count from going below zero.
        vertexBudget -= mesh.vertices.size();
        const std::size_t count = mesh.vertices.size();
        // Passes a list through unchanged if it has one entry per vertex and throws otherwise, so
        // a mesh never holds a partly filled attribute.
        const auto perVertex = [&](auto list, const char* name) {
            if (list.size() != count)
                throw ModelError(concat(where, ".attributes.", name, ": ", list.size(),
                                        " entries for ", count, " vertices"));
            return list;
        };
        // Normals must be floats, while texture coordinates and colours may also be normalised
        // integers.
        if (const int n = attribute(p, "NORMAL"); n >= 0)
            mesh.normals =
                perVertex(vectors<3>(n, 3, false, where + ".attributes.NORMAL"), "NORMAL");
        if (const int t = attribute(p, "TEXCOORD_0"); t >= 0)
            mesh.uvs =
                perVertex(vectors<2>(t, 2, true, where + ".attributes.TEXCOORD_0"), "TEXCOORD_0");
        if (const int c = attribute(p, "COLOR_0"); c >= 0)
            mesh.colors =
                perVertex(vectors<4>(c, 3, true, where + ".attributes.COLOR_0"), "COLOR_0");
        if (p.indices >= 0) {
            mesh.triangles = indices(p.indices, count, where + ".indices");
        } else {
            // Without indices the vertices are taken in file order, three to a triangle: 0 1 2,
            // then 3 4 5.
            mesh.triangles.resize(count);
            for (std::size_t i = 0; i < count; ++i)
                mesh.triangles[i] = static_cast<std::uint32_t>(i);
        }
        if (mesh.triangles.size() % 3 != 0)
            throw ModelError(
                concat(where, ": ", mesh.triangles.size(), " indices do not make whole triangles"));
        // Mirroring X turns the file's counter-clockwise fronts into the engine's clockwise ones.
        for (glm::vec3& v : mesh.vertices)
            v.x = -v.x;
        // Normals get the same flip as the positions, or they would no longer stand on the surface
        // they belong to.
        for (glm::vec3& n : mesh.normals)
            n.x = -n.x;
        // This has to follow the mirroring, so that the normals come from the positions and
        // winding the mesh ends up with.
        if (mesh.normals.empty())
            mesh.recalculateNormals();
        return mesh;
    }

    // Makes a new texture from a picture the loader has already decoded through decodeImage(),
    // which leaves it as RGBA with 8 bits a channel. Each call copies the pixels, so two materials
    // naming the same texture get one each.
    std::shared_ptr<const Texture> texture(int index, const std::string& where) const {
        const std::string place = concat("textures[", index, "]");
        const tinygltf::Texture& t = at(model.textures, index, "textures", where);
        const tinygltf::Image& image = at(model.images, t.source, "images", place);
        if (image.image.empty())
            throw ModelError(concat(place, ": images[", t.source, "] holds no picture"));
        auto texture = std::make_shared<Texture>(image.width, image.height, image.image);
        // The sampler is optional; without one the texture keeps its own defaults.
        if (t.sampler >= 0) {
            const tinygltf::Sampler& s = at(model.samplers, t.sampler, "samplers", place);
            if (s.wrapS == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE)
                texture->setWrap(TextureWrap::Clamp);
            if (s.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST)
                texture->setFilter(TextureFilter::Nearest);
        }
        return texture;
    }

    // Vertex colours are a property of the mesh rather than of the file's material, so the caller
    // passes them in. They are set before the early return because a primitive without a material
    // may still have them.
    Material material(int index, bool vertexColors) const {
        Material m;
        m.useVertexColors = vertexColors;
        if (index < 0)
            return m;
        const std::string where = concat("materials[", index, "]");
        const tinygltf::Material& source = at(model.materials, index, "materials", "a primitive");
        const std::vector<double>& f = source.pbrMetallicRoughness.baseColorFactor;
        // Alpha is not converted, as it is no colour, and it counts only in BLEND mode: a factor
        // of 0.5 in any other mode becomes 1, because alpha below 1 would draw the surface
        // see-through.
        if (f.size() == 4) {
            // The file's factors are linear; authored colours are as shown on screen.
            m.color = Color{ColorSpace::toSrgb(static_cast<float>(f[0])),
                            ColorSpace::toSrgb(static_cast<float>(f[1])),
                            ColorSpace::toSrgb(static_cast<float>(f[2])),
                            source.alphaMode == "BLEND" ? static_cast<float>(f[3]) : 1.0f};
        }
        if (const int t = source.pbrMetallicRoughness.baseColorTexture.index; t >= 0)
            m.texture = texture(t, where + ".pbrMetallicRoughness.baseColorTexture");
        return m;
    }
};

// A list of any length but three, such as the empty one of a field left out, gives the fallback.
glm::vec3 vec3Of(const std::vector<double>& v, glm::vec3 fallback) {
    return v.size() == 3 ? glm::vec3(v[0], v[1], v[2]) : fallback;
}

// Works out a node's position, rotation and scale in the file's axes, checks them, and only then
// mirrors them to match what Reader::mesh() does to the vertices. Both must flip the same axis, or
// the parts would sit wrongly on their nodes.
void poseOf(const tinygltf::Node& source, ModelNode& node, const std::string& where) {
    glm::vec3 position = vec3Of(source.translation, glm::vec3(0.0f));
    glm::vec3 scale = vec3Of(source.scale, glm::vec3(1.0f));
    glm::quat rotation = glm::identity<glm::quat>();
    // The file stores x, y, z, w, while this constructor takes w first.
    if (source.rotation.size() == 4)
        rotation = glm::quat(
            static_cast<float>(source.rotation[3]), static_cast<float>(source.rotation[0]),
            static_cast<float>(source.rotation[1]), static_cast<float>(source.rotation[2]));
    // A full matrix replaces the separate values read above. It is stored column by column, so
    // entry 12 lands in m[3][0], the x of the translation.
    if (source.matrix.size() == 16) {
        glm::mat4 m;
        for (int i = 0; i < 16; ++i)
            m[i / 4][i % 4] = static_cast<float>(source.matrix[static_cast<std::size_t>(i)]);
        glm::vec3 skew;
        glm::vec4 perspective;
        if (!glm::decompose(m, scale, rotation, position, skew, perspective))
            throw ModelError(where + ": its matrix is not a position, rotation and scale");
    }
    bool finite = true;
    for (int i = 0; i < 3; ++i)
        finite = finite && std::isfinite(position[i]) && std::isfinite(scale[i]);
    for (int i = 0; i < 4; ++i)
        finite = finite && std::isfinite(rotation[i]);
    // A quaternion of almost no length is refused too, because normalising it below would divide
    // by nearly zero.
    if (!finite || glm::length(rotation) < 1e-6f)
        throw ModelError(where + ": its pose holds a value that is not a number");
    // Mirrored across X: positions flip x, rotations turn the other way about Y and Z.
    node.position = {-position.x, position.y, position.z};
    // A quarter turn about Y, (w 0.707, y 0.707), becomes (0.707, -0.707), a quarter turn the
    // other way; a turn about X stays as it is.
    node.rotation = glm::normalize(glm::quat(rotation.w, rotation.x, -rotation.y, -rotation.z));
    node.scale = scale;
}

// Walks the file's node tree from its roots and copies each node it reaches, with its parts, into
// a ModelData. Indices are checked as they are followed, and the first fault ends the conversion
// with a ModelError, so no half-built model is returned.
ModelData convert(const tinygltf::Model& model) {
    if (model.nodes.size() > ModelFile::kMaxNodes)
        throw ModelError(concat("the file has ", model.nodes.size(),
                                " nodes; models may have at most ", ModelFile::kMaxNodes));
    // One Reader serves the whole conversion, which is what makes its vertex budget count across
    // all meshes.
    Reader reader{model};
    std::vector<int> roots;
    if (!model.scenes.empty()) {
        // A file that names no default scene shows its first one.
        const int scene = model.defaultScene >= 0 ? model.defaultScene : 0;
        roots = reader.at(model.scenes, scene, "scenes", "the default scene").nodes;
    } else {
        // Without scenes, the roots are the nodes that no other node lists as a child. Child
        // indices out of range are skipped here and reported by the walk when it follows them.
        std::vector<bool> isChild(model.nodes.size(), false);
        for (const tinygltf::Node& n : model.nodes)
            for (int c : n.children)
                if (c >= 0 && static_cast<std::size_t>(c) < isChild.size())
                    isChild[static_cast<std::size_t>(c)] = true;
        for (std::size_t i = 0; i < model.nodes.size(); ++i)
            if (!isChild[i])
                roots.push_back(static_cast<int>(i));
    }

    ModelData data;
    // Marks file nodes already visited. Meeting one again means a cycle or a second parent, and
    // refusing both guarantees that the walk ends with a proper tree.
    std::vector<bool> seen(model.nodes.size(), false);
    std::map<std::pair<int, std::size_t>, std::size_t> partOf;  // (mesh, primitive) -> part
    // Depth first with an explicit stack: a hostile file cannot exhaust the call stack.
    struct Pending {
        int source;
        // Counts from 1 at a root, so a chain of exactly kMaxNodeDepth nodes is still accepted.
        std::size_t depth;
        std::size_t parent;  // SIZE_MAX for a root
    };
    std::vector<Pending> stack;
    // Pushed in reverse, since the stack hands out the last entry first; the roots then come out
    // in file order.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        stack.push_back({*it, 1, SIZE_MAX});
    while (!stack.empty()) {
        const Pending next = stack.back();
        stack.pop_back();
        const std::string where = concat("nodes[", next.source, "]");
        // This lookup has to come before `seen` is indexed, because it is what proves the index to
        // be in range.
        const tinygltf::Node& source =
            reader.at(model.nodes, next.source, "nodes", "the node tree");
        if (seen[static_cast<std::size_t>(next.source)])
            throw ModelError(where + " appears twice in the node tree (a node has one parent)");
        seen[static_cast<std::size_t>(next.source)] = true;
        if (next.depth > ModelFile::kMaxNodeDepth)
            throw ModelError(
                concat(where, " is nested more than ", ModelFile::kMaxNodeDepth, " levels deep"));
        ModelNode node;
        // A node without a name is called after its index in the file, such as "node7".
        node.name = source.name.empty() ? concat("node", next.source) : source.name;
        poseOf(source, node, where);
        if (source.mesh >= 0) {
            const tinygltf::Mesh& mesh = reader.at(model.meshes, source.mesh, "meshes", where);
            for (std::size_t p = 0; p < mesh.primitives.size(); ++p) {
                const auto key = std::make_pair(source.mesh, p);
                // A primitive already built for another node is used again by index, so it costs
                // memory and vertex budget only once.
                if (const auto found = partOf.find(key); found != partOf.end()) {
                    node.parts.push_back(found->second);
                    continue;
                }
                const std::string place = concat("meshes[", source.mesh, "].primitives[", p, "]");
                const tinygltf::Primitive& primitive = mesh.primitives[p];
                // -1 means the file gave no mode, which counts as triangles.
                if (primitive.mode != -1 && primitive.mode != TINYGLTF_MODE_TRIANGLES)
                    throw ModelError(concat(place, ": mode ", primitive.mode,
                                            " is not drawn (only triangles, mode 4)"));
                ModelPart part;
                // The mesh comes before the material, which needs to know whether it has colours,
                // and that must be asked before `built` is moved away.
                Mesh built = reader.mesh(primitive, place);
                part.material = reader.material(primitive.material, !built.colors.empty());
                part.mesh = std::make_shared<Mesh>(std::move(built));
                // The size before the push is the index the new part will get, so both uses of it
                // must stay above the push_back.
                partOf[key] = data.parts.size();
                node.parts.push_back(data.parts.size());
                data.parts.push_back(std::move(part));
            }
        }
        // Nodes are numbered in the order they are visited, not as in the file. A parent is stored
        // before its children are popped, so data.nodes[next.parent] below exists.
        const std::size_t index = data.nodes.size();
        if (next.parent == SIZE_MAX)
            data.roots.push_back(index);
        else
            data.nodes[next.parent].children.push_back(index);
        data.nodes.push_back(std::move(node));
        // Children go on in reverse, like the roots, so they are visited and attached in file
        // order. They carry the new index of this node as their parent, an index because the
        // vector may move its nodes as it grows.
        for (auto it = source.children.rbegin(); it != source.children.rend(); ++it)
            stack.push_back({*it, next.depth + 1, index});
    }
    return data;
}

// Called by the library for each picture while it parses. The picture is decoded with the engine's
// own decoder and its side limit, and a failure is added to the library's error text with the
// index of the image. A negative size is taken as 0.
bool decodeImage(tinygltf::Image* image, const int index, std::string* error, std::string*, int,
                 int, const unsigned char* bytes, int size, void*) {
    std::string problem;
    std::optional<Sprite> picture =
        decodePicture(std::string_view(reinterpret_cast<const char*>(bytes),
                                       static_cast<std::size_t>(std::max(size, 0))),
                      problem, ModelFile::kMaxTextureSide);
    if (!picture) {
        *error += concat("images[", index, "]: ", problem);
        return false;
    }
    image->width = picture->width;
    image->height = picture->height;
    // These describe the decoded pixels, not the file's: four channels of 8 bits, which is what
    // Reader::texture() passes on.
    image->component = 4;
    image->bits = 8;
    image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    image->image = std::move(picture->rgba);
    return true;
}

// Nothing outside the file is read: a model is one self-contained asset. Every other file
// "exists" so that the refusal below, which says why, is what the library reports.
bool anyFileExists(const std::string&, void*) {
    return true;
}
// The path comes back unexpanded, so the refusal names it as it was handed over.
std::string sameFilePath(const std::string& path, void*) {
    return path;
}
// Fails each read of an outside file and leaves the reason in the error text, which decode() then
// passes on.
bool refuseRead(std::vector<unsigned char>*, std::string* error, const std::string& path, void*) {
    *error += "\"" + path + "\" is another file; a model must hold its buffers and pictures itself";
    return false;
}
// Fills the write slot of the callback set; loading a model writes nothing.
bool refuseWrite(std::string*, const std::string&, const std::vector<unsigned char>&, void*) {
    return false;
}

}  // namespace

// Turns the bytes of a file into a model in three steps: check the container, let the library
// parse it, convert the result. Faults on the way are thrown and caught here, so the caller gets
// an empty result with `error` set; on success `error` is left alone.
std::optional<ModelData> ModelFile::decode(std::span<const std::uint8_t> bytes,
                                           std::string& error) {
    try {
        // Must run before the library sees the bytes, as it is what holds the chunk lengths to the
        // file's real size.
        checkContainer(bytes);
        tinygltf::TinyGLTF loader;
        // The callbacks have to be in place before loading, since the library calls them while it
        // parses.
        loader.SetImageLoader(decodeImage, nullptr);
        loader.SetFsCallbacks({anyFileExists, sameFilePath, refuseRead, refuseWrite, nullptr});
        tinygltf::Model model;
        std::string problem;
        std::string warning;
        if (!loader.LoadBinaryFromMemory(&model, &problem, &warning, bytes.data(),
                                         static_cast<unsigned int>(bytes.size()))) {
            // Trims the line ends and spaces at the end of the library's message, so that it can
            // stand inside a longer one.
            while (!problem.empty() && (problem.back() == '\n' || problem.back() == ' '))
                problem.pop_back();
            throw ModelError(problem.empty() ? "the glTF data cannot be read" : problem);
        }
        return convert(model);
    } catch (const ModelError& e) {
        // Caught ahead of std::exception, from which it derives: its text already says what is
        // wrong and needs no prefix.
        error = e.what();
    } catch (const std::exception& e) {
        error = std::string("the glTF data cannot be read: ") + e.what();
    }
    return std::nullopt;
}

// Bridges the two ways of reporting: load() returns an error text, while asset fields expect a
// FieldError, here with the file's name in front.
std::shared_ptr<const ModelData> AssetDecoder<ModelData>::decode(const std::string& file,
                                                                 ReferenceResolver&) {
    std::string error;
    std::optional<ModelData> data = ModelFile::load(file, error);
    if (!data)
        throw FieldError("model file " + file + ": " + error);
    return std::make_shared<const ModelData>(std::move(*data));
}

std::optional<ModelData> ModelFile::load(const std::string& path, std::string& error) {
    // Opened at the end, so that the position read next is the size of the file.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "cannot open the file";
        return std::nullopt;
    }
    const std::streamoff size = in.tellg();
    // Tested before the buffer is allocated, so an oversized file costs no memory; a negative size
    // means the position could not be read.
    if (size < 0 || static_cast<std::uint64_t>(size) > kMaxFileBytes) {
        error = concat("the file is ", size, " bytes; models may have at most ", kMaxFileBytes);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // Back to the start, as the file was opened at its end.
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        error = "cannot read the file";
        return std::nullopt;
    }
    return decode(bytes, error);
}

}  // namespace gw
