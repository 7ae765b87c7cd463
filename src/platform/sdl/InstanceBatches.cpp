// The instance batches of a frame's opaque parts.
#include "platform/sdl/InstanceBatches.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Engine::Sdl {

namespace {

// A small sort entry for one visible item: the sort moves these instead of whole draw items, and
// index leads back into the item list. The determinant is kept so that its sign, which tells the
// winding, need not be worked out again.
struct Keyed {
    int key = 0;
    int index = 0;
    float determinant = 0.0f;
};

// Packs the three leading sort criteria into one number, the mesh weighing most and the winding
// least. Mesh 2 at detail 3, mirrored, gives (2 * 64 + 3) * 2 + 1 = 263. The detail must stay
// within 0 to 63, or keys would run into those of the next mesh.
int KeyOf(GlMesh mesh, int detail, bool mirrored) {
    return (static_cast<int>(mesh) * 64 + detail) * 2 + (mirrored ? 1 : 0);
}

// Placement means nothing without a picture, so untextured parts share a batch whatever their
// uvTransform. This has to agree with TextureBefore: a difference seen here but not by the sort
// would scatter equal parts over several batches.
bool SameTexture(const GlDrawItem& a, const GlDrawItem& b) {
    return a.texture == b.texture && (a.texture == 0 || a.uvTransform == b.uvTransform);
}

// Untextured first, then by texture and placement.
bool TextureBefore(const GlDrawItem& a, const GlDrawItem& b) {
    if (a.texture != b.texture) {
        return a.texture < b.texture;
    }
    if (a.texture == 0) {
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        if (a.uvTransform[i] != b.uvTransform[i]) {
            return a.uvTransform[i] < b.uvTransform[i];
        }
    }
    return false;
}

}  // namespace

void BuildInstanceBatches(std::span<const GlDrawItem> items, std::vector<InstanceData>& instances,
                          std::vector<InstanceBatch>& batches) {
    instances.clear();
    batches.clear();
    // Kept between calls on the same thread so that its memory is reused; it must be cleared each
    // time.
    thread_local std::vector<Keyed> order;
    order.clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float det = glm::determinant(glm::mat3(items[i].model));
        // The determinant is the product of the three axis scales for an unsheared matrix, so one
        // axis at zero is enough to drop a part. This also keeps a singular matrix away from the
        // inverse below.
        if (std::abs(det) < 1e-12f) {
            continue;  // scaled to nothing: hidden
        }
        order.push_back({KeyOf(items[i].mesh, items[i].detail, det < 0.0f), static_cast<int>(i), det});
    }
    std::stable_sort(order.begin(), order.end(), [&](const Keyed& a, const Keyed& b) {
        if (a.key != b.key) {
            return a.key < b.key;
        }
        return TextureBefore(items[static_cast<std::size_t>(a.index)],
                             items[static_cast<std::size_t>(b.index)]);
    });
    const GlDrawItem* previous = nullptr;
    for (const Keyed& k : order) {
        const GlDrawItem& item = items[static_cast<std::size_t>(k.index)];
        const bool mirrored = k.determinant < 0.0f;
        // The empty test has to come first: it guards back() and the null previous on the first
        // pass. Sorting has put equal parts side by side, so comparing with the last batch is
        // enough.
        if (batches.empty() || batches.back().mesh != item.mesh ||
            batches.back().detail != item.detail || batches.back().mirrored != mirrored ||
            !SameTexture(*previous, item)) {
            InstanceBatch batch;
            batch.mesh = item.mesh;
            batch.detail = item.detail;
            batch.mirrored = mirrored;
            batch.texture = item.texture;
            batch.uvTransform = item.uvTransform;
            batch.first = static_cast<int>(instances.size());
            batches.push_back(batch);
        }
        previous = &item;
        InstanceData data;
        data.model = item.model;
        // The inverse transpose keeps normals perpendicular to the surface under uneven scale. The
        // columns are not of unit length: a scale of 2 along x leaves 0.5 there.
        const glm::mat3 normal = glm::inverseTranspose(glm::mat3(item.model));
        for (int c = 0; c < 3; ++c) {
            data.normal[c] = glm::vec4(normal[c], 0.0f);
        }
        data.normal[0].w = item.unlit ? 1.0f : 0.0f;
        data.colour = item.colour;
        instances.push_back(data);
        ++batches.back().count;
    }
}

}  // namespace Engine::Sdl
