// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/core/World.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Light.h"
#include "platform/scene/LineRenderer.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/ModelRenderer.h"
#include "platform/scene/ParticleEffect.h"
#include "platform/scene/TerrainRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFrame.h"

namespace gw {
namespace {

// Turns a world into what the renderer needs, in two ways. build() refills a RenderFrame from the
// active objects: it gathers draws, lines and particles, settles camera and light, resolves
// textures and ends with the UI. prepare() walks the scenes' objects, switched off or not, and
// lists the meshes and textures they may show, so they can be uploaded ahead. Both get textures
// through textures_ and packed ground layers through grounds_, so what one has loaded can serve
// the other.
glm::vec4 rgba(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// The limits lie halfway between the factors 0, 0.5 and 1, so the choice does not hang on exact
// float equality.
HorizontalAlign horizontalOf(UIAlignment alignment) {
    const float x = alignmentFactor(alignment).x;
    return x < 0.25f   ? HorizontalAlign::Left
           : x < 0.75f ? HorizontalAlign::Center
                       : HorizontalAlign::Right;
}

// Works like horizontalOf(), with y counted downwards: small factors mean the top.
VerticalAlign verticalOf(UIAlignment alignment) {
    const float y = alignmentFactor(alignment).y;
    return y < 0.25f   ? VerticalAlign::Top
           : y < 0.75f ? VerticalAlign::Middle
                       : VerticalAlign::Bottom;
}

}  // namespace

// The frame is reused: its lists are emptied first, which keeps the vectors' storage, and camera,
// sun and ambient are overwritten further down.
void SceneRenderer::build(const World& world, glm::vec2 screenSize, RenderFrame& frame) {
    frame.draws.clear();
    frame.instancedDraws.clear();
    frame.lines.clear();
    frame.particles.clear();
    frame.ui.clear();

    const Camera* camera = Camera::main(world);
    const Light* light = nullptr;
    // Trees wait until the camera is known: their detail depends on the distance from it.
    std::vector<const TerrainRenderer*> terrains;
    world.forEachActiveObject([&](SceneObject& object) {
        for (const auto& owned : object.components()) {
            const Component* component = owned.get();
            // An active object can still hold a disabled component, so each one is checked.
            if (!component->isActiveAndEnabled())
                continue;
            if (const auto* renderer = dynamic_cast<const MeshRenderer*>(component)) {
                DrawItem item;
                // False means the renderer has nothing to draw, and the item is discarded.
                if (!renderer->drawItem(item))
                    continue;
                frame.draws.push_back(std::move(item));
            } else if (const auto* terrain = dynamic_cast<const TerrainRenderer*>(component)) {
                DrawItem item;
                if (terrain->drawItem(item))
                    frame.draws.push_back(std::move(item));
                // Added even when the ground itself gave no draw, so its trees are still asked
                // for.
                terrains.push_back(terrain);
            } else if (const auto* line = dynamic_cast<const LineRenderer*>(component)) {
                frame.lines.push_back(line->item());
            } else if (const auto* effect = dynamic_cast<const ParticleEffect*>(component)) {
                effect->appendTo(frame.particles);
            } else if (const auto* sun = dynamic_cast<const Light*>(component)) {
                // The first enabled light in the walk wins; later ones are ignored.
                if (!light)
                    light = sun;
            } else if (const auto* view = dynamic_cast<const Camera*>(component)) {
                // Used only if Camera::main() found none: the first enabled camera in the walk
                // takes over.
                if (!camera)
                    camera = view;
            }
        }
    });

    // Without a camera, tree distances are measured from the world origin.
    const glm::vec3 viewer = camera ? camera->view().position : glm::vec3(0.0f);
    for (const TerrainRenderer* terrain : terrains)
        terrain->appendTreeDraws(frame.instancedDraws, viewer);

    for (DrawItem& item : frame.draws) {
        // A texture already set on the material wins over its file name. This pass runs after
        // gathering, so it covers mesh and terrain draws alike.
        if (!item.material.texture)
            item.material.texture = textures_.get(item.material.textureFile);
        if (item.ground.painted())
            loadGround(item.ground);
    }
    for (InstancedDrawItem& item : frame.instancedDraws) {
        if (!item.material.texture)
            item.material.texture = textures_.get(item.material.textureFile);
    }

    if (camera) {
        frame.camera = camera->view();
    } else {
        // Nothing looks at the scene: only the UI shows, over black.
        frame.camera = CameraView{};
        frame.camera.clear = ClearMode::SolidColor;
        frame.camera.backgroundColor = glm::vec3(0.0f);
    }
    if (light) {
        frame.sun = light->sun();
        frame.ambient = light->ambient();
    } else {
        // Without a light the sun is dark and casts no shadows, but the default ambient light
        // remains, so surfaces are not black.
        frame.sun = SunLight{};
        frame.sun.intensity = 0.0f;
        frame.sun.castShadows = false;
        frame.ambient = AmbientLight{};
    }
    buildUi(world, screenSize, frame.ui);
}

// Takes in the persistent scene as well as the active one. The lists are not freed of duplicates:
// a mesh used by two objects appears twice.
RenderAssets SceneRenderer::prepare(World& world) {
    RenderAssets assets;
    for (const Scene* scene : {&world.activeScene(), &world.persistentScene()}) {
        for (const SceneObject* root : scene->roots())
            collect(*root, assets);
    }
    return assets;
}

void SceneRenderer::collect(const SceneObject& root, RenderAssets& assets) {
    const auto addTexture = [&](const Material& material) {
        // Makes the same choice as build(), the set texture before the file, so what is listed
        // here is what a frame will ask for.
        if (const Texture* texture = material.texture ? material.texture.get()
                                                      : textures_.get(material.textureFile).get())
            assets.textures.push_back(texture);
    };
    for (const MeshRenderer* renderer : root.getComponentsInChildren<MeshRenderer>(true)) {
        const MeshFilter* filter = renderer->object().getComponent<MeshFilter>();
        // Only filters with vertices are listed, so an empty mesh never reaches the upload list.
        if (filter && !filter->mesh()->vertices.empty())
            assets.meshes.push_back(filter->mesh());
        addTexture(renderer->material);
    }
    // A switched-off object has not placed its model's parts yet.
    for (const ModelRenderer* model : root.getComponentsInChildren<ModelRenderer>(true)) {
        if (!model->model)
            continue;
        for (const ModelPart& part : model->model->parts) {
            assets.meshes.push_back(part.mesh.get());
            addTexture(part.material);
        }
    }
    for (const TerrainRenderer* terrain : root.getComponentsInChildren<TerrainRenderer>(true)) {
        DrawItem item;
        if (terrain->drawItem(item)) {
            assets.meshes.push_back(item.mesh);
            addTexture(item.material);
            if (item.ground.painted()) {
                loadGround(item.ground);
                assets.textures.push_back(item.ground.controlTexture.get());
                // The address stays good after the local `item` is gone, because grounds_ holds
                // the packed detail too.
                assets.textures.push_back(&item.ground.detail->texture);
            }
        }
        // Seen from afar every tree is its stand-in, which this makes.
        std::vector<InstancedDrawItem> trees;
        terrain->appendTreeDraws(trees, glm::vec3(1.0e7f));
        for (const InstancedDrawItem& tree : trees)
            assets.meshes.push_back(tree.mesh);
    }
    for (const Image* image : root.getComponentsInChildren<Image>(true)) {
        // The sprite takes precedence over the picture, as in buildUi(). An image that yields no
        // texture is skipped.
        if (const auto texture =
                image->sprite ? textures_.get(image->sprite) : textures_.get(image->picture))
            assets.textures.push_back(texture.get());
    }
}

// Fills in the control texture and the packed layer detail where they are not set yet. Draw items
// are built anew each frame, so the detail is kept in grounds_ and packed only once for each set
// of layers and tile sizes.
void SceneRenderer::loadGround(GroundLayers& ground) {
    if (!ground.controlTexture)
        ground.controlTexture = textures_.get(ground.control);
    if (ground.detail)
        return;
    // Layers past kLayers are ignored; with fewer, the remaining picture slots stay null.
    const std::size_t count = std::min(ground.layers.size(), GroundLayers::kLayers);
    std::string key;
    // The line break keeps names apart: without it, "a" and "bc" would give the same key as "ab"
    // and "c".
    for (std::size_t i = 0; i < count; ++i)
        key += ground.layers[i] + '\n';
    // Sizes belong to the key because they go into the packing: the same pictures at another tile
    // size need their own entry. to_string writes six decimals, so 4 becomes "4.000000".
    for (int i = 0; i < static_cast<int>(GroundLayers::kLayers); ++i)
        key += std::to_string(ground.tileSizes[i]) + ' ';
    // A reference to the map's own slot, which is created empty for a new key; assigning to it
    // below is what stores the result.
    std::shared_ptr<const GroundDetail>& packed = grounds_[key];
    if (!packed) {
        // `layers` owns the textures while `pictures` holds the plain pointers that pack() takes,
        // so it must live until the packing is done.
        std::array<std::shared_ptr<const Texture>, GroundLayers::kLayers> layers;
        std::array<const Texture*, GroundLayers::kLayers> pictures{};
        for (std::size_t i = 0; i < count; ++i) {
            layers[i] = textures_.get(ground.layers[i]);
            pictures[i] = layers[i].get();
        }
        packed =
            std::make_shared<const GroundDetail>(GroundDetail::pack(pictures, ground.tileSizes));
    }
    ground.detail = packed;
}

// Elements are added in the order UIFrame gives them, and an element's box goes in ahead of its
// text.
void SceneRenderer::buildUi(const World& world, glm::vec2 screenSize, UiDrawList& ui) {
    for (const UIElement& e : UIFrame::build(world, screenSize).elements()) {
        // A plain box has no image and is added without a texture, as colour alone.
        if (e.image || e.plainBox) {
            UiRect rect;
            rect.position = e.rect.min;
            rect.size = e.rect.size();
            rect.color = rgba(e.color);
            if (e.image) {
                rect.texture = e.image->sprite ? textures_.get(e.image->sprite)
                                               : textures_.get(e.image->picture);
            }
            ui.add(std::move(rect));
        }
        if (e.text) {
            UiText text;
            text.text = e.text->text;
            text.position = e.rect.min;
            text.size = e.rect.size();
            // Only the font size is multiplied by the element's scale here, so size 20 at scale
            // 1.5 becomes 30; the rectangle is taken as it is.
            text.fontSize = e.text->fontSize * e.scale;
            text.style = e.text->bold ? FontStyle::Bold : FontStyle::Regular;
            text.color = rgba(e.text->color);
            text.horizontalAlign = horizontalOf(e.text->alignment);
            text.verticalAlign = verticalOf(e.text->alignment);
            text.wrap = e.text->wrap;
            ui.add(std::move(text));
        }
    }
}

}  // namespace gw
