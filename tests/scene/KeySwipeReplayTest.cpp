// A swipe made with the keys, or with the mouse through the camera, gives the replay the very
// record the input plane's own swipe does: the same moves, refusals, undo and outcome.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameScene.h"
#include "board/Direction.h"
#include "board/Slot.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "play/KeySwipeInput.h"
#include "play/ScreenDirections.h"
#include "tools/ReplayCommand.h"

namespace {

using Engine::KeyCode;
using Game::Slots::ScreenArrow;
using Tolvik::Data::Spatial::Direction;

constexpr float FRAME = 1.0f / 60.0f;
const std::filesystem::path DATA = std::filesystem::path(BURROW_TEST_DATA) / "replay";

// The frame runs before returning, so a caller can read the new selection straight after the tap.
void Tap(Engine::Scene& scene, KeyCode key) {
    scene.GetInput().QueueKey(key, true);
    scene.GetInput().QueueKey(key, false);
    scene.Frame(FRAME);
}

// Expects each child of the slots' parent to carry a Slot; the component is used unchecked.
int Creatures(const App::GameScene& parts) {
    int count = 0;
    for (Engine::GameObject* child : parts.slotsParent->Children()) {
        count += child->GetComponent<Game::Slots::Slot>()->HasCharacter() ? 1 : 0;
    }
    return count;
}

// Tab until the creature is selected, then the arrow that points its way on screen. A cell
// that Tab never reaches (no creature there, or the board takes no swipes) gets no keys, as
// the mouse's press there selects nothing.
void ByKeys(Engine::Scene& scene, const App::GameScene& parts, const App::ReplaySwipe& swipe) {
    const Game::Slots::KeySwipeInput& keys = *parts.keySwipeInput;
    const auto selected = [&] {
        const Game::Slots::Slot* slot = keys.GetSelectedSlot();
        return slot != nullptr && slot->x == swipe.x && slot->z == swipe.z;
    };
    // The bound allows one tap more than there are creatures, enough to go all the way round the
    // ring from any selection. With five creatures that is at most six taps, after which the cell
    // is known to be out of reach. The count is taken once, before the first tap.
    for (int i = 0, n = Creatures(parts); i <= n && !selected(); ++i) {
        Tap(scene, KeyCode::TAB);
    }
    if (!selected()) {
        return;
    }
    const glm::vec3 cell(static_cast<float>(swipe.x), 0.0f, static_cast<float>(swipe.z));
    const Direction& wanted = Direction::ForName(std::string(1, swipe.direction));
    // Which way an arrow points on the board depends on the camera and the cell, so the four keys
    // are tried against the wanted direction each time instead of using a fixed table. The
    // comparison is by address, since directions are shared objects.
    for (const auto& [key, arrow] : {std::pair{KeyCode::UP_ARROW, ScreenArrow::UP},
                                     std::pair{KeyCode::DOWN_ARROW, ScreenArrow::DOWN},
                                     std::pair{KeyCode::LEFT_ARROW, ScreenArrow::LEFT},
                                     std::pair{KeyCode::RIGHT_ARROW, ScreenArrow::RIGHT}}) {
        if (&Game::Slots::DirectionForArrow(*Engine::Camera::Main(), cell, arrow) == &wanted) {
            Tap(scene, key);
            return;
        }
    }
    // Reached only if none of the four arrows gives the direction, in which case the swipe would
    // otherwise be dropped without a trace and show up as a puzzling difference in the record.
    FAIL() << "no arrow points " << swipe.direction << " from " << swipe.Text();
}

// The mouse on the drawn cells: screen points that the camera turns back into rays.
void ByMouse(Engine::Scene& scene, const App::GameScene& /*parts*/, const App::ReplaySwipe& swipe) {
    // Both cell centres are projected to the screen and the pointer goes from one to the other.
    // The round trip through the camera is the point of this variant: an error in either
    // conversion would select another cell or swipe another way. No frame is run here; the events
    // wait in the queue for the replay's next one.
    const Engine::Camera& camera = *Engine::Camera::Main();
    const glm::vec3 cell(static_cast<float>(swipe.x), 0.0f, static_cast<float>(swipe.z));
    const glm::vec3 to = cell + Direction::ForName(std::string(1, swipe.direction)).ToVector3();
    const glm::vec3 a = camera.WorldToScreenPoint(cell);
    const glm::vec3 b = camera.WorldToScreenPoint(to);
    Engine::Input& input = scene.GetInput();
    input.QueuePointer({Engine::PointerPhase::DOWN, 0, {a.x, a.y}});
    input.QueuePointer({Engine::PointerPhase::DRAG, 0, {b.x, b.y}});
    input.QueuePointer({Engine::PointerPhase::UP, 0, {b.x, b.y}});
}

// Runs one replay with the given way of swiping and returns all it printed. A non-zero result is
// recorded as a failure, but the text is still returned, so the comparison in the test goes ahead.
std::string Replay(const std::vector<std::string>& args, const App::SwipeInput& input) {
    App::GlobalOptions options;
    options.dataDir = BURROW_SOURCE_ASSETS;
    std::ostringstream out;
    EXPECT_EQ(App::RunReplay(args, options, out, input), 0);
    return out.str();
}

// Gathers argument lists from two places: the recorded boards in the test data, and each level
// that ships with the game. The first argument names the case and doubles as the trace in the
// test. Directory order is unspecified, which does no harm because each case is compared only with
// itself.
std::vector<std::vector<std::string>> Cases() {
    std::vector<std::vector<std::string>> cases;
    for (const auto& entry : std::filesystem::directory_iterator(DATA)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        std::vector<std::string> args = {entry.path().string(), "--json"};
        auto moves = entry.path();
        // Moves lie beside the board under the same name, so a.json goes with a.moves. Only the
        // first line is read, and a board without such a file is replayed without the option.
        moves.replace_extension(".moves");
        if (std::filesystem::exists(moves)) {
            std::ifstream in(moves);
            std::string line;
            std::getline(in, line);
            args.insert(args.end(), {"--moves", line});
        }
        cases.push_back(args);
    }
    for (const auto& pack : std::filesystem::directory_iterator(
             std::filesystem::path(BURROW_SOURCE_ASSETS) / "Levels")) {
        // Loose files next to the pack folders are not levels, and iterating over one would throw.
        if (!pack.is_directory()) {
            continue;
        }
        for (const auto& level : std::filesystem::directory_iterator(pack.path())) {
            // A level is named by its folder and its own entry, so 2 inside the folder 1 becomes
            // 1-2.
            cases.push_back(
                {pack.path().filename().string() + "-" + level.path().filename().string(),
                 "--json"});
        }
    }
    return cases;
}

// The input plane's record is the reference, and the other two must match it character for
// character. Each run is a separate replay, so no selection or camera state is handed from one way
// of swiping to the next by the test.
TEST(KeySwipeReplay, KeysAndTheMouseThroughTheCameraGiveTheInputPlanesRecord) {
    const std::vector<std::vector<std::string>> cases = Cases();
    // Guards against passing with nothing compared, for instance when a data directory holds far
    // fewer entries than expected.
    ASSERT_GT(cases.size(), 40u);
    for (const auto& args : cases) {
        SCOPED_TRACE(args[0]);
        const std::string plane = Replay(args, &App::QueueSwipe);
        EXPECT_EQ(Replay(args, &ByKeys), plane);
        EXPECT_EQ(Replay(args, &ByMouse), plane);
    }
}

}  // namespace
