/*
 * Checks the camera's projection and ray maths, the choice of main camera, and the delivery of
 * pointer and key events, using real objects in a scene. Board supplies a fixed screen size, one
 * camera and a collider plane carrying a Surface, which records the events it receives. Camera
 * tests mainly call the projection and ray methods directly. Input tests queue events first and
 * then run Scene::Frame, because delivery happens inside the frame; only afterwards do they read
 * the recorded events or the key state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/Scene.h"
#include "platform/Screen.h"

namespace PlatformTests {
namespace {

using Engine::GameObject;
using Engine::PointerEventData;
using Engine::PointerPhase;
using Engine::Scene;

// The tolerance is absolute and applies to each axis separately, so the default allows an error of
// 0.001 world units on x, y and z.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The board's input surface, as the swipe input uses it: records each event with
// whether the ray was on it and where.
class Surface : public Engine::Component,
                public Engine::IPointerDownHandler,
                public Engine::IDragHandler,
                public Engine::IPointerUpHandler {
  public:
    struct Event {
        PointerPhase phase;
        bool onSurface;
        glm::vec3 point;
    };
    void OnPointerDown(const PointerEventData& data) override { Record(data); }
    void OnDrag(const PointerEventData& data) override { Record(data); }
    void OnPointerUp(const PointerEventData& data) override { Record(data); }
    // All three handlers end here, so the order of events is the order of delivery, whatever the
    // phase.
    void Record(const PointerEventData& data) {
        // An event can arrive while the ray is elsewhere, because a pressed surface keeps
        // receiving its pointer. HitObject is therefore asked for each event instead of taking
        // delivery as proof of a hit.
        events.push_back({data.phase, data.HitObject(gameObject()), data.hit.point});
        if (sink != nullptr) {
            sink->push_back(data.phase);
        }
    }
    // Goes away with the component, so a test that destroys the surface has to read sink instead.
    std::vector<Event> events;
    std::vector<PointerPhase>* sink = nullptr;  // outlives the component
};

// A camera high above the board looking down a little north, as the game's rig does.
struct Board {
    // Holds the objects that the pointers below refer to; they are usable only while this scene
    // lives and the objects have not been destroyed.
    Scene scene;
    Engine::Camera* camera = nullptr;
    GameObject* plane = nullptr;
    Surface* surface = nullptr;

    Board() {
        // The tests' pixel positions rely on this size: {360, 640} is the exact centre of 720 by
        // 1280.
        Engine::Screen::SetResolution(720, 1280);
        Engine::Application::Reset();
        GameObject* rig = scene.CreateObject("Main Camera");
        rig->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
        camera = rig->AddComponent<Engine::Camera>();
        rig->transform().SetPosition({2, 10, -4});
        // Aims the view axis at {2, 0, 3} on the plane, which is why a press at the screen centre
        // is expected to land there.
        rig->transform().LookAt({2, 0, 3});
        plane = scene.CreateObject("InputPlane");
        plane->AddComponent<Engine::PlaneCollider>();
        surface = plane->AddComponent<Surface>();
    }
};

TEST(Camera, ScreenCentreRayRunsAlongTheViewAxis) {
    Board board;
    // The camera sits at {2, 10, -4}, so the central ray runs along (0, -10, 7) and meets height 0
    // at z = -4 + 7 = 3.
    const Engine::Ray ray = board.camera->ScreenPointToRay({360, 640});
    ExpectNear(ray.direction, board.camera->transform().Forward());
    Engine::RaycastHit hit;
    ASSERT_TRUE(board.scene.Raycast(ray, hit));
    ExpectNear(hit.point, {2, 0, 3});
    EXPECT_EQ(hit.gameObject, board.plane);

    // A point to the right of the centre lies east; a point above it, north.
    ASSERT_TRUE(board.scene.Raycast(board.camera->ScreenPointToRay({600, 640}), hit));
    EXPECT_GT(hit.point.x, 2.5f);
    // Screen y grows upwards: 1000 is above the centre at 640 and must land further north, at a
    // larger z.
    ASSERT_TRUE(board.scene.Raycast(board.camera->ScreenPointToRay({360, 1000}), hit));
    EXPECT_GT(hit.point.z, 3.5f);

    // The third component carries the depth, without which a pixel would stand for a whole ray and
    // the way back to {3, 0, 4} would be ambiguous.
    const glm::vec3 screen = board.camera->WorldToScreenPoint({3, 0, 4});
    ExpectNear(board.camera->ScreenToWorldPoint(screen), {3, 0, 4});
    EXPECT_EQ(Engine::Camera::Main(), board.camera);
}

// The main camera is the first active, enabled camera tagged MainCamera in scene order (depth
// first, creation order), else the first active, enabled camera, whatever order the cameras
// were added in.
TEST(Camera, TheMainCameraIsTheFirstTaggedOneInSceneOrderElseTheFirstOne) {
    struct Case {
        const char* name;
        // A path such as "A/2" means the child "2" of "A"; the star is only a marker and is not
        // part of the object's name.
        std::vector<std::string> cameras;  // on these objects, in this order; "*": tagged
        std::vector<std::string> disabled;
        std::vector<std::string> inactive;
        std::vector<std::string> removed;
        const char* main;  // nullptr: none
    };
    // The scene order is A, A/1, A/2, B, C. With cameras on C*, A/2* and A, the untagged A comes
    // first but loses to the tagged ones, and A/2 wins over C by order.
    const std::vector<Case> cases = {
        {"none", {}, {}, {}, {}, nullptr},
        {"the only one", {"B"}, {}, {}, {}, "B"},
        {"a tagged one before the first", {"A", "B*"}, {}, {}, {}, "B"},
        {"scene order, not the order added", {"B", "A/2"}, {}, {}, {}, "A/2"},
        {"a parent before its child", {"A/1", "A"}, {}, {}, {}, "A"},
        {"siblings in their order", {"A/2", "A/1"}, {}, {}, {}, "A/1"},
        {"tagged ones in scene order", {"C*", "A/2*", "A"}, {}, {}, {}, "A/2"},
        {"a disabled tagged one", {"A", "B*"}, {"B"}, {}, {}, "A"},
        {"below an inactive object", {"A/1*", "C"}, {}, {"A"}, {}, "C"},
        {"a removed one", {"A*", "B"}, {}, {}, {"A"}, "B"},
        {"all unusable", {"A*", "B"}, {"A"}, {"B"}, {}, nullptr},
    };
    for (const Case& c : cases) {
        Scene scene;
        GameObject* a = scene.CreateObject("A");
        a->CreateChild("1");
        a->CreateChild("2");
        scene.CreateObject("B");
        scene.CreateObject("C");
        // Taken by value because the star is cut off before the path is looked up.
        for (std::string path : c.cameras) {
            const bool tagged = path.back() == '*';
            if (tagged) {
                path.pop_back();
            }
            GameObject* holder = scene.Find(path);
            if (tagged) {
                holder->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
            }
            holder->AddComponent<Engine::Camera>();
        }
        for (const std::string& path : c.disabled) {
            scene.Find(path)->GetComponent<Engine::Camera>()->enabled = false;
        }
        for (const std::string& path : c.inactive) {
            // Switches off the object, not its camera, so a camera on A/1 must also drop out when
            // only A is named here.
            scene.Find(path)->SetActive(false);
        }
        for (const std::string& path : c.removed) {
            // No frame runs in this test, so a removal that waits for the end of a frame would
            // leave the camera in place when MainCamera is called.
            Engine::Destroy(scene.Find(path)->GetComponent<Engine::Camera>(),
                            Engine::DestroyStrategy::IMMEDIATE);
        }
        const Engine::Camera* main = scene.MainCamera();
        // Compares the holding objects, with nullptr on both sides when no camera is expected; the
        // check avoids looking up a null path.
        EXPECT_EQ(main != nullptr ? main->gameObject() : nullptr,
                  c.main != nullptr ? scene.Find(c.main) : nullptr)
            << c.name;
    }
}

TEST(Camera, BelowTheNarrowestAspectTheViewKeepsItsWidthAndRaysFollowThePicture) {
    Board board;
    // Equals the current aspect, 0.5625, so at this size the lens must not widen yet.
    board.camera->narrowestAspect = 720.0f / 1280.0f;
    const glm::vec3 point(4, 0, 3);
    const float x = board.camera->WorldToScreenPoint(point).x / 720.0f;  // share of the width
    EXPECT_FLOAT_EQ(board.camera->EffectiveFieldOfView(), board.camera->fieldOfView);

    // The aspect falls to 200 / 1280 = 0.15625. To keep the same width in view, the tangent of
    // half the vertical angle has to grow by 0.5625 / 0.15625 = 3.6 times.
    Engine::Screen::SetResolution(200, 1280);
    EXPECT_GT(board.camera->EffectiveFieldOfView(), board.camera->fieldOfView);
    const glm::vec3 screen = board.camera->WorldToScreenPoint(point);
    EXPECT_NEAR(screen.x / 200.0f, x, 1e-4f) << "the same share of the width as before";
    // The picture, the rays and the screen points agree on the widened lens.
    const glm::vec4 clip =
        board.camera->ProjectionMatrix() * board.camera->ViewMatrix() * glm::vec4(point, 1.0f);
    // Dividing by w gives -1 to 1 across the view; adding 1 and halving gives a share of the
    // screen. On this width -1 becomes pixel 0, 0 becomes 100 and 1 becomes 200.
    EXPECT_NEAR((clip.x / clip.w + 1.0f) * 0.5f * 200.0f, screen.x, 1e-2f);
    EXPECT_NEAR((clip.y / clip.w + 1.0f) * 0.5f * 1280.0f, screen.y, 1e-2f);
    Engine::RaycastHit hit;
    // Sends the projected pixel back through the ray code, which would miss the point if it still
    // used the unwidened field of view.
    ASSERT_TRUE(board.scene.Raycast(board.camera->ScreenPointToRay(screen), hit));
    ExpectNear(hit.point, point);
}

TEST(Camera, BoxCollidersBlockThePlaneAndTakeThePress) {
    Board board;
    GameObject* box = board.scene.CreateObject("Box");
    box->transform().SetPosition({2, 0.5f, 3});
    box->AddComponent<Engine::BoxCollider>();
    Surface* onBox = box->AddComponent<Surface>();
    board.scene.GetInput().QueuePointer({PointerPhase::DOWN, 0, {360, 640}});
    board.scene.Frame(0.0f);
    ASSERT_EQ(onBox->events.size(), 1u);
    // The slanted ray meets the box's south face first.
    EXPECT_NEAR(onBox->events[0].point.z, 2.5f, 1e-3f);
    EXPECT_GT(onBox->events[0].point.y, 0.0f);
    // The same ray would reach the plane behind the box, but only the nearest collider's object
    // receives the press.
    EXPECT_TRUE(board.surface->events.empty());
}

TEST(Input, PressDragAndReleaseReachThePressedSurface) {
    Board board;
    Engine::Input& input = board.scene.GetInput();
    input.QueuePointer({PointerPhase::DOWN, 0, {360, 640}});
    input.QueuePointer({PointerPhase::DRAG, 0, {400, 640}});
    board.scene.Frame(0.0f);
    // The release happens where the ray hits nothing: still delivered, flagged off.
    board.plane->GetComponent<Engine::PlaneCollider>()->enabled = false;
    input.QueuePointer({PointerPhase::UP, 0, {420, 640}});
    board.scene.Frame(0.0f);

    const auto& events = board.surface->events;
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].phase, PointerPhase::DOWN);
    EXPECT_TRUE(events[0].onSurface);
    ExpectNear(events[0].point, {2, 0, 3});
    EXPECT_EQ(events[1].phase, PointerPhase::DRAG);
    EXPECT_GT(events[1].point.x, 2.0f);
    EXPECT_EQ(events[2].phase, PointerPhase::UP);
    EXPECT_FALSE(events[2].onSurface);
    // The pointer's state is cleared even though the release missed the surface.
    EXPECT_FALSE(input.IsPointerDown(0));
}

TEST(Input, ToolsInjectHitsWithoutACamera) {
    Scene scene;
    GameObject* plane = scene.CreateObject("InputPlane");
    auto* surface = plane->AddComponent<Surface>();
    Engine::Input& input = scene.GetInput();
    // The hit object and point are given directly, so neither a camera nor a collider is needed
    // here.
    input.QueuePointerHit(PointerPhase::DOWN, plane, {2, 0, 3});
    input.QueuePointerHit(PointerPhase::DRAG, plane, {2, 0, 3.6f});
    // Names no object, yet it still goes to the surface that took the press, with onSurface false.
    input.QueuePointerHit(PointerPhase::UP, nullptr, {});
    scene.Frame(0.0f);
    ASSERT_EQ(surface->events.size(), 3u);
    ExpectNear(surface->events[1].point, {2, 0, 3.6f});
    EXPECT_TRUE(surface->events[1].onSurface);
    EXPECT_FALSE(surface->events[2].onSurface);

    // A drag with no press before it, and events for a removed object, go nowhere.
    std::vector<PointerPhase> late;
    surface->sink = &late;
    // Pointer 7 was never pressed, so its drag has no surface to go to, even though it names the
    // plane as hit.
    input.QueuePointerHit(PointerPhase::DRAG, plane, {0, 0, 0}, 7);
    input.QueuePointerHit(PointerPhase::DOWN, plane, {0, 0, 0}, 1);
    // Only marks the plane; the frame delivers the queued press first and removes the plane at its
    // end, which is why exactly one DOWN is recorded.
    scene.Destroy(plane, Engine::DestroyStrategy::SAFE);
    scene.Frame(0.0f);
    EXPECT_EQ(late, (std::vector<PointerPhase>{PointerPhase::DOWN}));  // before the sweep
    // Pointer 1 was pressed on the plane, which is gone by now, so the release must be dropped
    // rather than sent to the removed surface.
    input.QueuePointerHit(PointerPhase::UP, nullptr, {}, 1);
    scene.Frame(0.0f);
    EXPECT_EQ(late.size(), 1u);
}

TEST(Input, TheUiRouterGetsFirstClaimOnAPress) {
    Board board;
    Engine::Input& input = board.scene.GetInput();
    std::vector<PointerPhase> routed;
    // Sees each event before the board does; returning true for a press claims that pointer for
    // the UI.
    input.SetUiRouter([&](const Engine::PointerEvent& event) {
        routed.push_back(event.phase);
        return event.screenPosition.y > 1200;  // a button bar along the top
    });
    input.QueuePointer({PointerPhase::DOWN, 0, {360, 1250}});
    // The router returns false for this drag, but its press at 1250 was claimed, so the board gets
    // neither the drag nor the release.
    input.QueuePointer({PointerPhase::DRAG, 0, {360, 640}});
    input.QueuePointer({PointerPhase::UP, 0, {360, 640}});
    input.QueuePointer({PointerPhase::DOWN, 0, {360, 640}});
    board.scene.Frame(0.0f);
    EXPECT_EQ(routed, (std::vector<PointerPhase>{PointerPhase::DOWN, PointerPhase::DRAG,
                                                 PointerPhase::UP, PointerPhase::DOWN}));
    ASSERT_EQ(board.surface->events.size(), 1u);  // only the second press reached the board
}

TEST(Input, KeysArePolledForTheFrameTheyArrived) {
    Scene scene;
    Engine::Input& input = scene.GetInput();
    input.QueueKey(Engine::KeyCode::ESCAPE, true);
    scene.Frame(0.0f);
    EXPECT_TRUE(input.GetKeyDown(Engine::KeyCode::ESCAPE));
    EXPECT_TRUE(input.GetKey(Engine::KeyCode::ESCAPE));
    EXPECT_FALSE(input.GetKeyDown(Engine::KeyCode::Z));
    // The key is already held, so GetKeyDown stays false; it reports the change from up to down,
    // while GetKey reports the held state.
    input.QueueKey(Engine::KeyCode::ESCAPE, true);  // key repeat is not a new press
    scene.Frame(0.0f);
    EXPECT_FALSE(input.GetKeyDown(Engine::KeyCode::ESCAPE));
    input.QueueKey(Engine::KeyCode::ESCAPE, false);
    scene.Frame(0.0f);
    EXPECT_TRUE(input.GetKeyUp(Engine::KeyCode::ESCAPE));
    EXPECT_FALSE(input.GetKey(Engine::KeyCode::ESCAPE));
}

}  // namespace
}  // namespace PlatformTests
