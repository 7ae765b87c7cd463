#pragma once

#include <cstdint>

#include "board/CrawlLegConfiguration.h"
#include "board/HatchLegConfiguration.h"
#include "board/TranslationLegConfiguration.h"
#include "foundation/EditorCurve.h"

namespace Game::Assets {

// Every leg duration, curve and leg configuration that is shared by all creatures. Durations
// of walking, stopping, crawling, flying and jumping belong to each creature's movement.
class LegConfiguration {
  public:
    using EditorCurve = Tolvik::Data::Curves::Core::EditorCurve;
    using TranslationLegConfiguration = Moves::Configuration::TranslationLegConfiguration;
    using CrawlLegConfiguration = Moves::Configuration::CrawlLegConfiguration;
    using HatchLegConfiguration = Moves::Configuration::HatchLegConfiguration;

    float characterRotationDuration = 0.15f;
    float goalReachedAnimationDuration = 0.6f;
    // Fraction of a half turn of the goal tile.
    EditorCurve goalReachedTileRotationCurve;
    // Uniform scale of the creature sinking into the goal.
    EditorCurve goalReachedCharacterScaleCurve;
    // Scale of a falling creature as a function of its height.
    EditorCurve fallScaleCurve;
    float standardFallDuration = 0.5f;
    float retreatDelayStopDurationMultiplier = 0.5f;
    std::int32_t retreatTravelDistance = 1;
    float retreatReactionDuration = 0.2f;
    float retreatWalkDuration = 0.25f;
    float retreatStopDuration = 0.2f;
    TranslationLegConfiguration walk;
    TranslationLegConfiguration stop;
    TranslationLegConfiguration groundToFall;
    TranslationLegConfiguration takeOff;
    TranslationLegConfiguration fly;
    TranslationLegConfiguration land;
    TranslationLegConfiguration flyToFall;
    TranslationLegConfiguration flyToBounce;
    TranslationLegConfiguration bounceToGround;
    TranslationLegConfiguration bounceToBounce;
    TranslationLegConfiguration bounceToFall;
    TranslationLegConfiguration jump;
    TranslationLegConfiguration jumpToBounce;
    TranslationLegConfiguration jumpToFall;
    TranslationLegConfiguration pushed;
    CrawlLegConfiguration crawl;
    CrawlLegConfiguration crawlToStop;
    HatchLegConfiguration hatch;

    // The game's values, the same as the shipped asset record; used when no record is loaded.
    static LegConfiguration Default();
};

}  // namespace Game::Assets
