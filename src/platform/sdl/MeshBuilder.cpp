#include "platform/sdl/MeshBuilder.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

namespace Engine::Sdl::MeshBuilder {

namespace {

std::uint32_t Add(MeshData& mesh, glm::vec3 position, glm::vec3 normal) {
    mesh.vertices.push_back({position, normal});
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

// A quad a-b-c-d, counter-clockwise seen from outside.
void AddQuad(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

// Every triangle must face outwards: the renderer culls back faces, and a mesh wound the
// wrong way would show its inside.
[[maybe_unused]] bool FacesOutwards(const MeshData& mesh) {
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const MeshVertex& a = mesh.vertices[mesh.indices[i]];
        const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
        const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
        const glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::dot(n, n) < 1e-14f) {
            continue;  // a degenerate sliver at a pole
        }
        if (glm::dot(n, a.normal + b.normal + c.normal) <= 0.0f) {
            return false;
        }
    }
    return true;
}

MeshData Checked(MeshData mesh) {
    assert(FacesOutwards(mesh));
    return mesh;
}

// The six faces of the unit cube: outward normal and two in-face axes u, v with
// cross(u, v) = normal, so that (u, v) runs counter-clockwise seen from outside.
struct CubeFace {
    glm::vec3 normal;
    glm::vec3 u;
    glm::vec3 v;
};

const std::array<CubeFace, 6>& CubeFaces() {
    static const std::array<CubeFace, 6> faces = {{
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    }};
    return faces;
}

}  // namespace

MeshData Box() {
    MeshData mesh;
    for (const CubeFace& f : CubeFaces()) {
        const glm::vec3 c = f.normal * 0.5f;
        const std::uint32_t a = Add(mesh, c - 0.5f * f.u - 0.5f * f.v, f.normal);
        const std::uint32_t b = Add(mesh, c + 0.5f * f.u - 0.5f * f.v, f.normal);
        const std::uint32_t d = Add(mesh, c + 0.5f * f.u + 0.5f * f.v, f.normal);
        const std::uint32_t e = Add(mesh, c - 0.5f * f.u + 0.5f * f.v, f.normal);
        AddQuad(mesh, a, b, d, e);
    }
    return Checked(std::move(mesh));
}

MeshData RoundedBox(float radius, int steps) {
    // Each face is a grid whose lines crowd into the rounded band, spaced so the
    // rounded edge gets even steps of angle. A point p of the cube surface is pulled
    // onto the rounded box by clamping it to the inner box and pushing it out by the
    // radius along p minus the clamped point.
    const int stepCount = std::max(steps, 1);  // steps over each 45 degrees of the rounding
    const float inner = 0.5f - radius;
    std::vector<float> coords;
    for (int i = stepCount; i >= 1; --i) {
        coords.push_back(-inner - radius * std::tan(glm::quarter_pi<float>() * i / stepCount));
    }
    coords.push_back(-inner);
    coords.push_back(inner);
    for (int i = 1; i <= stepCount; ++i) {
        coords.push_back(inner + radius * std::tan(glm::quarter_pi<float>() * i / stepCount));
    }
    const int n = static_cast<int>(coords.size());

    MeshData mesh;
    for (const CubeFace& f : CubeFaces()) {
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (int j = 0; j < n; ++j) {
            for (int i = 0; i < n; ++i) {
                const glm::vec3 p = 0.5f * f.normal + coords[i] * f.u + coords[j] * f.v;
                const glm::vec3 clamped = glm::clamp(p, glm::vec3(-inner), glm::vec3(inner));
                const glm::vec3 normal = glm::normalize(p - clamped);
                Add(mesh, clamped + radius * normal, normal);
            }
        }
        for (int j = 0; j + 1 < n; ++j) {
            for (int i = 0; i + 1 < n; ++i) {
                const std::uint32_t a = first + j * n + i;
                AddQuad(mesh, a, a + 1, a + 1 + n, a + n);
            }
        }
    }
    return Checked(std::move(mesh));
}

MeshData Sphere(int segments, int rings) {
    MeshData mesh;
    for (int r = 0; r <= rings; ++r) {
        const float polar = glm::pi<float>() * r / rings;  // 0 at the bottom pole
        for (int s = 0; s <= segments; ++s) {
            const float azimuth = glm::two_pi<float>() * s / segments;
            const glm::vec3 normal(std::sin(polar) * std::cos(azimuth), -std::cos(polar),
                                   -std::sin(polar) * std::sin(azimuth));
            Add(mesh, 0.5f * normal, normal);
        }
    }
    const int row = segments + 1;
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const auto a = static_cast<std::uint32_t>(r * row + s);
            AddQuad(mesh, a, a + 1, a + 1 + row, a + row);
        }
    }
    return Checked(std::move(mesh));
}

namespace {

// A flat disc at height y facing up (+1) or down (-1).
void AddDisc(MeshData& mesh, int segments, float y, float facing) {
    const glm::vec3 normal(0, facing, 0);
    const std::uint32_t centre = Add(mesh, {0, y, 0}, normal);
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int s = 0; s < segments; ++s) {
        const float a = glm::two_pi<float>() * s / segments;
        Add(mesh, {0.5f * std::cos(a), y, 0.5f * std::sin(a)}, normal);
    }
    for (int s = 0; s < segments; ++s) {
        const std::uint32_t p = first + s;
        const std::uint32_t q = first + (s + 1) % segments;
        // Angles grow from +x towards +z, which is clockwise seen from above.
        if (facing > 0) {
            mesh.indices.insert(mesh.indices.end(), {centre, q, p});
        } else {
            mesh.indices.insert(mesh.indices.end(), {centre, p, q});
        }
    }
}

}  // namespace

MeshData Cylinder(int segments) {
    MeshData mesh;
    for (int s = 0; s <= segments; ++s) {
        const float a = glm::two_pi<float>() * s / segments;
        const glm::vec3 normal(std::cos(a), 0, std::sin(a));
        Add(mesh, 0.5f * normal + glm::vec3(0, -0.5f, 0), normal);
        Add(mesh, 0.5f * normal + glm::vec3(0, 0.5f, 0), normal);
    }
    for (int s = 0; s < segments; ++s) {
        const auto a = static_cast<std::uint32_t>(2 * s);
        AddQuad(mesh, a, a + 1, a + 3, a + 2);
    }
    AddDisc(mesh, segments, 0.5f, 1.0f);
    AddDisc(mesh, segments, -0.5f, -1.0f);
    return Checked(std::move(mesh));
}

MeshData Cone(int segments) {
    MeshData mesh;
    // The side's normal leans up by the slope: rise 0.5 over run 1 in the normal.
    for (int s = 0; s <= segments; ++s) {
        const float a = glm::two_pi<float>() * s / segments;
        const float mid = glm::two_pi<float>() * (s + 0.5f) / segments;
        const glm::vec3 normal = glm::normalize(glm::vec3(std::cos(a), 0.5f, std::sin(a)));
        const glm::vec3 tipNormal = glm::normalize(glm::vec3(std::cos(mid), 0.5f, std::sin(mid)));
        Add(mesh, {0.5f * std::cos(a), -0.5f, 0.5f * std::sin(a)}, normal);
        Add(mesh, {0, 0.5f, 0}, tipNormal);
    }
    for (int s = 0; s < segments; ++s) {
        const auto a = static_cast<std::uint32_t>(2 * s);
        mesh.indices.insert(mesh.indices.end(), {a, a + 1, a + 2});
    }
    AddDisc(mesh, segments, -0.5f, -1.0f);
    return Checked(std::move(mesh));
}

MeshData Torus(int segments, int sides) {
    constexpr float kTube = 0.15f;
    constexpr float kRing = 0.5f - kTube;
    MeshData mesh;
    for (int s = 0; s <= segments; ++s) {
        const float a = glm::two_pi<float>() * s / segments;
        const glm::vec3 out(std::cos(a), 0, -std::sin(a));
        for (int t = 0; t <= sides; ++t) {
            const float b = glm::two_pi<float>() * t / sides;
            const glm::vec3 normal = std::cos(b) * out + glm::vec3(0, std::sin(b), 0);
            Add(mesh, kRing * out + kTube * normal, normal);
        }
    }
    const int row = sides + 1;
    for (int s = 0; s < segments; ++s) {
        for (int t = 0; t < sides; ++t) {
            const auto a = static_cast<std::uint32_t>(s * row + t);
            AddQuad(mesh, a, a + row, a + row + 1, a + 1);
        }
    }
    return Checked(std::move(mesh));
}

MeshData Quad() {
    MeshData mesh;
    const glm::vec3 up(0, 1, 0);
    const std::uint32_t a = Add(mesh, {-0.5f, 0, -0.5f}, up);
    const std::uint32_t b = Add(mesh, {-0.5f, 0, 0.5f}, up);
    const std::uint32_t c = Add(mesh, {0.5f, 0, 0.5f}, up);
    const std::uint32_t d = Add(mesh, {0.5f, 0, -0.5f}, up);
    AddQuad(mesh, a, b, c, d);
    return Checked(std::move(mesh));
}

MeshData Slab(int steps) {
    constexpr glm::vec3 kSqueeze(1.0f, 0.1f, 1.0f);
    MeshData mesh = RoundedBox(0.15f, steps);
    for (MeshVertex& v : mesh.vertices) {
        v.position *= kSqueeze;
        v.normal = glm::normalize(v.normal / kSqueeze);  // normals take the inverse scale
    }
    return Checked(std::move(mesh));
}

}  // namespace Engine::Sdl::MeshBuilder
