/*
 * Pins down the conventions of Transform: the order and sign of Euler angles, world and local
 * poses under turned and scaled parents, reparenting, and aiming. Rotations are mostly judged by
 * what they do to direction vectors, because different angles can describe the same rotation.
 * North is +z, east +x and up +y throughout.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/Scene.h"

namespace PlatformTests {
namespace {

using Engine::GameObject;
using Engine::Scene;
using Engine::Space;
using Engine::Transform;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

// Difference of two angles on the circle, so that 359.9999 and 0 agree.
float AngleGap(float a, float b) {
    // For 359.9999 and 0 the plain gap is 359.9999, and the shorter way round is 0.0001.
    float gap = std::fmod(std::abs(a - b), 360.0f);
    return std::min(gap, 360.0f - gap);
}

const glm::vec3 NORTH(0, 0, 1);
const glm::vec3 EAST(1, 0, 0);
const glm::vec3 UP(0, 1, 0);

TEST(Transform, EulerAnglesFollowTheEngineConvention) {
    struct Case {
        // Degrees: x is pitch, y heading and z roll.
        glm::vec3 euler;
        glm::vec3 input;
        glm::vec3 expected;
    };
    const Case cases[] = {
        {{0, 90, 0}, NORTH, EAST},  // heading +90 turns north to east
        {{0, 180, 0}, NORTH, -NORTH},
        {{0, -90, 0}, NORTH, -EAST},
        {{90, 0, 0}, NORTH, -UP},  // pitch +90 tips forward down
        {{0, 0, 90}, EAST, UP},    // roll +90 lifts east up
        {{180, 0, 0}, UP, -UP},    // a goal tile turned over
        // z first, then x, then y: east rolls up, pitches to north, turns east.
        {{90, 90, 90}, EAST, EAST},
        // north pitches down, then the heading does not move a vertical vector.
        {{90, 90, 0}, NORTH, -UP},
        // x then y: forward tipped 45 down and then turned east.
        {{45, 90, 0}, NORTH, glm::vec3(std::sqrt(0.5f), -std::sqrt(0.5f), 0)},
    };
    for (const Case& c : cases) {
        const glm::quat rotation = Transform::EulerToQuaternion(c.euler);
        ExpectNear(rotation * c.input, c.expected);
    }
}

TEST(Transform, EulerAnglesReadBackInZeroTo360) {
    const glm::vec3 angles[] = {{0, 0, 0},      {0, 90, 0},     {0, -90, 0},    {10, 20, 30},
                                {-30, 200, 45}, {80, 270, 359}, {300, 45, 180}, {0, 720, 0}};
    for (const glm::vec3& input : angles) {
        const glm::vec3 read = Transform::QuaternionToEuler(Transform::EulerToQuaternion(input));
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(read[axis], 0.0f);
            // The range is half open, so a full turn has to read as 0 and not as 360.
            EXPECT_LT(read[axis], 360.0f);
        }
        // The same rotation, whichever angles describe it.
        const glm::quat back = Transform::EulerToQuaternion(read);
        // Two directions that are not parallel fix a rotation completely; north alone would miss a
        // difference in roll about it.
        ExpectNear(back * NORTH, Transform::EulerToQuaternion(input) * NORTH);
        ExpectNear(back * UP, Transform::EulerToQuaternion(input) * UP);
    }
    const glm::vec3 heading =
        Transform::QuaternionToEuler(Transform::EulerToQuaternion({0, -90, 0}));
    EXPECT_NEAR(AngleGap(heading.y, 270.0f), 0.0f, 1e-3f);
    // With the pitch strictly between -90 and 90 the angles are unique up to full turns, so here
    // each axis can be compared by itself: -30 reads back as 330.
    const glm::vec3 simple =
        Transform::QuaternionToEuler(Transform::EulerToQuaternion({-30, 200, 45}));
    EXPECT_NEAR(AngleGap(simple.x, 330.0f), 0.0f, 1e-3f);
    EXPECT_NEAR(AngleGap(simple.y, 200.0f), 0.0f, 1e-3f);
    EXPECT_NEAR(AngleGap(simple.z, 45.0f), 0.0f, 1e-3f);
}

TEST(Transform, WorldPoseComposesParentRotationAndScale) {
    Scene scene;
    GameObject* parent = scene.CreateObject("parent");
    GameObject* child = parent->CreateChild("child");
    parent->transform().SetPosition({1, 0, 1});
    parent->transform().SetLocalEulerAngles({0, 90, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    child->transform().SetLocalPosition({0, 0, 1});  // one step north of the parent, locally

    // The local (0, 0, 1) is doubled to (0, 0, 2), turned to (2, 0, 0) and moved by the parent's
    // (1, 0, 1).
    ExpectNear(child->transform().Position(), {3, 0, 1});  // turned east, doubled
    ExpectNear(child->transform().Forward(), EAST);
    ExpectNear(child->transform().LossyScale(), {2, 2, 2});
    ExpectNear(child->transform().EulerAngles(), {0, 90, 0});

    child->transform().SetPosition({1, 0, -3});  // world write goes back through the parent
    // The offset from the parent is (0, 0, -4). Undoing the turn gives (4, 0, 0), and undoing the
    // scale halves it.
    ExpectNear(child->transform().LocalPosition(), {2, 0, 0});
    child->transform().SetRotation(Transform::EulerToQuaternion({0, 180, 0}));
    // World heading 180 less the parent's 90.
    ExpectNear(child->transform().LocalEulerAngles(), {0, 90, 0});
    ExpectNear(
        child->transform().InverseTransformPoint(child->transform().TransformPoint({1, 2, 3})),
        {1, 2, 3});
}

TEST(Transform, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    Scene scene;
    GameObject* tile = scene.CreateObject("tile");
    tile->transform().SetPosition({4, 0, 2});
    tile->transform().SetLocalEulerAngles({0, 0, 90});
    GameObject* creature = scene.CreateObject("creature");
    creature->transform().SetPosition({4, 0.5f, 2});

    // The tile is rolled by 90, so keeping the world pose turns the offset of 0.5 up into a local
    // (0.5, 0, 0).
    creature->SetParent(tile, true);
    ExpectNear(creature->transform().Position(), {4, 0.5f, 2});
    // The axis must be the world's: the tile's own x points up here, and a turn about it would
    // leave the creature in place.
    tile->transform().Rotate({1, 0, 0}, 180.0f, Space::WORLD);  // the tile tips and carries it
    ExpectNear(creature->transform().Position(), {4, -0.5f, 2});

    GameObject* other = scene.CreateObject("other");
    other->transform().SetPosition({10, 0, 0});
    const glm::vec3 local = creature->transform().LocalPosition();
    creature->SetParent(other, false);
    ExpectNear(creature->transform().LocalPosition(), local);
    // The creature is already a child of other, so this would close a loop in the tree.
    EXPECT_THROW(other->SetParent(creature), std::invalid_argument);
}

TEST(Transform, LookAtAndRotateAround) {
    Scene scene;
    Transform& t = scene.CreateObject("camera")->transform();
    t.SetPosition({0, 10, -10});
    t.LookAt({0, 0, 0});
    ExpectNear(t.Forward(), glm::normalize(glm::vec3(0, -1, 1)));
    ExpectNear(t.Right(), EAST);
    // The orbit turns the orientation along with the position: south of the origin becomes west,
    // and the camera still faces the centre.
    t.RotateAround({0, 0, 0}, UP, 90.0f);
    ExpectNear(t.Position(), {-10, 10, 0});
    ExpectNear(t.Forward(), glm::normalize(glm::vec3(1, -1, 0)));
}

}  // namespace
}  // namespace PlatformTests
