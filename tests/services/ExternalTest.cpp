// The outside links: the rating page, the social pages, the return signal, the links record
// and the badges that go once the game is rated or a page visited.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/ScaleAnimation.h"
#include "platform/DirectoryResourceFolder.h"
#include "platform/GameObject.h"
#include "platform/Links.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "services/DestroyIfFlagSet.h"
#include "services/External.h"
#include "services/LinksConfiguration.h"
#include "support/TestServices.h"

namespace {

using Tolvik::Externals::External;
using Tolvik::Externals::LinksConfiguration;
using Tolvik::Externals::RateGame;

// Answers yes for the app ids it holds.
class SomeInstalledApps : public Engine::InstalledApps {
  public:
    // Empty at first, so no app counts as installed until a test fills it.
    std::vector<std::string> ids;
    bool IsInstalled(const std::string& id) const override {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
};

// Keeps every link it is asked to open, refused ones too.
class AskedLinks : public Engine::LinkOpener {
  public:
    // The link is noted before it is judged, and nothing is really opened. The answer still
    // follows the game's own rule, so the caller sees a refusal as it would in play.
    bool Open(const std::string& url) override {
        asked.push_back(url);
        return Engine::IsAllowedLink(url);
    }
    const std::vector<std::string>& Opened() const { return asked; }
    std::vector<std::string> asked;
};

// The members' order matters: the scene is declared last and so destroyed first, while the scoped
// services its components may use are still in place.
class Links : public ::testing::Test {
  protected:
    // The opener and the app list are put in before the scope is made, so the scope starts with
    // the test's own. That is why scoped is a pointer filled here and not a plain member built
    // earlier.
    Links() {
        services.services.linkOpener = opener;
        services.services.installedApps = apps;
        scoped = std::make_unique<Engine::ScopedServices>(services.services);
    }

    // Builds the component from a record as the game does from its file. The scene owns the
    // object, so the reference is good only as long as the scene keeps it.
    External& MakeExternal(const std::string& records = RECORD) {
        Engine::GameObject& object = *scene.CreateObject("External");
        auto* external = object.AddComponent<External>();
        LinksConfiguration::FromJson(records, "links.json").ApplyTo(*external);
        external->Awake();  // again, now with the record's values
        return *external;
    }

    // Values of our own: the shipped record has no pages.
    static constexpr const char* RECORD = R"({
      "websiteUrl": "https://burrow.example.org/",
      "privacyPolicyUrl": "",
      "storeId": "  io.github.burrowgame.Burrow \n",
      "socialMedia": {
        "facebook": {"pageId": "1234", "handle": "", "webAddress": "https://social.example/burrow"},
        "instagram": {"pageId": "", "handle": "burrowgame", "webAddress": "https://pics.example/burrowgame"},
        "twitter": {"pageId": "", "handle": "", "webAddress": ""}
      }
    })";

    Burrow::Testing::TestServices services;
    std::shared_ptr<AskedLinks> opener = std::make_shared<AskedLinks>();
    std::shared_ptr<SomeInstalledApps> apps = std::make_shared<SomeInstalledApps>();
    std::unique_ptr<Engine::ScopedServices> scoped;
    Engine::Scene scene;
};

// The record's store id has spaces before it and a space and a newline after it; none of them may
// reach the link.
TEST_F(Links, TheRatingLinkIsTheSoftwareCentrePageOfTheTrimmedId) {
    External& external = MakeExternal();
    int returns = 0;
    external.Rate([&] { ++returns; });
    EXPECT_EQ(opener->Opened(),
              std::vector<std::string>{"appstream://io.github.burrowgame.Burrow"});
    // Each id is trimmed on its own, tabs included: the second argument " x " comes back as "x".
    EXPECT_EQ(RateGame(" \tsome.id  ", " x ").IosId(), "x");
}

// The callback waits for a resume and is dropped once called, so a later pause and resume find
// nothing to report. The two counters also show that the rating and the social links do not set
// off each other's callbacks.
TEST_F(Links, TheReturnAfterALinkIsSignalledExactlyOnce) {
    External& external = MakeExternal();
    int rated = 0;
    int visited = 0;
    external.OnApplicationPause(false);  // a resume with nothing opened calls nothing
    external.Rate([&] { ++rated; });
    external.OnApplicationPause(false);
    EXPECT_EQ(rated, 1);  // a resume alone is the return: the platform may not report the pause
    external.OnApplicationPause(true);
    external.OnApplicationPause(false);
    EXPECT_EQ(rated, 1);

    external.OpenSocialMedia(External::FACEBOOK, [&] { ++visited; });
    external.OnApplicationPause(true);
    EXPECT_EQ(visited, 0);  // not on the pause
    // A frame passing while the game is paused must not count as the return; only the resume below
    // does.
    external.Update(0.5f);
    external.OnApplicationPause(false);
    // A second resume in a row: visited stays at 1 because the first one used up the callback.
    external.OnApplicationPause(false);
    EXPECT_EQ(visited, 1);
    EXPECT_EQ(rated, 1);
}

// Each network holds one pending callback, and the rating link holds its own. Three links are
// opened here but two callbacks run: "second" takes the place of "first", while "rated" is kept
// beside it.
TEST_F(Links, ASecondLinkBeforeComingBackReplacesThePendingCallback) {
    External& external = MakeExternal();
    std::vector<std::string> calls;
    external.OpenSocialMedia(External::INSTAGRAM, [&] { calls.push_back("first"); });
    external.OpenSocialMedia(External::INSTAGRAM, [&] { calls.push_back("second"); });
    // Opened last on purpose: its callback still comes first, so the order of the reports is not
    // the order in which the links were opened.
    external.Rate([&] { calls.push_back("rated"); });
    external.OnApplicationPause(true);
    external.OnApplicationPause(false);
    // The rating link reports first, then the networks in order.
    EXPECT_EQ(calls, (std::vector<std::string>{"rated", "second"}));
}

// The same Facebook call gives two results, depending on the apps installed at the time of the
// call. The callback may be null when nobody waits for the return.
TEST_F(Links, AnInstalledAppGetsTheAppLinkAndOtherwiseTheWebAddressOpens) {
    External& external = MakeExternal();
    external.OpenSocialMedia(External::FACEBOOK, nullptr);
    // These are the ids the component asks about. The app links are then built from the page id
    // for Facebook (1234) and from the handle for Instagram (burrowgame), the one of the two that
    // each network has in the record.
    apps->ids = {"com.facebook.katana", "com.instagram.android"};
    external.OpenSocialMedia(External::FACEBOOK, nullptr);
    external.OpenSocialMedia(External::INSTAGRAM, nullptr);
    // The desktop never has the apps; a phone's app links would be asked for as they are.
    EXPECT_EQ(opener->Opened(),
              (std::vector<std::string>{"https://social.example/burrow", "fb://page/1234",
                                        "instagram://user?username=burrowgame"}));
}

// Twitter's page id, handle and address are all empty in the record. One network without a page
// does not hide the others, so the last check still holds.
TEST_F(Links, ANetworkWithoutAnAddressIsNotAvailable) {
    External& external = MakeExternal();
    EXPECT_TRUE(external.IsSocialMediaAvailable(External::FACEBOOK));
    EXPECT_TRUE(external.IsSocialMediaAvailable(External::INSTAGRAM));
    EXPECT_FALSE(external.IsSocialMediaAvailable(External::TWITTER));
    EXPECT_TRUE(external.AnySocialMediaAvailable());
}

// Reads the real assets folder, not the record above, so a change to the shipped links file or
// pages can break this test.
TEST_F(Links, TheShippedRecordHasNoPagesAndTheShippedDocuments) {
    LinksConfiguration links =
        LinksConfiguration::Load(Engine::DirectoryResourceFolder(BURROW_SOURCE_ASSETS));
    EXPECT_EQ(links.storeId, "io.github.burrowgame.Burrow");
    for (const auto& media : links.socialMedia) {
        EXPECT_FALSE(media.IsAvailable()) << media.ToString();
    }
    // The pages are there, and the privacy page says what the game keeps.
    for (const char* page : {LinksConfiguration::WEBSITE_PAGE, LinksConfiguration::PRIVACY_PAGE}) {
        std::ifstream file(std::string(BURROW_SOURCE_ASSETS) + "/" + page);
        // An assertion, because a page that cannot be opened would only make the text check below
        // fail without a useful reason.
        ASSERT_TRUE(file) << page;
        const std::string text((std::istreambuf_iterator<char>(file)), {});
        EXPECT_NE(text.find("<html lang=\"en\">"), std::string::npos) << page;
    }
    std::ifstream privacy(std::string(BURROW_SOURCE_ASSETS) + "/" +
                          LinksConfiguration::PRIVACY_PAGE);
    const std::string policy((std::istreambuf_iterator<char>(privacy)), {});
    // These phrases are matched letter for letter: rewording the privacy page means changing them
    // here too. The second is the setting that turns the event log off, which players must be able
    // to find there.
    EXPECT_NE(policy.find("Nothing leaves your machine"), std::string::npos);
    EXPECT_NE(policy.find("BURROW_ANALYTICS=off"), std::string::npos);
    // Fills in the two page addresses from an assets folder. The folder has a space in its name to
    // show that it is escaped as %20 in the file link.
    links.UseShippedPages("/usr/share/burrow game/assets");
    EXPECT_EQ(links.websiteUrl, "file:///usr/share/burrow%20game/assets/docs/index.html");
    EXPECT_EQ(links.privacyPolicyUrl, "file:///usr/share/burrow%20game/assets/docs/privacy.html");

    External& external = MakeExternal();
    // The test record has an empty privacy address, so the shipped one is set straight on the
    // component. The website keeps the record's address, which shows that the two buttons open
    // different links.
    external.privacyPolicyUrl = links.privacyPolicyUrl;
    external.OpenWebsite();
    external.OpenPrivacyPolicy();
    EXPECT_EQ(opener->Opened(),
              (std::vector<std::string>{"https://burrow.example.org/", links.privacyPolicyUrl}));
}

// Each case breaks one rule: a forbidden scheme, a value of the wrong type, a missing object and a
// missing key inside an object. The whole message is compared, so the file name and the dotted
// path to the key are part of what is promised.
TEST_F(Links, ABadRecordIsRefusedNamingTheKey) {
    // The raw strings need the J delimiter: the text alert(1)" contains a parenthesis followed by
    // a quote, which would end a plain raw string early.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"J({"websiteUrl": "javascript:alert(1)", "privacyPolicyUrl": "", "storeId": "",
             "socialMedia": {}})J",
         "links.json: \"websiteUrl\" is not a link the game may open (https, http, file or "
         "appstream): \"javascript:alert(1)\""},
        {R"J({"websiteUrl": "", "privacyPolicyUrl": "", "storeId": 5, "socialMedia": {}})J",
         "links.json: \"storeId\" is not a string"},
        {R"J({"websiteUrl": "", "privacyPolicyUrl": "", "storeId": ""})J",
         "links.json: missing object \"socialMedia\""},
        {R"J({"websiteUrl": "", "privacyPolicyUrl": "", "storeId": "", "socialMedia": {
             "facebook": {"pageId": "", "handle": ""}}})J",
         "links.json: missing key \"socialMedia.facebook.webAddress\""},
    };
    for (const auto& [text, message] : cases) {
        try {
            LinksConfiguration::FromJson(text, "links.json");
            // Reached only when nothing was thrown. It records a failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "accepted " << text;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

// Answers the two flags it is given.
class FlagProgress : public Tolvik::Progress::AbstractProgress {
  public:
    // Both are false at first, as for a player who has neither rated the game nor visited a page.
    bool rated = false;
    bool visited = false;
    int GetLevelCountForPack(int) const override { return 0; }
    int GetCompletedLevelsForPack(int) const override { return 0; }
    int CountCompletedLevels() const override { return 0; }
    bool HasRatedGame() const override { return rated; }
    bool HasVisitedSocialMediaPage() const override { return visited; }
    void SaveFile() override {}
};

// Runs the scene once with both flags clear and once with both set. The builder captures the loop
// variable by reference, so the scene has to be loaded within the same turn of the loop.
TEST_F(Links, ABadgeIsGoneAtStartWhenItsFlagIsAlreadySet) {
    for (const bool alreadySet : {false, true}) {
        scene.RegisterScene("menu", [&](Engine::Scene& s) {
            auto* progress = s.CreateObject("Progress")->AddComponent<FlagProgress>();
            progress->rated = alreadySet;
            progress->visited = alreadySet;
            for (const char* name : {"Rate Badge", "Social Badge"}) {
                Engine::GameObject& badge = *s.CreateObject(name);
                // The badge's exit: one run from full size to nothing, which then destroys the
                // badge. It starts inactive, so a badge whose flag is clear is not removed by its
                // own animation.
                auto* exit = badge.AddComponent<Tolvik::Animation::ScaleAnimation>();
                exit->loops = 1;
                exit->zeroValue = 1.0f;
                exit->oneValue = 0.0f;
                exit->initialState = Tolvik::Animation::LoopableAnimation::State::INACTIVE;
                exit->endAction = Tolvik::Animation::AnimationEndAction::DESTROY_GAME_OBJECT;
                // Compared as a string, since comparing two char pointers would compare addresses
                // and not the text.
                if (std::string(name) == "Rate Badge") {
                    badge.AddComponent<Tolvik::Externals::DestroyIfGameRated>()->progress =
                        progress;
                } else {
                    badge.AddComponent<Tolvik::Externals::DestroyIfSocialMediaPageVisited>()
                        ->progress = progress;
                }
            }
        });
        scene.LoadScene("menu");
        // Ref can be asked whether its object still lives; a plain pointer could not be used once
        // the badge is destroyed.
        const Engine::Ref<Engine::GameObject> rate(scene.Find("Rate Badge"));
        const Engine::Ref<Engine::GameObject> social(scene.Find("Social Badge"));
        // A single frame of a sixtieth of a second is all a badge gets: with its flag set it must
        // be gone by the end of it.
        scene.Frame(1.0f / 60.0f);
        EXPECT_EQ(rate.IsAlive(), !alreadySet);
        EXPECT_EQ(social.IsAlive(), !alreadySet);
    }
}

}  // namespace
