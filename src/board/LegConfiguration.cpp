#include "board/LegConfiguration.h"

#include <vector>

namespace Game::Assets {

namespace {

using Moves::Core::LegType;
using Tolvik::Data::Curves::Core::EditorCurve;
using Tolvik::Data::Curves::Core::Keyframe;

// Heights: a flyer cruises at FLIGHT, a creature bounced on is stood on at BOUNCE (above the
// tallest creature or egg), and a fall ends out of sight at FALL.
constexpr float FLIGHT = 0.7f;
constexpr float BOUNCE = 0.53f;
constexpr float FALL = -3.0f;
// The wall body's resting local height in the wall template; crawls end with it back there.
constexpr float WALL_BODY = 0.25f;

EditorCurve Keys(std::vector<Keyframe> keys) {
    return EditorCurve(std::move(keys));
}

// Accelerating downwards from a height to the bottom of a fall.
EditorCurve FallFrom(float height) {
    return Keys({{0.0f, height, 0.0f, 0.0f}, {1.0f, FALL, 2.0f * (FALL - height), 0.0f}});
}

Moves::Configuration::TranslationLegConfiguration Translation(LegType type, EditorCurve xz,
                                                              EditorCurve y) {
    Moves::Configuration::TranslationLegConfiguration cfg;
    cfg.type = type;
    cfg.translationXz = std::move(xz);
    cfg.translationY = std::move(y);
    return cfg;
}

Moves::Configuration::CrawlLegConfiguration Crawl(LegType type, EditorCurve xz, EditorCurve scaleY,
                                                  EditorCurve wallY) {
    Moves::Configuration::CrawlLegConfiguration cfg;
    cfg.type = type;
    cfg.translationXz = std::move(xz);
    cfg.scaleY = std::move(scaleY);
    cfg.wallTranslationY = std::move(wallY);
    return cfg;
}

}  // namespace

LegConfiguration LegConfiguration::Default() {
    const EditorCurve across = EditorCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    const EditorCurve atTo = EditorCurve::Constant(0.0f, 1.0f, 1.0f);
    const EditorCurve ground = EditorCurve::Constant(0.0f, 1.0f, 0.0f);
    // Leaps go up before they go across and come down after, so that they clear a wall
    // between the cells.
    const EditorCurve leap = EditorCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    const EditorCurve leapToFall =
        Keys({{0.0f, 0.0f, 0.0f, 0.0f}, {0.62f, 1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});

    LegConfiguration lc;
    lc.characterRotationDuration = 0.15f;
    lc.goalReachedAnimationDuration = 0.6f;
    lc.goalReachedTileRotationCurve = EditorCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    lc.goalReachedCharacterScaleCurve = EditorCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);
    // Evaluated at the height: full size on the board, nothing at the bottom of the fall.
    lc.fallScaleCurve = EditorCurve::Linear(FALL, 0.0f, 0.0f, 1.0f);
    lc.standardFallDuration = 0.5f;
    lc.retreatDelayStopDurationMultiplier = 0.5f;
    lc.retreatTravelDistance = 1;
    lc.retreatReactionDuration = 0.2f;
    lc.retreatWalkDuration = 0.25f;
    lc.retreatStopDuration = 0.2f;

    lc.walk = Translation(LegType::WALK, across, ground);
    // A nudge towards the blocked cell and back, short of a wall there.
    lc.stop = Translation(
        LegType::STOP,
        Keys({{0.0f, 0.0f, 0.0f, 0.5f}, {0.4f, 0.08f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}}),
        ground);
    lc.groundToFall = Translation(LegType::GROUND_TO_FALL, atTo, FallFrom(0.0f));
    lc.takeOff =
        Translation(LegType::TAKE_OFF, atTo, EditorCurve::EaseInOut(0.0f, 0.0f, 1.0f, FLIGHT));
    lc.fly = Translation(LegType::FLY, across, EditorCurve::Constant(0.0f, 1.0f, FLIGHT));
    lc.land = Translation(LegType::LAND, atTo, EditorCurve::EaseInOut(0.0f, FLIGHT, 1.0f, 0.0f));
    lc.flyToFall = Translation(LegType::FLY_TO_FALL, atTo, FallFrom(FLIGHT));
    lc.flyToBounce = Translation(LegType::FLY_TO_BOUNCE, across,
                                 EditorCurve::EaseInOut(0.0f, FLIGHT, 1.0f, BOUNCE));
    lc.bounceToGround = Translation(
        LegType::BOUNCE_TO_GROUND, leap,
        Keys({{0.0f, BOUNCE, 2.5f, 2.5f}, {0.5f, 0.9f, 0.0f, 0.0f}, {1.0f, 0.0f, -4.0f, -4.0f}}));
    lc.bounceToBounce = Translation(
        LegType::BOUNCE_TO_BOUNCE, leap,
        Keys({{0.0f, BOUNCE, 2.5f, 2.5f}, {0.5f, 0.9f, 0.0f, 0.0f}, {1.0f, BOUNCE, -1.5f, -1.5f}}));
    lc.bounceToFall = Translation(LegType::BOUNCE_TO_FALL, leapToFall,
                                  Keys({{0.0f, BOUNCE, 2.5f, 2.5f},
                                        {0.35f, 0.85f, 0.0f, 0.0f},
                                        {0.62f, 0.45f, -2.5f, -2.5f},
                                        {1.0f, FALL, -12.0f, -12.0f}}));
    lc.jump = Translation(
        LegType::JUMP, leap,
        Keys({{0.0f, 0.0f, 4.0f, 4.0f}, {0.5f, 0.85f, 0.0f, 0.0f}, {1.0f, 0.0f, -4.0f, -4.0f}}));
    lc.jumpToBounce = Translation(
        LegType::JUMP_TO_BOUNCE, leap,
        Keys({{0.0f, 0.0f, 4.0f, 4.0f}, {0.5f, 0.85f, 0.0f, 0.0f}, {1.0f, BOUNCE, -1.4f, -1.4f}}));
    lc.jumpToFall = Translation(LegType::JUMP_TO_FALL, leapToFall,
                                Keys({{0.0f, 0.0f, 5.0f, 5.0f},
                                      {0.35f, 0.8f, 0.0f, 0.0f},
                                      {0.62f, 0.4f, -2.5f, -2.5f},
                                      {1.0f, FALL, -12.0f, -12.0f}}));
    lc.pushed =
        Translation(LegType::PUSHED, EditorCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f), ground);
    // The wall's body sinks level with the board before the crawler reaches it and rises
    // only once it has passed; the crawler flattens meanwhile and scuttles over it.
    constexpr float SUNK = WALL_BODY - 0.51f;
    lc.crawl = Crawl(LegType::CRAWL,
                     Keys({{0.0f, 0.0f, 0.0f, 0.5f},
                           {0.22f, 0.1f, 1.4f, 1.4f},
                           {0.8f, 0.92f, 1.4f, 1.4f},
                           {1.0f, 1.0f, 0.4f, 0.0f}}),
                     Keys({{0.0f, 1.0f, 0.0f, 0.0f},
                           {0.2f, 0.5f, 0.0f, 0.0f},
                           {0.8f, 0.5f, 0.0f, 0.0f},
                           {1.0f, 1.0f, 0.0f, 0.0f}}),
                     Keys({{0.0f, WALL_BODY, 0.0f, 0.0f},
                           {0.18f, SUNK, 0.0f, 0.0f},
                           {0.84f, SUNK, 0.0f, 0.0f},
                           {1.0f, WALL_BODY, 0.0f, 0.0f}}));
    // Blocked beyond the wall: it pokes over the sunk wall and backs off before it rises.
    lc.crawlToStop = Crawl(LegType::CRAWL_TO_STOP,
                           Keys({{0.0f, 0.0f, 0.0f, 0.0f},
                                 {0.3f, 0.06f, 0.5f, 0.5f},
                                 {0.5f, 0.2f, 0.0f, 0.0f},
                                 {0.75f, 0.06f, -0.5f, -0.5f},
                                 {1.0f, 0.0f, 0.0f, 0.0f}}),
                           Keys({{0.0f, 1.0f, 0.0f, 0.0f},
                                 {0.3f, 0.6f, 0.0f, 0.0f},
                                 {0.75f, 0.6f, 0.0f, 0.0f},
                                 {1.0f, 1.0f, 0.0f, 0.0f}}),
                           Keys({{0.0f, WALL_BODY, 0.0f, 0.0f},
                                 {0.25f, SUNK, 0.0f, 0.0f},
                                 {0.8f, SUNK, 0.0f, 0.0f},
                                 {1.0f, WALL_BODY, 0.0f, 0.0f}}));
    lc.hatch.legType = LegType::HATCH;
    lc.hatch.characterScale =
        Keys({{0.0f, 0.0f, 0.0f, 3.0f}, {0.7f, 1.06f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    lc.hatch.duration = 0.4f;
    return lc;
}

}  // namespace Game::Assets
