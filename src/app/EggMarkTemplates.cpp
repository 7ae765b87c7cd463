// The marks of the eggs: a band and speckles in the kind's colours and a silhouette of the kind
// laid on the shell where the camera sees it, each built from flattened catalogue shapes.
#include "app/EggMarkTemplates.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/trigonometric.hpp>

#include "board/CharacterType.h"
#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"

namespace App::Templates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::MeshKind;
using Game::Levels::CharacterType;

// The camera rig looks 60 degrees down; in the mark's frame it looks along +z.
constexpr float VIEW_PITCH_DEGREES = 60.0f;
// Marks lie on the shell this thick, raised a little so the shell's facets stay below them.
constexpr float THICKNESS = 0.01f;
constexpr float LIFT = 0.004f;
// A stroke is laid as overlapping pieces no longer than this, so it follows the shell's curve.
constexpr float PIECE = 0.025f;
// The silhouettes are drawn about 0.2 across and laid this much larger, as large as the shell's
// outline allows, so that they read at phone size.
constexpr float GROW = 1.3f;

const glm::vec3 TO_CAMERA(0.0f, std::sin(glm::radians(VIEW_PITCH_DEGREES)),
                          -std::cos(glm::radians(VIEW_PITCH_DEGREES)));
const glm::vec3 SCREEN_RIGHT(1.0f, 0.0f, 0.0f);
const glm::vec3 SCREEN_UP(0.0f, std::cos(glm::radians(VIEW_PITCH_DEGREES)),
                          std::sin(glm::radians(VIEW_PITCH_DEGREES)));

const glm::vec3 RADII = 0.5f * EggShell::SIZE;

// A place on the shell: where, and the turn that lays a flat part there, its local y along the
// shell's normal and its local z towards the top of the screen.
struct OnShell {
    glm::vec3 point;
    glm::vec3 normal;
};

glm::quat LayFlat(const glm::vec3& normal, const glm::vec3& towards) {
    glm::vec3 forward = towards - normal * glm::dot(towards, normal);
    if (glm::dot(forward, forward) < 1e-10f) {
        forward = SCREEN_UP - normal * glm::dot(SCREEN_UP, normal);
    }
    forward = glm::normalize(forward);
    const glm::vec3 right = glm::cross(normal, forward);
    return glm::quat_cast(glm::mat3(right, normal, forward));
}

OnShell AtSurface(const glm::vec3& point) {
    const glm::vec3 n = glm::normalize((point - EggShell::CENTRE) / (RADII * RADII));
    return {point + n * (LIFT + 0.5f * THICKNESS), n};
}

// The shell point seen at (u, v) on the screen, measured from the middle of the shell's outline;
// none off the outline.
std::optional<OnShell> Seen(float u, float v) {
    const glm::vec3 start = EggShell::CENTRE + u * SCREEN_RIGHT + v * SCREEN_UP;
    // Along the line of sight towards the camera, the last crossing of the shell is the point
    // in view: solve |s + t d| = 1 in the frame where the shell is a unit sphere.
    const glm::vec3 s = (start - EggShell::CENTRE) / RADII;
    const glm::vec3 d = TO_CAMERA / RADII;
    const float a = glm::dot(d, d);
    const float b = glm::dot(s, d);
    const float c = glm::dot(s, s) - 1.0f;
    const float disc = b * b - a * c;
    if (disc < 0.0f) {
        return std::nullopt;
    }
    const float t = (-b + std::sqrt(disc)) / a;
    return AtSurface(start + t * TO_CAMERA);
}

GameObject& Piece(GameObject& parent, const char* name, MeshKind mesh, const Color& color,
                  const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale) {
    GameObject& part = *parent.CreateChild(name);
    part.transform().SetLocalPosition(position);
    part.transform().SetLocalRotation(rotation);
    part.transform().SetLocalScale(scale);
    Engine::Material material;
    material.color = color;
    part.AddComponent<Engine::MeshRenderer>(mesh, material);
    return part;
}

// Lays a silhouette on the shell, in screen units about the middle of the shell's outline:
// u to the right, v up; one unit is one cell.
class Painter {
  public:
    Painter(GameObject& mark, Color main, Color detail)
        : root(*mark.CreateChild("Silhouette")), main(main), detail(detail) {}

    // An ellipse of half-widths rx across and ry up, turned by `degrees` anticlockwise.
    void Blob(float u, float v, float rx, float ry, float degrees = 0.0f, bool light = false) {
        u *= GROW;
        v *= GROW;
        rx *= GROW;
        ry *= GROW;
        const auto at = Seen(u, v);
        if (!at) {
            return;
        }
        const float a = glm::radians(degrees);
        const glm::vec3 up = -std::sin(a) * SCREEN_RIGHT + std::cos(a) * SCREEN_UP;
        Piece(root, "Blob", MeshKind::SPHERE, light ? detail : main, at->point,
              LayFlat(at->normal, up), {2.0f * rx, THICKNESS, 2.0f * ry});
    }
    void Dot(float u, float v, float r, bool light = false) { Blob(u, v, r, r, 0.0f, light); }

    // A line of the given width from (u1, v1) to (u2, v2), rounded at its ends.
    void Stroke(float u1, float v1, float u2, float v2, float width, bool light = false) {
        u1 *= GROW;
        v1 *= GROW;
        u2 *= GROW;
        v2 *= GROW;
        width *= GROW;
        const float length = std::hypot(u2 - u1, v2 - v1);
        const int pieces = std::max(1, static_cast<int>(std::ceil(length / PIECE)));
        const float step = length / static_cast<float>(pieces);
        for (int i = 0; i < pieces; ++i) {
            const float t0 = static_cast<float>(i) / pieces;
            const float t1 = static_cast<float>(i + 1) / pieces;
            const auto a = Seen(u1 + (u2 - u1) * t0, v1 + (v2 - v1) * t0);
            const auto b = Seen(u1 + (u2 - u1) * t1, v1 + (v2 - v1) * t1);
            const auto mid =
                Seen(u1 + (u2 - u1) * 0.5f * (t0 + t1), v1 + (v2 - v1) * 0.5f * (t0 + t1));
            if (!a || !b || !mid) {
                continue;
            }
            // Longer than its share, so neighbouring pieces overlap into one smooth line.
            Piece(root, "Stroke", MeshKind::SPHERE, light ? detail : main, mid->point,
                  LayFlat(mid->normal, b->point - a->point), {width, THICKNESS, step + width});
        }
    }

  private:
    GameObject& root;
    Color main;
    Color detail;
};

struct Look {
    Color colour;  // the kind's own colour: the band
    Color second;  // its second colour: the speckles
    std::function<void(Painter&)> silhouette;
};

// Dark enough to stand out from the pale shell in grayscale, with a hint of the kind's hue.
Color Ink(const Color& c) {
    return {0.1f + 0.25f * c.r, 0.1f + 0.25f * c.g, 0.1f + 0.25f * c.b, 1.0f};
}

const Color PALE{0.97f, 0.95f, 0.9f, 1.0f};

void Snail(Painter& p) {  // from the side, facing right: a round shell on a long foot
    p.Stroke(-0.085f, -0.06f, 0.07f, -0.06f, 0.032f);
    p.Dot(-0.012f, 0.0f, 0.058f);
    p.Dot(-0.012f, 0.0f, 0.024f, true);
    p.Dot(-0.008f, 0.004f, 0.01f);
    p.Stroke(0.05f, -0.055f, 0.068f, -0.018f, 0.026f);
    p.Stroke(0.064f, -0.02f, 0.07f, 0.05f, 0.011f);
    p.Stroke(0.074f, -0.02f, 0.1f, 0.038f, 0.011f);
    p.Dot(0.07f, 0.056f, 0.013f);
    p.Dot(0.103f, 0.043f, 0.013f);
}

void Spider(Painter& p) {  // from above: a round body with eight bent legs
    p.Blob(0.0f, -0.028f, 0.04f, 0.045f);
    p.Dot(0.0f, 0.03f, 0.026f);
    for (const float s : {-1.0f, 1.0f}) {
        const float knees[4][2] = {
            {0.055f, 0.06f}, {0.06f, 0.028f}, {0.058f, -0.008f}, {0.05f, -0.04f}};
        const float tips[4][2] = {
            {0.08f, 0.095f}, {0.098f, 0.02f}, {0.095f, -0.05f}, {0.075f, -0.1f}};
        for (int i = 0; i < 4; ++i) {
            const float baseV = 0.03f - 0.016f * static_cast<float>(i);
            p.Stroke(s * 0.012f, baseV, s * knees[i][0], knees[i][1], 0.013f);
            p.Stroke(s * knees[i][0], knees[i][1], s * tips[i][0], tips[i][1], 0.011f);
        }
    }
}

void Grasshopper(Painter& p) {  // from the side, facing right: a long body, the big hind leg
    p.Stroke(-0.085f, -0.025f, 0.045f, -0.002f, 0.036f);
    p.Blob(0.066f, 0.008f, 0.026f, 0.029f);
    p.Dot(0.072f, 0.016f, 0.008f, true);
    p.Stroke(0.0f, -0.012f, -0.055f, 0.05f, 0.026f);
    p.Stroke(-0.055f, 0.05f, -0.095f, -0.065f, 0.012f);
    p.Stroke(0.035f, -0.02f, 0.05f, -0.07f, 0.01f);
    p.Stroke(0.012f, -0.025f, 0.018f, -0.07f, 0.01f);
    p.Stroke(0.076f, 0.03f, 0.1f, 0.095f, 0.008f);
    p.Stroke(0.066f, 0.034f, 0.05f, 0.1f, 0.008f);
}

void Ladybug(Painter& p) {  // from above: a round dome with a seam and spots
    p.Blob(0.0f, -0.014f, 0.062f, 0.066f);
    p.Blob(0.0f, 0.058f, 0.03f, 0.02f);
    p.Stroke(0.0f, 0.046f, 0.0f, -0.074f, 0.008f, true);
    for (const float s : {-1.0f, 1.0f}) {
        p.Dot(s * 0.03f, 0.014f, 0.014f, true);
        p.Dot(s * 0.034f, -0.036f, 0.013f, true);
        p.Stroke(s * 0.055f, 0.022f, s * 0.085f, 0.045f, 0.011f);
        p.Stroke(s * 0.06f, -0.012f, s * 0.092f, -0.014f, 0.011f);
        p.Stroke(s * 0.052f, -0.048f, s * 0.08f, -0.075f, 0.011f);
    }
}

void Butterfly(Painter& p) {  // from above: four wings about a thin body
    for (const float s : {-1.0f, 1.0f}) {
        p.Blob(s * 0.05f, 0.028f, 0.048f, 0.036f, s * 25.0f);
        p.Blob(s * 0.036f, -0.042f, 0.031f, 0.034f, -s * 20.0f);
        p.Dot(s * 0.058f, 0.034f, 0.012f, true);
        p.Stroke(0.0f, 0.06f, s * 0.03f, 0.098f, 0.007f);
        p.Dot(s * 0.032f, 0.1f, 0.009f);
    }
    p.Stroke(0.0f, -0.075f, 0.0f, 0.05f, 0.018f);
    p.Dot(0.0f, 0.058f, 0.014f);
}

void Bumblebee(Painter& p) {  // from above: a plump striped body with two wings
    p.Blob(0.0f, -0.022f, 0.044f, 0.058f);
    p.Stroke(-0.036f, -0.006f, 0.036f, -0.006f, 0.014f, true);
    p.Stroke(-0.032f, -0.042f, 0.032f, -0.042f, 0.012f, true);
    p.Blob(0.0f, 0.05f, 0.029f, 0.022f);
    p.Stroke(0.0f, -0.076f, 0.0f, -0.098f, 0.012f);
    for (const float s : {-1.0f, 1.0f}) {
        p.Blob(s * 0.066f, 0.036f, 0.038f, 0.022f, -s * 30.0f);
    }
}

void Caterpillar(Painter& p) {  // from the side, facing right: a wavy row of segments
    const float segments[4][3] = {{-0.088f, -0.032f, 0.022f},
                                  {-0.052f, -0.008f, 0.024f},
                                  {-0.014f, -0.032f, 0.025f},
                                  {0.024f, -0.01f, 0.025f}};
    for (const auto& s : segments) {
        p.Dot(s[0], s[1], s[2]);
        p.Stroke(s[0], s[1] - 0.02f, s[0], s[1] - 0.042f, 0.011f);
    }
    p.Dot(0.064f, 0.01f, 0.031f);
    p.Dot(0.074f, 0.018f, 0.008f, true);
    p.Stroke(0.058f, 0.036f, 0.05f, 0.075f, 0.008f);
    p.Stroke(0.072f, 0.036f, 0.09f, 0.07f, 0.008f);
}

void Beetle(Painter& p) {  // from the side, facing right: a high dome and a great horn
    p.Blob(-0.018f, -0.008f, 0.066f, 0.046f);
    p.Stroke(-0.075f, 0.004f, 0.035f, 0.012f, 0.006f, true);
    p.Blob(0.056f, -0.022f, 0.026f, 0.022f);
    p.Stroke(0.066f, -0.012f, 0.092f, 0.03f, 0.02f);
    p.Stroke(0.092f, 0.03f, 0.084f, 0.068f, 0.014f);
    p.Stroke(-0.045f, -0.045f, -0.065f, -0.078f, 0.011f);
    p.Stroke(-0.005f, -0.05f, -0.005f, -0.082f, 0.011f);
    p.Stroke(0.032f, -0.045f, 0.05f, -0.078f, 0.011f);
}

void Cockroach(Painter& p) {  // from above: a long flat body and very long feelers
    p.Blob(0.0f, -0.028f, 0.034f, 0.07f);
    p.Blob(0.0f, 0.046f, 0.031f, 0.019f);
    p.Blob(0.0f, 0.066f, 0.017f, 0.012f);
    p.Stroke(0.0f, 0.03f, 0.0f, -0.09f, 0.006f, true);
    for (const float s : {-1.0f, 1.0f}) {
        p.Stroke(s * 0.006f, 0.072f, s * 0.05f, 0.102f, 0.007f);
        p.Stroke(s * 0.05f, 0.102f, s * 0.095f, 0.092f, 0.006f);
        p.Stroke(s * 0.03f, 0.02f, s * 0.078f, 0.046f, 0.01f);
        p.Stroke(s * 0.034f, -0.012f, s * 0.088f, -0.022f, 0.01f);
        p.Stroke(s * 0.03f, -0.052f, s * 0.072f, -0.098f, 0.01f);
    }
}

// Speckles over the shell below the band, at even steps round it.
void Speckles(GameObject& mark, const Color& colour) {
    constexpr int COUNT = 7;
    for (int i = 0; i < COUNT; ++i) {
        const float azimuth = glm::radians(25.0f + 360.0f * static_cast<float>(i) / COUNT);
        const float height = (i % 2 == 0 ? -0.45f : -0.62f) * RADII.y;
        const float ring = RADII.x * std::sqrt(1.0f - (height / RADII.y) * (height / RADII.y));
        const OnShell at = AtSurface(EggShell::CENTRE + glm::vec3(ring * std::sin(azimuth), height,
                                                                  ring * std::cos(azimuth)));
        Piece(mark, "Speckle", MeshKind::SPHERE, colour, at.point, LayFlat(at.normal, SCREEN_UP),
              {0.042f, THICKNESS, 0.036f});
    }
}

Engine::Template MarkTemplate(const std::string& name, const Look& look) {
    return Engine::Template(name, [look](GameObject& mark) {
        // A band round the shell's waist, where its side is upright.
        Piece(mark, "Band", MeshKind::CYLINDER, look.colour, EggShell::CENTRE,
              glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
              {EggShell::SIZE.x + 0.008f, 0.055f, EggShell::SIZE.z + 0.008f});
        Speckles(mark, look.second);
        Painter painter(mark, Ink(look.colour), PALE);
        look.silhouette(painter);
    });
}

}  // namespace

std::vector<Engine::Template> EggMarkTemplatesPerType() {
    const Color dark{0.14f, 0.12f, 0.16f, 1};
    const Look looks[] = {
        {{0.80f, 0.46f, 0.18f, 1}, {0.52f, 0.26f, 0.10f, 1}, Snail},
        {dark, {0.85f, 0.16f, 0.12f, 1}, Spider},
        {{0.42f, 0.74f, 0.2f, 1}, {0.26f, 0.5f, 0.12f, 1}, Grasshopper},
        {{0.9f, 0.12f, 0.08f, 1}, {0.08f, 0.07f, 0.07f, 1}, Ladybug},
        {{0.52f, 0.38f, 0.96f, 1}, {0.98f, 0.6f, 0.28f, 1}, Butterfly},
        {{0.98f, 0.78f, 0.12f, 1}, {0.08f, 0.07f, 0.07f, 1}, Bumblebee},
        {{0.62f, 0.86f, 0.3f, 1}, {0.95f, 0.55f, 0.18f, 1}, Caterpillar},
        {{0.12f, 0.32f, 0.42f, 1}, {0.16f, 0.26f, 0.3f, 1}, Beetle},
        {{0.52f, 0.29f, 0.12f, 1}, {0.72f, 0.5f, 0.28f, 1}, Cockroach},
    };
    std::vector<Engine::Template> marks;
    for (int type = 0; type < Game::Levels::CHARACTER_TYPE_COUNT; ++type) {
        const std::string kind(Game::Levels::CharacterTypeName(static_cast<CharacterType>(type)));
        marks.push_back(MarkTemplate("Egg Mark " + kind, looks[type]));
    }
    return marks;
}

}  // namespace App::Templates
