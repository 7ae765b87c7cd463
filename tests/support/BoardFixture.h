/*
 * Turns a text picture into a populated level in its own scene, so that tests can plan and play
 * moves without the game's assets. The picture becomes a blueprint, and the populator builds
 * slots, walls, creatures and eggs from it with the templates defined here. During that build the
 * populator hands the slot grid back to the fixture, and the cell lookups read that grid. A
 * typical test plans a move with Swipe, plays it with Play and then inspects the cells.
 */
#pragma once

// A board built from a small picture (see board/BoardPicture.h), through the real
// LevelPopulator, with test creature templates that walk. Header-only, so test programs that
// do not include it need none of the board and moves layers.
//
//   BoardFixture board(R"(
//       . . . G
//       s . .|.
//   )");

#include <algorithm>
#include <cctype>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardPicture.h"
#include "board/Character.h"
#include "board/CharacterType.h"
#include "board/Direction.h"
#include "board/Egg.h"
#include "board/LegConfiguration.h"
#include "board/LevelBlueprint.h"
#include "board/LevelPopulation.h"
#include "board/LevelPopulator.h"
#include "board/SharedAssets.h"
#include "board/Slot.h"
#include "board/Theme.h"
#include "board/Wall.h"
#include "moves/GroundMovement.h"
#include "moves/Move.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"
#include "platform/Scene.h"

namespace TestSupport {

inline Game::Levels::CharacterType CreatureForLetter(char letter) {
    return Game::Levels::BoardPicture::CreatureForLetter(letter);
}

// The blueprint of a picture.
inline Game::Levels::LevelBlueprint BlueprintFromPicture(std::string_view picture) {
    return Game::Levels::BoardPicture::Parse(picture);
}

// The travel distance each kind walks in these tests (the game's roster values).
inline int TestTravelDistance(Game::Levels::CharacterType type) {
    // Indexed by the enum value, so the entries must keep the order of CharacterType, and a new
    // type needs its own entry here.
    constexpr int distances[] = {1, 100, 1, 2, 2, 3, 1, 1, 2};
    return distances[static_cast<int>(type)];
}

// The game's leg configuration with test templates: creatures walk (GroundMovement with
// walkDuration 0.25 and stopDuration 0.2) and carry an animator.
inline std::shared_ptr<Game::Assets::SharedAssets> TestSharedAssets(
    Game::Assets::LegConfiguration lc = Game::Assets::LegConfiguration::Default()) {
    using Engine::GameObject;
    auto assets = std::make_shared<Game::Assets::SharedAssets>();
    assets->lc = std::move(lc);
    // The templates are stored inside the assets they refer to. Capturing a shared pointer would
    // form a cycle and the assets would never be freed, so the lambdas hold a weak one.
    std::weak_ptr<const Game::Assets::SharedAssets> weak = assets;
    // Appends in enum order, so a template's index equals the value of its type.
    for (int value = 0; value < Game::Levels::CHARACTER_TYPE_COUNT; ++value) {
        const auto type = static_cast<Game::Levels::CharacterType>(value);
        assets->characterTemplatesPerType.emplace_back(
            std::string(Game::Levels::CharacterTypeName(type)), [type, weak](GameObject& root) {
                root.AddComponent<Game::Characters::Character>()->type = type;
                auto* movement = root.AddComponent<Game::Characters::GroundMovement>();
                // Locked only when a creature is built; the assets must still be alive then, or
                // the movement gets a null pointer.
                movement->a = weak.lock();
                movement->travelDistance = TestTravelDistance(type);
                movement->walkDuration = 0.25f;
                movement->stopDuration = 0.2f;
                root.CreateChild("Model")->AddComponent<Engine::Animator>()->AddState("idle");
            });
    }
    assets->eggTemplate = Engine::Template(
        "Egg", [](GameObject& root) { root.AddComponent<Game::Characters::Egg>(); });
    return assets;
}

inline Game::Assets::Theme TestTheme() {
    using Engine::GameObject;
    Game::Assets::Theme theme;
    // The slot component sits on the root, while the visible box is a child of its own.
    theme.slotTemplate = Engine::Template("Cell", [](GameObject& root) {
        root.AddComponent<Game::Slots::Slot>();
        GameObject* tile = root.CreateChild("Tile");
        tile->AddComponent<Engine::MeshRenderer>(Engine::MeshKind::BOX);
    });
    theme.wallTemplate = Engine::Template("Wall", [](GameObject& root) {
        GameObject* body = root.CreateChild("Body");
        body->transform().SetLocalPosition({0.0f, 0.25f, 0.0f});
        // The wall component needs to be told which child is its body, so the child is created
        // first.
        root.AddComponent<Game::Slots::Wall>()->mainWallObject = body;
    });
    return theme;
}

// A scene with one level built from a picture. Every creature faces `facing` after the build
// (the populator gives random facings).
class BoardFixture {
  public:
    using Direction = Tolvik::Data::Spatial::Direction;

    // Builds the whole level at once. The parents, assets and hand-over callback must be set on
    // the populator before it populates, because the build uses them.
    explicit BoardFixture(std::string_view picture, const Direction& facing = Direction::EAST(),
                          std::shared_ptr<Game::Assets::SharedAssets> sharedAssets = nullptr)
        : assets(sharedAssets ? std::move(sharedAssets) : TestSharedAssets()) {
        Engine::GameObject* root = scene.CreateObject("Level Controller");
        populator = root->AddComponent<Game::Levels::LevelPopulator>();
        Engine::GameObject* levelObject = scene.CreateObject("Level");
        populator->level = levelObject;
        populator->slotsParent = levelObject->CreateChild("Slots");
        populator->wallsParent = levelObject->CreateChild("Walls");
        populator->charactersParent = levelObject->CreateChild("Characters");
        populator->eggsParent = levelObject->CreateChild("Eggs");
        populator->a = assets;
        // The only place where slots is filled; without it the facing loop below would find no
        // cells and At would throw for each position. The callback keeps the address of this
        // fixture, so the fixture must not move while the populator can call it.
        populator->slotSelectorHandOver = [this](const Game::Slots::SlotGrid& grid) {
            slots = grid;
        };
        blueprint = BlueprintFromPicture(picture);
        population = populator->PopulateFromBlueprint(blueprint, TestTheme(),
                                                      Engine::DestroyStrategy::IMMEDIATE);
        for (const auto& column : slots) {
            for (Game::Slots::Slot* slot : column) {
                // Runs after the build so that the chosen facing replaces the random one and tests
                // start from a known direction.
                if (slot->HasCharacter()) {
                    Face(*slot->GetCharacter(), facing);
                }
            }
        }
    }

    Game::Slots::Slot& At(int x, int z) const {
        // Coordinates count from 0. On an empty grid the x check is already true, so slots[0] is
        // not read. The height of the first column stands for all columns.
        if (x < 0 || z < 0 || x >= static_cast<int>(slots.size()) ||
            z >= static_cast<int>(slots[0].size())) {
            throw std::out_of_range("No cell at " + std::to_string(x) + "," + std::to_string(z));
        }
        return *slots[x][z];
    }
    // Throws for an empty cell instead of returning null. A position off the board throws from At;
    // out_of_range derives from logic_error, so one handler can catch both.
    Game::Characters::Character& CharacterAt(int x, int z) const {
        Game::Characters::Character* character = At(x, z).GetCharacter();
        if (character == nullptr) {
            throw std::logic_error("No creature at " + std::to_string(x) + "," + std::to_string(z));
        }
        return *character;
    }
    // Relies on the creature's template having added a GroundMovement, as those of
    // TestSharedAssets do.
    Game::Characters::GroundMovement& WalkerAt(int x, int z) const {
        return *CharacterAt(x, z).GetComponent<Game::Characters::GroundMovement>();
    }

    // Sets the logical direction and the visible rotation together, so that the two agree.
    static void Face(Game::Characters::Character& character, const Direction& direction) {
        character.SetDirection(direction);
        character.transform().SetRotation(direction.ToRotation());
    }
    void Face(int x, int z, const Direction& direction) { Face(CharacterAt(x, z), direction); }

    // The move the creature's movement component plans for a swipe.
    std::unique_ptr<Game::Moves::Core::Move> Swipe(int x, int z, const Direction& direction) {
        // Looks up the general movement type, so creatures from other templates can be swiped too.
        // The move is only planned here; Play carries it out.
        auto* movement = CharacterAt(x, z).GetComponent<Game::Characters::CharacterMovement>();
        return movement->CreateMove(At(x, z), direction);
    }

    // Plays a move to its end in frames of dt (each also a scene frame) and settles it.
    // Returns the number of frames.
    int Play(Game::Moves::Core::Move& move, float dt = 1.0f / 60.0f, int maxFrames = 100000) {
        // The frame that finishes the move is counted too: a move whose third Apply returns true
        // gives 3. The frame limit ends the loop for a move that never finishes.
        int frames = 0;
        bool finished = false;
        while (!finished && frames < maxFrames) {
            finished = move.Apply(dt);
            for (const auto& sequence : move.GetSequences()) {
                // Cleared in each frame, so that legs started in one frame are not still listed in
                // the next.
                sequence->ClearStartedLegs();
            }
            scene.Frame(dt);
            ++frames;
        }
        // Also reached when the frame limit cut the move short, so the board state is settled in
        // either case.
        move.EnsureLevelStateUpdated();
        return frames;
    }

    // Declared first and so destroyed last: populator and slots are plain pointers to objects
    // living in this scene.
    Engine::Scene scene;
    std::shared_ptr<Game::Assets::SharedAssets> assets;
    Game::Levels::LevelPopulator* populator = nullptr;
    Game::Levels::LevelBlueprint blueprint;
    Game::Levels::LevelPopulation population;
    // Indexed by x, then z.
    Game::Slots::SlotGrid slots;
};

}  // namespace TestSupport
