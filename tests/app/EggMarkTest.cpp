// Eggs show what they hold: built from the one egg template by the board builder, an egg
// carries the mark of its kind, so that eggs of different kinds differ in look, in colour and
// in grayscale, and eggs of one kind look alike whatever their own random turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/SharedAssetsLoader.h"
#include "board/CharacterType.h"
#include "board/Egg.h"
#include "platform/Camera.h"
#include "platform/DirectoryResourceFolder.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"
#include "presentation/EggMark.h"
#include "support/BoardFixture.h"
#include "support/TestServices.h"

namespace {

using Engine::GameObject;
using Game::Characters::Egg;
using Game::Characters::EggMark;
using Game::Levels::CharacterType;

float Luminance(const Engine::Color& c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

// What an egg looks like from outside: every part of its mark with its shape, its place
// relative to the egg and its colour (or only the colour's grey), rounded.
std::multiset<std::string> LookOf(const Egg& egg, bool grayscale) {
    std::multiset<std::string> look;
    const auto* mark = egg.GetComponent<EggMark>();
    if (mark == nullptr || mark->GetMark() == nullptr) {
        return look;
    }
    const glm::vec3 origin = egg.transform().Position();
    for (const auto* part : mark->GetMark()->GetComponentsInChildren<Engine::MeshRenderer>(true)) {
        const Engine::Transform& t = part->transform();
        const glm::vec3 at = t.Position() - origin;
        const glm::vec3 x = t.TransformVector({1, 0, 0});
        const glm::vec3 z = t.TransformVector({0, 0, 1});
        const Engine::Color& c = part->material.color;
        char line[256];
        if (grayscale) {
            std::snprintf(line, sizeof line, "%d %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.2f",
                          static_cast<int>(part->mesh), at.x, at.y, at.z, x.x, x.y, x.z, z.x, z.y,
                          z.z, Luminance(c));
        } else {
            std::snprintf(line, sizeof line,
                          "%d %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.2f %.2f %.2f",
                          static_cast<int>(part->mesh), at.x, at.y, at.z, x.x, x.y, x.z, z.x, z.y,
                          z.z, c.r, c.g, c.b);
        }
        look.insert(line);
    }
    return look;
}

class EggMarkTest : public ::testing::Test {
  protected:
    EggMarkTest() {
        // The game's camera rig: 60 degrees down, heading north-east.
        GameObject* rig = board.scene.CreateObject("Camera Pivot");
        rig->transform().SetLocalEulerAngles({60.0f, 45.0f, 0.0f});
        GameObject* camera = rig->CreateChild("Main Camera");
        camera->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
        camera->AddComponent<Engine::Camera>();
        board.scene.Frame(1.0f / 60.0f);  // the eggs are marked before their first frame
    }

    static std::shared_ptr<Game::Assets::SharedAssets> Copy(
        const std::shared_ptr<const Game::Assets::SharedAssets>& shipped) {
        return std::make_shared<Game::Assets::SharedAssets>(*shipped);
    }
    const Egg& EggAt(int x, int z) const { return *board.At(x, z).GetEgg(); }

    Burrow::Testing::TestServices services;
    Engine::ScopedServices scoped{services.services};
    Engine::DirectoryResourceFolder resources{BURROW_SOURCE_ASSETS};
    std::shared_ptr<const Game::Assets::SharedAssets> shipped = App::LoadSharedAssets(resources);
    // Every kind once, then two more snails and two more spiders.
    TestSupport::BoardFixture board{R"(
        0 1 2 3 4 5 6 7 8
        0 0 1 1 . . . . .
    )",
                                    TestSupport::BoardFixture::Direction::EAST(), Copy(shipped)};
};

TEST_F(EggMarkTest, EggsOfDifferentKindsDifferInColourAndInGrayscale) {
    std::map<std::multiset<std::string>, int> colour;
    std::map<std::multiset<std::string>, int> gray;
    for (int x = 1; x <= Game::Levels::CHARACTER_TYPE_COUNT; ++x) {
        const Egg& egg = EggAt(x, 2);
        ASSERT_EQ(egg.GetComponent<EggMark>()->GetMarkedType(), egg.GetCharacterType());
        const auto look = LookOf(egg, false);
        ASSERT_FALSE(look.empty()) << "the egg of kind " << x - 1 << " is plain";
        EXPECT_TRUE(colour.emplace(look, x - 1).second)
            << "kinds " << colour[look] << " and " << x - 1 << " look alike";
        const auto grey = LookOf(egg, true);
        EXPECT_TRUE(gray.emplace(grey, x - 1).second)
            << "kinds " << gray[grey] << " and " << x - 1 << " look alike in grayscale";
    }
}

TEST_F(EggMarkTest, EggsOfOneKindLookAlikeWhateverTheirOwnTurn) {
    // The board builder gives every egg a random turn.
    ASSERT_NE(EggAt(1, 1).transform().Rotation(), EggAt(1, 2).transform().Rotation());
    for (const int x : {2, 1}) {
        EXPECT_EQ(LookOf(EggAt(x, 1), false), LookOf(EggAt(1, 2), false)) << "snail at " << x;
    }
    for (const int x : {3, 4}) {
        EXPECT_EQ(LookOf(EggAt(x, 1), false), LookOf(EggAt(2, 2), false)) << "spider at " << x;
    }
}

TEST_F(EggMarkTest, TheSilhouetteIsDarkOnThePaleShellAndLargeEnoughToReadOnAPhone) {
    const Egg& egg = EggAt(1, 2);
    const auto* shell = egg.gameObject()->GetChild(0)->GetComponent<Engine::MeshRenderer>();
    ASSERT_NE(shell, nullptr);
    for (int x = 1; x <= Game::Levels::CHARACTER_TYPE_COUNT; ++x) {
        const GameObject* silhouette =
            EggAt(x, 2).GetComponent<EggMark>()->GetMark()->Find("Silhouette");
        ASSERT_NE(silhouette, nullptr);
        const auto parts = silhouette->GetComponentsInChildren<Engine::MeshRenderer>(true);
        ASSERT_FALSE(parts.empty());
        // The darkest tone of the silhouette against the shell.
        float darkest = 1.0f;
        glm::vec3 low(1e9f);
        glm::vec3 high(-1e9f);
        for (const auto* part : parts) {
            darkest = std::min(darkest, Luminance(part->material.color));
            low = glm::min(low, part->transform().Position());
            high = glm::max(high, part->transform().Position());
        }
        EXPECT_GT(Luminance(shell->material.color) - darkest, 0.6f) << "kind " << x - 1;
        // The centres of its parts spread over more than 0.15, so the silhouette itself covers
        // well over half the shell's width of 0.36: about a fifth of a cell.
        EXPECT_GT(std::max({high.x - low.x, high.y - low.y, high.z - low.z}), 0.15f)
            << "kind " << x - 1;
    }
}

TEST_F(EggMarkTest, AnEggWhoseKindChangesIsMarkedAgain) {
    Egg& egg = *board.At(1, 2).GetEgg();
    const auto before = LookOf(egg, false);
    egg.characterType = CharacterType::BUTTERFLY;
    egg.GetComponent<EggMark>()->Mark();
    EXPECT_EQ(LookOf(egg, false), LookOf(EggAt(5, 2), false));
    EXPECT_NE(LookOf(egg, false), before);
    EXPECT_EQ(egg.gameObject()->GetComponentsInChildren<EggMark>(true).size(), 1u);
    std::size_t marks = 0;
    for (const GameObject* child : egg.gameObject()->Children()) {
        marks += child->Name() == EggMark::MARK_NAME ? 1 : 0;
    }
    EXPECT_EQ(marks, 1u);
}

}  // namespace
