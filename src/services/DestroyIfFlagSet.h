// Badges that go once they no longer apply: one while the game is not rated, one while no
// social page has been visited.
#pragma once

#include "foundation/DestroyConditionally.h"
#include "platform/Ref.h"
#include "progress/AbstractProgress.h"

namespace Tolvik::Externals {

// Gone at creation when the game is already rated; removed animating the frame after it is.
class DestroyIfGameRated : public Animation::DestroyConditionally {
  public:
    Engine::Ref<Progress::AbstractProgress> progress;
    void Awake() override {
        RequireWired(progress.IsAlive(), "DestroyIfGameRated", "the progress");
        DestroyConditionally::Awake();
    }
    bool ShouldBeDisplayed() const override { return !progress->HasRatedGame(); }
};

// The same for the first visit of one of the maker's social pages.
class DestroyIfSocialMediaPageVisited : public Animation::DestroyConditionally {
  public:
    Engine::Ref<Progress::AbstractProgress> progress;
    void Awake() override {
        RequireWired(progress.IsAlive(), "DestroyIfSocialMediaPageVisited", "the progress");
        DestroyConditionally::Awake();
    }
    bool ShouldBeDisplayed() const override { return !progress->HasVisitedSocialMediaPage(); }
};

}  // namespace Tolvik::Externals
