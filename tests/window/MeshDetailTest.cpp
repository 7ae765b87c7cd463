// Levels of detail and instance batches: the level a size on screen gets, the shapes at every
// level, and what goes into each instanced call.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <vector>

#include "platform/sdl/InstanceBatches.h"
#include "platform/sdl/MeshDetail.h"

namespace {

using Engine::Sdl::DETAIL_LEVELS;
using Engine::Sdl::GlDrawItem;
using Engine::Sdl::GlMesh;

// Checks what is worked out before instanced drawing: the level of detail for a size in pixels,
// the mesh built at that level, the projected size of a model, and the grouping of draw items.
// BuildInstanceBatches fills two lists that belong together: the instances, and the batches that
// each name a run of them by first and count. The tests work on plain data and need no window.
TEST(MeshDetail, TheLevelFollowsTheSizeOnScreen) {
    struct Case {
        GlMesh mesh;
        // Pixels that one unit of the mesh covers. A sphere is one unit across, so at 4 its radius
        // is 2 pixels, and 8 segments stray from the circle by 2 * (1 - cos 22.5°), about 0.15.
        float unitPixels;
        int level;
    };
    const Case cases[] = {
        {GlMesh::SPHERE, 4.0f, 0},     // an eye: 8 segments stray by 0.15 px
        {GlMesh::SPHERE, 12.0f, 0},
        {GlMesh::SPHERE, 16.0f, 1},
        {GlMesh::SPHERE, 40.0f, 2},    // a creature's body
        {GlMesh::SPHERE, 200.0f, 3},   // close up: as finely as ever
        {GlMesh::SPHERE, 0.0f, 3},     // unknown size
        {GlMesh::SPHERE, -5.0f, 3},    // behind the camera
        {GlMesh::TORUS, 37.0f, 1},     // a goal's rim
        {GlMesh::TORUS, 60.0f, 2},     // its tube needs the sides
        {GlMesh::TORUS, 10.0f, 0},
        {GlMesh::SLAB, 60.0f, 1},      // a tile: a rounding of 9 pixels
        {GlMesh::SLAB, 400.0f, 3},
        {GlMesh::CYLINDER, 30.0f, 2},
        {GlMesh::BOX, 500.0f, 0},      // flat faces need no detail
        {GlMesh::QUAD, 500.0f, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Engine::Sdl::DetailLevel(c.mesh, c.unitPixels), c.level)
            << static_cast<int>(c.mesh) << " at " << c.unitPixels << " px";
    }
}

TEST(MeshDetail, CoarserLevelsHaveFewerTrianglesAndKeepTheShapesSize) {
    for (const GlMesh mesh : {GlMesh::SPHERE, GlMesh::TORUS, GlMesh::CYLINDER, GlMesh::CONE,
                              GlMesh::ROUNDED_BOX, GlMesh::SLAB}) {
        // Starting from 0 makes the coarsest level prove that it has triangles at all; after that,
        // two equal levels fail as well.
        std::size_t previous = 0;
        for (int level = 0; level < DETAIL_LEVELS; ++level) {
            const Engine::Sdl::MeshData data = Engine::Sdl::BuildMesh(mesh, level);
            EXPECT_GT(data.indices.size(), previous) << static_cast<int>(mesh) << " " << level;
            previous = data.indices.size();
            // The largest coordinate on any axis. It has to be 0.5 at every level, or a shape
            // would change size on screen when its level changes.
            float reach = 0.0f;
            for (const auto& v : data.vertices) {
                reach = std::max(reach, std::max({std::abs(v.position.x), std::abs(v.position.y),
                                                  std::abs(v.position.z)}));
            }
            EXPECT_NEAR(reach, 0.5f, 1e-4f) << static_cast<int>(mesh) << " " << level;
        }
    }
    // The finest levels are the shapes as they were always cut.
    EXPECT_EQ(Engine::Sdl::BuildMesh(GlMesh::SPHERE, 3).indices.size(), 1024u * 3);
    EXPECT_EQ(Engine::Sdl::BuildMesh(GlMesh::TORUS, 3).indices.size(), 1120u * 3);
    // Levels count from 0, so DETAIL_LEVELS itself is the first one out of range.
    EXPECT_THROW(Engine::Sdl::BuildMesh(GlMesh::SPHERE, DETAIL_LEVELS), std::invalid_argument);
}

TEST(MeshDetail, ProjectedSizeIsTheLongestAxisOverTheDistance) {
    const glm::mat4 projection = glm::perspective(glm::radians(60.0f), 0.5625f, 0.1f, 100.0f);
    const glm::mat4 view = glm::lookAt(glm::vec3(0, 0, 10), glm::vec3(0), glm::vec3(0, 1, 0));
    // Pixels per unit at distance 1: 1 / tan 30° is 1.732, times half of the 960 rows gives about
    // 831. The model at z 5 is 5 from the camera at z 10, so its longest axis of 1 covers about
    // 166 pixels.
    const float focal = projection[1][1] * 0.5f * 960.0f;
    const glm::mat4 model = glm::scale(glm::translate(glm::mat4(1.0f), {0, 0, 5}), {0.2f, 1.0f, 0.5f});
    EXPECT_NEAR(Engine::Sdl::ProjectedUnitPixels(model, projection * view, focal), 1.0f * focal / 5.0f,
                1e-3f);
    // At z 20 the model is behind the camera, which looks from z 10 towards the origin. The result
    // of zero or less is what the table above maps to the finest sphere.
    const glm::mat4 behind = glm::translate(glm::mat4(1.0f), {0, 0, 20});
    EXPECT_LE(Engine::Sdl::ProjectedUnitPixels(behind, projection * view, focal), 0.0f);
}

// Scaling happens before moving, so the position stays unscaled in the matrix's last column. The
// tests read its x back to tell which part an instance came from.
GlDrawItem Part(GlMesh mesh, int detail, glm::vec3 at, glm::vec3 scale, glm::vec4 colour,
                bool unlit = false) {
    GlDrawItem item;
    item.mesh = mesh;
    item.detail = detail;
    item.model = glm::scale(glm::translate(glm::mat4(1.0f), at), scale);
    item.colour = colour;
    item.unlit = unlit;
    return item;
}

TEST(InstanceBatches, PartsSharingAMeshGoIntoOneCallWithTheirOwnMatricesAndColours) {
    const glm::vec4 red(1, 0, 0, 1);
    const glm::vec4 blue(0, 0, 1, 1);
    const std::vector<GlDrawItem> items = {
        Part(GlMesh::SPHERE, 0, {1, 0, 0}, glm::vec3(0.1f), red),
        Part(GlMesh::SLAB, 1, {0, 0, 0}, glm::vec3(1.0f), blue),
        Part(GlMesh::SPHERE, 0, {2, 0, 0}, glm::vec3(0.1f), blue, true),
        Part(GlMesh::SPHERE, 2, {3, 0, 0}, glm::vec3(0.5f), red),            // another level
        Part(GlMesh::SPHERE, 0, {4, 0, 0}, {-0.1f, 0.1f, 0.1f}, red),        // mirrored
        Part(GlMesh::SPHERE, 0, {5, 0, 0}, glm::vec3(0.0f), red),            // hidden
        Part(GlMesh::SLAB, 1, {1, 0, 0}, glm::vec3(1.0f), blue),
    };
    std::vector<Engine::Sdl::InstanceData> instances;
    std::vector<Engine::Sdl::InstanceBatch> batches;
    Engine::Sdl::BuildInstanceBatches(items, instances, batches);

    ASSERT_EQ(batches.size(), 4u);
    // Seven parts go in. The one scaled to zero gets no instance, so it costs nothing in the draw
    // call.
    EXPECT_EQ(instances.size(), 6u);  // the hidden one is left out
    struct Expected {
        GlMesh mesh;
        int detail;
        // One negative scale factor, as in (-0.1, 0.1, 0.1), turns the triangles' winding round.
        // Winding is set for a whole draw call, so such a part can't join the others.
        bool mirrored;
        std::vector<float> xs;  // the parts' positions, in the order given
    };
    // The order of the batches is part of the check: by mesh, then by level, with the mirrored
    // batch after the plain one. Within a batch the parts keep the order they were given in.
    const Expected expected[] = {
        {GlMesh::SPHERE, 0, false, {1, 2}},
        {GlMesh::SPHERE, 0, true, {4}},
        {GlMesh::SPHERE, 2, false, {3}},
        {GlMesh::SLAB, 1, false, {0, 1}},
    };
    for (std::size_t b = 0; b < batches.size(); ++b) {
        const auto& batch = batches[b];
        EXPECT_EQ(batch.mesh, expected[b].mesh) << b;
        EXPECT_EQ(batch.detail, expected[b].detail) << b;
        EXPECT_EQ(batch.mirrored, expected[b].mirrored) << b;
        // An ASSERT, because the loop below uses the count to index the expected positions.
        ASSERT_EQ(batch.count, static_cast<int>(expected[b].xs.size())) << b;
        for (int i = 0; i < batch.count; ++i) {
            EXPECT_FLOAT_EQ(instances[static_cast<std::size_t>(batch.first + i)].model[3].x,
                            expected[b].xs[static_cast<std::size_t>(i)])
                << b << " " << i;
        }
    }
    // Colour and lighting travel with each part.
    EXPECT_EQ(instances[0].colour, red);
    // The w beside the normal matrix's first column carries the unlit flag: 0 for the lit part at
    // x 1, and 1 for the part at x 2, which was made unlit.
    EXPECT_EQ(instances[0].normal[0].w, 0.0f);
    EXPECT_EQ(instances[1].colour, blue);
    EXPECT_EQ(instances[1].normal[0].w, 1.0f);
    // The normal matrix of a squashed part is its inverse transpose: 1 / 0.1 along the axes.
    EXPECT_NEAR(instances[0].normal[0].x, 10.0f, 1e-4f);
}

}  // namespace

namespace {

TEST(InstanceBatches, TexturedPartsShareACallOnlyWithTheSamePictureAndPlacement) {
    const glm::vec4 white(1.0f);
    const glm::vec4 other(0.5f, 0.5f, 0.0f, 0.5f);
    struct Case {
        unsigned texture;
        glm::vec4 uv;
        float x;
    };
    // Mesh, level, scale and colour are the same throughout, so only the picture and its placement
    // can split the batches.
    const Case parts[] = {
        {7, {1, 1, 0, 0}, 0},  // a tile
        {0, {1, 1, 0, 0}, 1},  // an untextured part of the same mesh
        {7, {1, 1, 0, 0}, 2},  // another tile: with the first
        {7, other, 3},         // the same picture placed elsewhere
        {9, {1, 1, 0, 0}, 4},  // another picture
        {0, other, 5},         // no picture: its placement does not matter
    };
    std::vector<GlDrawItem> items;
    for (const Case& c : parts) {
        GlDrawItem item = Part(GlMesh::SLAB, 1, {c.x, 0, 0}, glm::vec3(1.0f), white);
        item.texture = c.texture;
        item.uvTransform = c.uv;
        items.push_back(item);
    }
    std::vector<Engine::Sdl::InstanceData> instances;
    std::vector<Engine::Sdl::InstanceBatch> batches;
    Engine::Sdl::BuildInstanceBatches(items, instances, batches);

    struct Expected {
        unsigned texture;
        glm::vec4 uv;
        std::vector<float> xs;
    };
    // Six parts make four batches. The untextured one comes first and joins x 1 and x 5 in spite
    // of their different placements; picture 7 needs two calls, because x 3 is placed differently
    // from x 0 and x 2.
    const Expected expected[] = {
        {0, {1, 1, 0, 0}, {1, 5}},
        {7, other, {3}},
        {7, {1, 1, 0, 0}, {0, 2}},
        {9, {1, 1, 0, 0}, {4}},
    };
    // Stops the test on a wrong number of batches, since the loop indexes expected by batch.
    ASSERT_EQ(batches.size(), std::size(expected));
    for (std::size_t b = 0; b < batches.size(); ++b) {
        EXPECT_EQ(batches[b].texture, expected[b].texture) << b;
        // An untextured batch may carry the placement of either of its parts, so that value is
        // left unchecked.
        if (expected[b].texture != 0) {
            EXPECT_EQ(batches[b].uvTransform, expected[b].uv) << b;
        }
        ASSERT_EQ(batches[b].count, static_cast<int>(expected[b].xs.size())) << b;
        for (int i = 0; i < batches[b].count; ++i) {
            // The batch's first is an offset into the one list shared by all batches, so a wrong
            // offset shows up here as another part's x.
            EXPECT_FLOAT_EQ(instances[static_cast<std::size_t>(batches[b].first + i)].model[3].x,
                            expected[b].xs[static_cast<std::size_t>(i)])
                << b << " " << i;
        }
    }
}

}  // namespace
