// Every leg keeps the shipped creatures clear of walls, of the creatures and eggs they pass
// over or come down on, and of the cell's edges: each creature's surface is sampled from its
// template and swept along the shipped leg curves, with the poses the renderer adds on top
// (the waddle of a moving creature, the flap of its wings, the breath of one standing still).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "app/SharedAssetsLoader.h"
#include "app/Templates.h"
#include "board/CharacterType.h"
#include "board/CreatureKinds.h"
#include "board/Egg.h"
#include "board/LegTypes.h"
#include "board/SharedAssets.h"
#include "platform/DirectoryResourceFolder.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"
#include "platform/Scene.h"
#include "presentation/EggMark.h"
#include "support/TestServices.h"

namespace {

using Engine::GameObject;
using Engine::MeshKind;
using Game::Levels::CharacterType;
using Tolvik::Data::Curves::Core::EditorCurve;

// A wall stands on the border between two cells, 0.1 thick and 0.5 high: its faces are 0.45
// from the cells' centres.
constexpr float WALL_FACE = 0.45f;
constexpr float WALL_BACK = 0.55f;
constexpr float WALL_HALF_HEIGHT = 0.25f;
constexpr float WALL_REST = 0.25f;  // the wall body's resting local height
// What the renderer adds: a moving creature waddles by up to 7 degrees about its forward axis
// and flaps its wings by up to 40 degrees; one standing still flaps them by 8 degrees and
// breathes by 4 % up and 2 % across.
constexpr float WADDLE_DEGREES = 7.0f;
constexpr float FLAP_DEGREES = 40.0f;
constexpr float IDLE_FLAP_DEGREES = 8.0f;
constexpr glm::vec3 BREATH{1.02f, 1.04f, 1.02f};
// Points below the board's surface are hidden by the tiles.
constexpr float SURFACE = 0.0f;
constexpr int STEPS = 240;

// Points on the surface of a catalogue mesh, in its own unit frame.
std::vector<glm::vec3> UnitSamples(MeshKind kind) {
    std::vector<glm::vec3> points;
    const float pi = glm::pi<float>();
    switch (kind) {
        case MeshKind::SPHERE:
            for (int i = 0; i <= 12; ++i) {
                for (int j = 0; j < 24; ++j) {
                    const float polar = pi * i / 12;
                    const float azimuth = 2 * pi * j / 24;
                    points.push_back(0.5f * glm::vec3(std::sin(polar) * std::cos(azimuth),
                                                      std::cos(polar),
                                                      std::sin(polar) * std::sin(azimuth)));
                }
            }
            break;
        case MeshKind::CYLINDER:
        case MeshKind::CONE:
            for (int ring = 0; ring <= 4; ++ring) {
                const float y = -0.5f + ring * 0.25f;
                const float radius = kind == MeshKind::CONE ? 0.5f * (0.5f - y) : 0.5f;
                for (int j = 0; j < 24; ++j) {
                    const float a = 2 * pi * j / 24;
                    points.push_back({radius * std::cos(a), y, radius * std::sin(a)});
                }
            }
            break;
        case MeshKind::TORUS:
            for (int s = 0; s < 24; ++s) {
                for (int t = 0; t < 8; ++t) {
                    const float a = 2 * pi * s / 24;
                    const float b = 2 * pi * t / 8;
                    const float r = 0.35f + 0.15f * std::cos(b);
                    points.push_back({r * std::cos(a), 0.15f * std::sin(b), r * std::sin(a)});
                }
            }
            break;
        case MeshKind::QUAD:
            for (int i = 0; i <= 4; ++i) {
                for (int j = 0; j <= 4; ++j) {
                    points.push_back({-0.5f + 0.25f * i, 0.0f, -0.5f + 0.25f * j});
                }
            }
            break;
        default:  // boxes; a rounded box lies inside its box, a slab is a tenth as thick
            for (int i = 0; i <= 4; ++i) {
                for (int j = 0; j <= 4; ++j) {
                    for (int k = 0; k <= 4; ++k) {
                        if (i == 0 || i == 4 || j == 0 || j == 4 || k == 0 || k == 4) {
                            const float thickness = kind == MeshKind::SLAB ? 0.1f : 1.0f;
                            points.push_back({-0.5f + 0.25f * i, thickness * (-0.5f + 0.25f * j),
                                              -0.5f + 0.25f * k});
                        }
                    }
                }
            }
            break;
    }
    return points;
}

bool IsWingPivot(const GameObject& object) {
    return object.Name().rfind("Wing", 0) == 0;
}

void CollectSurface(const GameObject& object, std::vector<glm::vec3>& points) {
    for (const auto* renderer : object.GetComponents<Engine::MeshRenderer>()) {
        for (const glm::vec3& p : UnitSamples(renderer->mesh)) {
            points.push_back(object.transform().TransformPoint(p));
        }
    }
    for (const GameObject* child : object.Children()) {
        CollectSurface(*child, points);
    }
}

// The surface of an object built at the origin, in its root's frame; wings at rest and at the
// ends and middles of their flap.
std::vector<glm::vec3> Surface(GameObject& root, float flapDegrees) {
    std::vector<glm::vec3> points;
    std::vector<GameObject*> wings;
    std::function<void(GameObject&)> find = [&](GameObject& object) {
        for (GameObject* child : object.Children()) {
            (IsWingPivot(*child) ? wings.push_back(child) : find(*child));
        }
    };
    find(root);
    std::function<void(const GameObject&)> body = [&](const GameObject& object) {
        for (const auto* renderer : object.GetComponents<Engine::MeshRenderer>()) {
            for (const glm::vec3& p : UnitSamples(renderer->mesh)) {
                points.push_back(object.transform().TransformPoint(p));
            }
        }
        for (const GameObject* child : object.Children()) {
            if (!IsWingPivot(*child)) {
                body(*child);
            }
        }
    };
    body(root);
    for (GameObject* wing : wings) {
        const glm::quat rest = wing->transform().LocalRotation();
        for (const float flap :
             {-flapDegrees, -flapDegrees / 2, 0.0f, flapDegrees / 2, flapDegrees}) {
            wing->transform().SetLocalRotation(
                rest * glm::angleAxis(glm::radians(flap), glm::vec3(0, 0, 1)));
            CollectSurface(*wing, points);
        }
        wing->transform().SetLocalRotation(rest);
    }
    return points;
}

// A moving creature's surface with its waddle to both sides.
std::vector<glm::vec3> Waddling(const std::vector<glm::vec3>& surface) {
    std::vector<glm::vec3> points;
    for (const float roll : {-WADDLE_DEGREES, 0.0f, WADDLE_DEGREES}) {
        const glm::quat q = glm::angleAxis(glm::radians(roll), glm::vec3(0, 0, 1));
        for (const glm::vec3& p : surface) {
            points.push_back(q * p);
        }
    }
    return points;
}

float Horizontal(const glm::vec3& p) {
    return std::sqrt(p.x * p.x + p.z * p.z);
}

// What stands on a cell, seen from above whatever its facing: the highest point of any creature
// or egg at or beyond each distance from the cell's centre.
class Envelope {
  public:
    void Add(const std::vector<glm::vec3>& points) {
        for (const glm::vec3& p : points) {
            const auto bin = static_cast<std::size_t>(std::min(Horizontal(p) / BIN, 99.0f));
            heights[bin] = std::max(heights[bin], p.y * BREATH.y);
        }
        for (std::size_t i = heights.size() - 1; i-- > 0;) {
            heights[i] = std::max(heights[i], heights[i + 1]);
        }
    }
    // Above 0 where a point at this offset from the cell's centre is inside what stands there.
    float Depth(const glm::vec3& offset) const {
        if (offset.y <= SURFACE) {
            return 0.0f;
        }
        const auto bin = static_cast<std::size_t>(Horizontal(offset) / BIN);
        return bin < heights.size() ? std::max(0.0f, heights[bin] - offset.y) : 0.0f;
    }

  private:
    static constexpr float BIN = 0.01f;
    std::vector<float> heights = std::vector<float>(100, 0.0f);
};

// One leg from the cell at z = 0 towards the cell at z = 1, the mover facing +z.
struct Sweep {
    const EditorCurve* xz = nullptr;
    const EditorCurve* y = nullptr;
    const EditorCurve* scaleY = nullptr;  // crawls flatten the crawler
    const EditorCurve* wallY = nullptr;   // and lower the wall they pass
    bool wall = false;                    // a wall may stand between the cells
    bool occupiedFrom = false;            // something stands on the cell at z = 0
    bool occupiedTo = false;              // on the cell at z = 1
};

class LegClearance : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Scene& scene = *scenePtr;
        for (int type = 0; type < Game::Levels::CHARACTER_TYPE_COUNT; ++type) {
            GameObject* creature =
                scene.Instantiate(assets->GetCharacterTemplate(static_cast<CharacterType>(type)));
            surfaces.push_back(Surface(*creature, FLAP_DEGREES));
            occupants.Add(Surface(*creature, IDLE_FLAP_DEGREES));
        }
        // An egg with the mark of each kind it can hold.
        for (int type = 0; type < Game::Levels::CHARACTER_TYPE_COUNT; ++type) {
            GameObject* egg = scene.Instantiate(assets->eggTemplate);
            egg->GetComponent<Game::Characters::Egg>()->characterType =
                static_cast<CharacterType>(type);
            egg->GetComponent<Game::Characters::EggMark>()->Mark();
            const std::vector<glm::vec3> surface = Surface(*egg, 0.0f);
            eggSurface.insert(eggSurface.end(), surface.begin(), surface.end());
        }
        occupants.Add(eggSurface);
    }

    const std::vector<glm::vec3>& SurfaceOf(CharacterType type) const {
        return surfaces[static_cast<std::size_t>(type)];
    }
    std::vector<CharacterType> KindsMovingBy(std::initializer_list<const char*> movements) const {
        std::vector<CharacterType> result;
        for (const auto& kind : kinds.kinds) {
            if (std::find_if(movements.begin(), movements.end(), [&](const char* m) {
                    return kind.movement == m;
                }) != movements.end()) {
                result.push_back(kind.type);
            }
        }
        return result;
    }

    // The deepest that the mover's surface gets into a wall or an occupant over the leg, with
    // where and when; empty when it stays clear.
    std::string Check(CharacterType type, const Sweep& sweep) const {
        const std::vector<glm::vec3> points = Waddling(SurfaceOf(type));
        float worst = 0.0f;
        std::string where;
        for (int step = 0; step <= STEPS; ++step) {
            const float t = static_cast<float>(step) / STEPS;
            const float along = sweep.xz != nullptr ? sweep.xz->Evaluate(t) : 0.0f;
            const float height =
                sweep.y != nullptr && sweep.y->HasKeys() ? sweep.y->Evaluate(t) : 0.0f;
            const float flatten = sweep.scaleY != nullptr ? sweep.scaleY->Evaluate(t) : 1.0f;
            const float wallBody = sweep.wallY != nullptr ? sweep.wallY->Evaluate(t) : WALL_REST;
            for (const glm::vec3& local : points) {
                const glm::vec3 p(local.x, height + local.y * flatten, along + local.z);
                float depth = 0.0f;
                const char* what = "";
                if (sweep.wall && p.z > WALL_FACE && p.z < WALL_BACK && std::abs(p.x) < 0.5f &&
                    p.y > std::max(SURFACE, wallBody - WALL_HALF_HEIGHT)) {
                    const float into = std::min(
                        {wallBody + WALL_HALF_HEIGHT - p.y, p.z - WALL_FACE, WALL_BACK - p.z});
                    if (into > depth) {
                        depth = into;
                        what = "the wall";
                    }
                }
                if (sweep.occupiedFrom && occupants.Depth(p) > depth) {
                    depth = occupants.Depth(p);
                    what = "what it leaves";
                }
                if (sweep.occupiedTo && occupants.Depth(p - glm::vec3(0, 0, 1)) > depth) {
                    depth = occupants.Depth(p - glm::vec3(0, 0, 1));
                    what = "what it meets";
                }
                if (depth > worst) {
                    worst = depth;
                    std::ostringstream text;
                    text << "into " << what << " by " << depth << " at t = " << t << ", point ("
                         << local.x << ", " << local.y << ", " << local.z << ")";
                    where = text.str();
                }
            }
        }
        return worst > TOLERANCE ? where : std::string();
    }

    static constexpr float TOLERANCE = 0.005f;
    Burrow::Testing::TestServices services;
    Engine::ScopedServices scoped{services.services};
    Engine::DirectoryResourceFolder resources{BURROW_SOURCE_ASSETS};
    std::shared_ptr<const Game::Assets::SharedAssets> assets = App::LoadSharedAssets(resources);
    Game::Assets::CreatureKinds kinds = Game::Assets::CreatureKinds::Default();
    std::unique_ptr<Engine::Scene> scenePtr = std::make_unique<Engine::Scene>();
    std::vector<std::vector<glm::vec3>> surfaces;
    std::vector<glm::vec3> eggSurface;
    Envelope occupants;
};

std::string Name(CharacterType type) {
    return std::string(Game::Levels::CharacterTypeName(type));
}

TEST_F(LegClearance, EveryCreatureAndTheEggTurnsInItsCellClearOfTheWallsAroundIt) {
    std::vector<std::pair<std::string, std::vector<glm::vec3>>> all = {{"egg", eggSurface}};
    for (int type = 0; type < Game::Levels::CHARACTER_TYPE_COUNT; ++type) {
        all.emplace_back(Name(static_cast<CharacterType>(type)),
                         Waddling(surfaces[static_cast<std::size_t>(type)]));
    }
    for (const auto& [name, points] : all) {
        float reach = 0.0f;
        for (const glm::vec3& p : points) {
            if (p.y > SURFACE && p.y < 2 * WALL_HALF_HEIGHT) {
                reach = std::max(reach, Horizontal(p) * BREATH.x);
            }
        }
        EXPECT_LT(reach, WALL_FACE) << name;
    }
}

TEST_F(LegClearance, AStopEndsShortOfTheWallAndOfTheCreatureInFront) {
    const auto& lc = assets->lc;
    for (const CharacterType type : KindsMovingBy({"ground", "crawl", "push"})) {
        Sweep stop{&lc.stop.translationXz, &lc.stop.translationY};
        stop.wall = true;
        EXPECT_EQ(Check(type, stop), "") << Name(type) << " stopping at a wall";
        stop.wall = false;
        stop.occupiedTo = true;
        EXPECT_EQ(Check(type, stop), "") << Name(type) << " stopping at a creature";
    }
}

TEST_F(LegClearance, ACrawlerPassesOverTheLoweredWallAndNeverThroughIt) {
    const auto& lc = assets->lc;
    for (const CharacterType type : KindsMovingBy({"crawl"})) {
        Sweep crawl{&lc.crawl.translationXz, nullptr, &lc.crawl.scaleY, &lc.crawl.wallTranslationY,
                    true};
        EXPECT_EQ(Check(type, crawl), "") << Name(type) << " crawling past a wall";
        Sweep blocked{&lc.crawlToStop.translationXz, nullptr, &lc.crawlToStop.scaleY,
                      &lc.crawlToStop.wallTranslationY, true};
        blocked.occupiedTo = true;
        EXPECT_EQ(Check(type, blocked), "") << Name(type) << " crawling at a wall and stopped";
    }
}

TEST_F(LegClearance, FlyersAndJumpersClearWallsAndComeDownOnTopOfWhatTheyBounceOn) {
    const auto& lc = assets->lc;
    struct Case {
        const Game::Moves::Configuration::TranslationLegConfiguration* cfg;
        std::initializer_list<const char*> movements;
        bool occupiedFrom;
        bool occupiedTo;
    };
    const Case cases[] = {
        {&lc.fly, {"fly"}, true, true},
        {&lc.flyToBounce, {"fly"}, true, true},
        {&lc.bounceToGround, {"fly", "jump"}, true, false},
        {&lc.bounceToBounce, {"fly", "jump"}, true, true},
        {&lc.bounceToFall, {"fly", "jump"}, true, false},
        {&lc.jump, {"jump"}, false, false},
        {&lc.jumpToBounce, {"jump"}, false, true},
        {&lc.jumpToFall, {"jump"}, false, false},
    };
    for (const Case& c : cases) {
        for (const CharacterType type : KindsMovingBy(c.movements)) {
            Sweep sweep{&c.cfg->translationXz, &c.cfg->translationY};
            sweep.wall = true;
            sweep.occupiedFrom = c.occupiedFrom;
            sweep.occupiedTo = c.occupiedTo;
            EXPECT_EQ(Check(type, sweep), "")
                << Name(type) << " on a " << Game::Moves::Core::LegTypes::Name(c.cfg->type)
                << " leg";
        }
    }
}

TEST_F(LegClearance, ACreatureSinkingIntoAGoalOrHatchingStaysClearOfTheWallsAroundIt) {
    const auto& lc = assets->lc;
    // A creature reaching a goal rides its tile as it tips over towards the way the creature
    // came, about the tile's centre, shrinking; the tile's own scale carries over to it.
    Engine::Scene& scene = *scenePtr;
    GameObject* cell = scene.Instantiate(App::Templates::CellTemplate());
    const GameObject& tile = *cell->GetChild(0);
    const glm::vec3 centre = tile.transform().Position();
    const float tileScale = tile.transform().LocalScale().x;
    const auto intoWall = [](const glm::vec3& p) {
        return p.y > SURFACE && p.y < 2 * WALL_HALF_HEIGHT &&
               (std::abs(p.x) > WALL_FACE || std::abs(p.z) > WALL_FACE);
    };
    for (int type = 0; type < Game::Levels::CHARACTER_TYPE_COUNT; ++type) {
        const auto kind = static_cast<CharacterType>(type);
        const std::vector<glm::vec3> points = Waddling(SurfaceOf(kind));
        std::string goal;
        std::string hatch;
        for (int step = 0; step <= STEPS; ++step) {
            const float t = static_cast<float>(step) / STEPS;
            const float turn = 180.0f * lc.goalReachedTileRotationCurve.Evaluate(t);
            const glm::quat tip = glm::angleAxis(glm::radians(turn), glm::vec3(1, 0, 0));
            const float shrink = tileScale * lc.goalReachedCharacterScaleCurve.Evaluate(t);
            const float grow = lc.hatch.characterScale.Evaluate(t);
            for (const glm::vec3& p : points) {
                if (goal.empty() && intoWall(centre + tip * (shrink * p - centre))) {
                    goal = "at t = " + std::to_string(t);
                }
                if (hatch.empty() && intoWall(grow * p)) {
                    hatch = "at t = " + std::to_string(t);
                }
            }
        }
        EXPECT_EQ(goal, "") << Name(kind) << " sinking into a goal";
        EXPECT_EQ(hatch, "") << Name(kind) << " hatching";
    }
}

}  // namespace
