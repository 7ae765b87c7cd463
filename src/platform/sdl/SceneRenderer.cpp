/*
 * Turns a scene into a list of draw items and frame settings, then hands both to the GL renderer.
 * Prepare resets the shared frame, items and signature, walks the object tree, adds particles and
 * trails as dots, and returns the signature. Draw settles the textures that were requested
 * meanwhile and draws the stored list, so it has to follow Prepare. The signature leaves out what
 * lies under an idle animation and takes mesh parts at their unanimated matrices; other animation
 * is marked by a counter instead.
 */
#include "platform/sdl/SceneRenderer.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/IdleAnimation.h"
#include "platform/Light.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleSystem.h"
#include "platform/Scene.h"
#include "platform/TrailRenderer.h"

namespace Engine::Sdl {

namespace {

// Scale applies first, then rotation, then translation, so the scale runs along the object's own
// axes and does not affect its position.
glm::mat4 LocalMatrix(const Transform& t) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), t.LocalPosition());
    m *= glm::mat4_cast(t.LocalRotation());
    return glm::scale(m, t.LocalScale());
}

// A value outside the listed kinds falls through to the box.
GlMesh ToGl(MeshKind kind) {
    switch (kind) {
        case MeshKind::BOX:
            return GlMesh::BOX;
        case MeshKind::ROUNDED_BOX:
            return GlMesh::ROUNDED_BOX;
        case MeshKind::SPHERE:
            return GlMesh::SPHERE;
        case MeshKind::CYLINDER:
            return GlMesh::CYLINDER;
        case MeshKind::CONE:
            return GlMesh::CONE;
        case MeshKind::TORUS:
            return GlMesh::TORUS;
        case MeshKind::QUAD:
            return GlMesh::QUAD;
        case MeshKind::SLAB:
            return GlMesh::SLAB;
    }
    return GlMesh::BOX;
}

// The sphere mesh has a diameter of 1, so size is the dot's diameter in world units.
GlDrawItem Dot(const glm::vec3& position, float size, const glm::vec4& colour) {
    GlDrawItem item;
    item.mesh = GlMesh::SPHERE;
    item.model = glm::scale(glm::translate(glm::mat4(1.0f), position), glm::vec3(size));
    item.colour = colour;
    item.unlit = true;
    return item;
}

}  // namespace

// Prepare and Draw do not call this, so drawing a frame again does not itself step the animators.
void SceneRenderer::Advance(Scene& scene) {
    animators.Advance(scene);
}

// Carries two matrices down the tree: parentWorld includes the animators' poses and is what gets
// drawn, while parentRest leaves them out and feeds the signature. The animator and watched are
// passed by value, so a change made here reaches this object's children but not its siblings. An
// inactive object ends the walk for its whole subtree.
void SceneRenderer::Collect(const GameObject& object, const glm::mat4& parentWorld,
                            const glm::mat4& parentRest, const Animator* animator, bool watched) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    const glm::mat4 local = LocalMatrix(object.transform());
    glm::mat4 world = parentWorld * local;
    const glm::mat4 rest = parentRest * local;
    // Runs before the object's own Animator is looked up, so a wing follows the animator inherited
    // from above.
    if (animator != nullptr && AnimatorPlayer::IsWing(object)) {
        world *= animators.WingPose(*animator, object);
    }
    // An enabled Animator takes over for the whole subtree; a disabled one leaves the inherited
    // animator in charge.
    if (const auto* own = object.GetComponent<Animator>(); own != nullptr && own->enabled) {
        animator = own;
        world *= animators.Pose(*own);
        // The rest matrices do not show this motion, so busy tells Prepare to change the signature
        // by other means.
        busy = busy || (watched && !animators.PlaysOnlyIdle(*own));
    }
    // From here down the parts are still drawn but no longer enter the signature.
    watched = watched && object.GetComponent<IdleAnimation>() == nullptr;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const auto* renderer = dynamic_cast<const MeshRenderer*>(object.GetComponentAt(i));
        if (renderer == nullptr || !renderer->enabled) {
            continue;
        }
        GlDrawItem item;
        item.mesh = ToGl(renderer->mesh);
        item.model = world;
        item.colour = renderer->material.color;
        item.unlit = renderer->material.unlit;
        if (!renderer->material.texture.empty()) {
            item.texture = textures.Request(renderer->material.texture);
            item.uvTransform = {renderer->material.textureScale, renderer->material.textureOffset};
        }
        items.push_back(item);
        if (watched) {
            // Packs shape and lighting into one number: mesh 3 gives 6 when lit and 7 when unlit.
            signature.Add(static_cast<std::uint32_t>(item.mesh) * 2 + (item.unlit ? 1 : 0));
            signature.Add(rest);
            signature.Add(item.colour);
            signature.Add(item.texture);
            signature.Add(item.uvTransform);
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Collect(*object.GetChild(i), world, rest, animator, watched);
    }
}

// Adds dots at the stored positions without applying any object matrix; the object's scale affects
// only their size.
void SceneRenderer::CollectEffects(Scene& scene) {
    // Particles and trails grow and shrink with their object, so an effect hidden by
    // scaling its object to zero is hidden with all it has left behind.
    const auto sizeOf = [](const Component& effect) {
        // The absolute value keeps a mirrored object's effects visible. A disabled effect reports
        // size 0 and is skipped by the same test as one scaled to nothing.
        const glm::vec3 scale = glm::abs(effect.transform().LossyScale());
        return effect.enabled ? std::max({scale.x, scale.y, scale.z}) : 0.0f;
    };
    for (const ParticleSystem* system : scene.FindObjectsOfType<ParticleSystem>()) {
        const float size = sizeOf(*system);
        if (size <= 0.0f) {
            continue;
        }
        // Effects come from a flat search rather than the tree walk, so there is no inherited
        // watched flag and the parents are searched instead.
        const bool watched = system->GetComponentInParent<IdleAnimation>(true) == nullptr;
        for (const ParticleSystem::Particle& p : system->Particles()) {
            // Fades the alpha evenly with age: at age 0.5 of a lifetime of 2 the factor is 0.75. A
            // lifetime of zero or less gives 0 and avoids the division.
            const float life =
                p.lifetime > 0.0f ? std::clamp(1.0f - p.age / p.lifetime, 0.0f, 1.0f) : 0.0f;
            items.push_back(Dot(p.position, p.size * size,
                                {p.color.r, p.color.g, p.color.b, p.color.a * life}));
            if (watched) {
                signature.Add(items.back().model);
                signature.Add(items.back().colour);
            }
        }
    }
    for (const TrailRenderer* trail : scene.FindObjectsOfType<TrailRenderer>()) {
        const float size = sizeOf(*trail);
        if (size <= 0.0f) {
            continue;
        }
        const bool watched = trail->GetComponentInParent<IdleAnimation>(true) == nullptr;
        for (const TrailRenderer::Point& point : trail->Points()) {
            // Runs from 0 for a fresh point to 1 at the trail's full time; without a positive time
            // each point counts as fully aged. With widths from 0.4 to 0 and t = 0.25, the width
            // is 0.3 and the alpha is scaled by 0.75.
            const float t =
                trail->time > 0.0f ? std::clamp(point.age / trail->time, 0.0f, 1.0f) : 1.0f;
            const float width = trail->startWidth + (trail->endWidth - trail->startWidth) * t;
            const glm::vec4 c = trail->color;
            items.push_back(Dot(point.position, width * size, {c.r, c.g, c.b, c.a * (1.0f - t)}));
            if (watched) {
                signature.Add(items.back().model);
                signature.Add(items.back().colour);
            }
        }
    }
}

// Draws whatever the signature says; a caller that wants to compare signatures calls Prepare and
// Draw itself.
void SceneRenderer::Render(Scene& scene, int width, int height) {
    Prepare(scene, width, height);
    Draw();
}

std::uint64_t SceneRenderer::Prepare(Scene& scene, int width, int height) {
    frame = GlFrame{};
    // At least one pixel each way, so a window of no size still gives a positive focalPixels for a
    // positive projection scale.
    frame.width = std::max(width, 1);
    frame.height = std::max(height, 1);
    items.clear();
    signature = FrameSignature{};
    busy = false;

    const Camera* camera = scene.MainCamera();
    if (camera != nullptr) {
        const glm::mat4 projection = camera->ProjectionMatrix();
        frame.viewProjection = projection * camera->ViewMatrix();
        // The pixels covered by one unit at depth 1: a y scale of 2 and a height of 600 give 600.
        frame.focalPixels = projection[1][1] * 0.5f * static_cast<float>(frame.height);
        frame.eye = camera->transform().Position();
        const glm::vec4 bg = camera->backgroundColor;
        frame.backgroundBottom = bg;
        // Moves each channel 35 percent of the way to white: 0.2 becomes 0.48.
        frame.backgroundTop = glm::mix(bg, glm::vec4(1.0f), 0.35f);
        for (std::size_t i = 0; i < scene.RootCount(); ++i) {
            Collect(*scene.GetRoot(i), glm::mat4(1.0f), glm::mat4(1.0f), nullptr, true);
        }
        CollectEffects(scene);
    }
    // Only the one light found is considered. If it is missing or disabled, the direction is set
    // below and the colours keep the defaults of GlFrame.
    if (const Light* light = scene.FindObjectOfType<Light>(); light != nullptr && light->enabled) {
        frame.lightDirection = light->transform().Forward();
        frame.lightColour = glm::vec3(light->color) * light->intensity;
        frame.skyAmbient = glm::vec3(light->ambientColor);
        frame.groundAmbient = glm::vec3(light->ambientColor) * 0.55f;
    } else {
        frame.lightDirection = glm::normalize(glm::vec3(0.4f, -1.0f, 0.3f));
    }
    frame.textureUploads = textures.Uploads();
    // The top background and ground ambient are left out, since with a camera and a light they
    // follow from the bottom colour and sky ambient by fixed factors.
    signature.Add(frame.viewProjection);
    signature.Add(frame.backgroundBottom);
    signature.Add(glm::vec4(frame.lightDirection, 0.0f));
    signature.Add(glm::vec4(frame.lightColour, 0.0f));
    signature.Add(glm::vec4(frame.skyAmbient, 0.0f));
    if (busy) {
        // Prepare does not reset this counter, so successive busy frames add different numbers.
        signature.Add(++busyFrames);  // a new picture every frame while it plays
    }
    return signature.Value();
}

GlRenderer& SceneRenderer::Gl() {
    if (!gl) {
        gl = std::make_unique<GlRenderer>();
    }
    return *gl;
}

void SceneRenderer::Draw() {
    GlRenderer& renderer = Gl();
    // The pictures first seen in this frame were painted while the rest of it was prepared.
    if (const std::vector<unsigned> lost = textures.ResolvePending(); !lost.empty()) {
        // Prepare copied the texture names into the items, so a lost one has to be cleared in each
        // item; the part is then drawn in its plain colour.
        for (GlDrawItem& item : items) {
            if (std::find(lost.begin(), lost.end(), item.texture) != lost.end()) {
                item.texture = 0;
            }
        }
    }
    // Read again because ResolvePending ran after Prepare stored the earlier value.
    frame.textureUploads = textures.Uploads();
    renderer.Draw(frame, items);
    textures.EndFrame();
}

}  // namespace Engine::Sdl
