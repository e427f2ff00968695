#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/platform/AdNetworkClient.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RewardBasedVideoAd.h"
#include "engine/platform/VideoAdClient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/GarageController.h"
#include "game/menus/LevelSelector.h"
#include "game/menus/SceneNavigation.h"
#include "game/menus/ScrollViewController.h"
#include "game/services/Gift.h"
#include "game/services/TovraSdk.h"
#include "game/services/UISdkInterstitial.h"
#include "game/vehicle/kit/CarSound.h"
#include "tests/support/game/FrontBSceneFixture.h"

// Front-end B's garage and level selection in their scenes: the first run, buying, the mode choice, the
// rewarded video's points, the level pages and their locks, and the carousel.

namespace game_test {
namespace {

using engine::GameObject;
using game::GarageController;
using game::LevelSelector;
namespace paths = content::frontb_paths;

// Holds the scene shortcuts shared by the tests. The lookups fetch their object anew at every
// call, because a scene load replaces the garage or the selector that an earlier pointer referred
// to.
class FrontBGarageTest : public FrontBSceneFixture {
protected:
    FrontBGarageTest() { runtime.dt = engine_test::kUiFrameDt; }

    // One frame is stepped after the load, so time has already moved by one dt when a test takes
    // over. A failed ASSERT here returns from this helper alone; the calling test carries on.
    void Enter(const char* scene) {
        ASSERT_TRUE(runtime.LoadScene(scene));
        runtime.Step();
    }
    // "Menu" first, as a player comes: it leaves the edition holder and the facade behind.
    void EnterGarage() {
        Enter(paths::kMenuScene);
        Enter(paths::kGarageScene);
    }
    // Null outside the garage scene, which the test of the mode choice's back button checks after
    // leaving it.
    static GarageController* Garage() { return GarageController::_instance.get(); }
    static LevelSelector* Selector() { return GameObject::FindObjectOfType<LevelSelector>(); }
    static std::string Active() { return engine::SceneManager::GetActiveScene().name(); }
    // False both for an object that is not found and for one hidden by itself or by a parent, so a
    // false result does not tell the two apart.
    static bool Shown(const char* path) {
        GameObject* object = GameObject::Find(path);
        return object && object->activeInHierarchy();
    }
    // Counts exact matches in the list of toasts shown so far. The list grows while a test runs,
    // so a loop over cases has to compare the count before and after.
    static int ToastCount(const std::string& text) {
        int count = 0;
        for (const std::string& toast : engine_test::PlatformStandIns::toastTexts()) count += toast == text;
        return count;
    }
};

// A first visit pays 1000 points for each level already stored, here 3 levels for 3000, and sets
// "firstrun". That flag blocks the payment from then on, as the third case shows with the same 3
// levels and 0 points.
TEST_F(FrontBGarageTest, TheFirstRunUnlocksTheFirstTruckAndPaysForStoredLevelsOnce) {
    struct Case {
        const char* name;
        // An empty optional leaves the key out of the store altogether, which is how a player
        // without that record looks to the garage.
        std::optional<int> levels;
        std::optional<int> firstrun;
        int points;
    };
    const std::vector<Case> cases = {
        {"a fresh store", std::nullopt, std::nullopt, 0},
        {"three levels from before the garage", 3, std::nullopt, 3000},
        {"a garage already seen", 3, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::DeleteAll();
        if (c.levels) engine::Prefs::SetInt("levels", *c.levels);
        if (c.firstrun) engine::Prefs::SetInt("firstrun", *c.firstrun);
        EnterGarage();
        EXPECT_EQ(SaveController::GetPoints(), c.points);
        EXPECT_EQ(engine::Prefs::GetInt("firstrun"), 1);
        EXPECT_EQ(Garage()->pointsText->text, std::to_string(c.points));
        // The free truck belongs to the first run. The case that starts with the flag set has a
        // cleared store and gets no such unlock, so it is left out of this check.
        if (!c.firstrun) {
            EXPECT_EQ(SaveController::IsVehicleUnlocked(0), 1);
            EXPECT_FALSE(Garage()->buyButton->activeSelf());
        }
        // Coming back pays nothing more.
        EnterGarage();
        // With three stored levels, a second payment would show up here as 6000 instead of 3000.
        EXPECT_EQ(SaveController::GetPoints(), c.points);
    }
}

// The cases sit on both sides of the price: truck 2 costs 14000, so 13999 is refused with a toast,
// 14000 leaves 0 and 20000 leaves 6000. Trucks already owned keep the balance as it was and raise
// no toast.
TEST_F(FrontBGarageTest, BuyingChargesThePriceOnlyForALockedTruckThatThePlayerCanPay) {
    struct Case {
        const char* name;
        int vehicle;
        int points;
        bool ownedBefore;
        bool owned;
        int pointsAfter;
        bool toast;
    };
    const std::vector<Case> cases = {
        {"one point short", 2, 13999, false, false, 13999, true},
        {"exactly enough", 2, 14000, false, true, 0, false},
        {"more than enough", 2, 20000, false, true, 6000, false},
        {"the cheapest priced truck", 3, 8000, false, true, 0, false},
        {"an owned truck costs nothing", 1, 9000, true, true, 9000, false},
        {"the free first truck", 0, 500, true, true, 500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::DeleteAll();
        // Marks the first run as done, so the garage adds no points and unlocks no truck of its
        // own accord. Ownership and balance are then exactly what the case states.
        engine::Prefs::SetInt("firstrun", 1);
        engine::Prefs::SetInt("points", c.points);
        if (c.ownedBefore) SaveController::UnlockVehicle(c.vehicle);
        EnterGarage();
        const int toastsBefore = ToastCount(GarageController::kNotEnoughMoney);
        // The garage opens on truck 0 after the store is cleared, so as many clicks on Next as the
        // index bring up the wanted truck.
        for (int i = 0; i < c.vehicle; ++i) ASSERT_TRUE(engine_test::ClickPath("Canvas/XuanChe/Cheku/Next"));
        ASSERT_EQ(Garage()->selected, c.vehicle);
        EXPECT_EQ(Garage()->buyButton->activeSelf(), !c.ownedBefore);
        if (!c.ownedBefore) {
            EXPECT_EQ(Garage()->priceText->text, std::to_string(Garage()->prices[static_cast<std::size_t>(c.vehicle)]));
            ASSERT_TRUE(engine_test::ClickPath("Canvas/XuanChe/Cheku/Buy"));
        } else {
            // The buy button is hidden for an owned truck, so the handler is called directly to
            // prove that it refuses to charge even without the button's help.
            Garage()->Buy();
        }
        runtime.Step();
        EXPECT_EQ(SaveController::IsVehicleUnlocked(c.vehicle) == 1, c.owned);
        EXPECT_EQ(SaveController::GetPoints(), c.pointsAfter);
        EXPECT_EQ(Garage()->pointsText->text, std::to_string(c.pointsAfter));
        // A purchase has to hide the button at once, while a refused one leaves it in place for
        // another try.
        EXPECT_EQ(Garage()->buyButton->activeSelf(), !c.owned);
        EXPECT_EQ(ToastCount(GarageController::kNotEnoughMoney) - toastsBefore, c.toast ? 1 : 0);
    }
}

// With five trucks, Previous on index 0 goes to 4 and Next on 4 goes back to 0. The visibility
// check comes after both wraps, so a truck left showing by either of them is caught.
TEST_F(FrontBGarageTest, TheArrowsWrapAroundAndShowOneTruckAtATime) {
    EnterGarage();
    GarageController* garage = Garage();
    ASSERT_EQ(garage->vehicles.size(), 5u);
    ASSERT_TRUE(engine_test::ClickPath("Canvas/XuanChe/Cheku/Previous"));
    EXPECT_EQ(garage->selected, 4);
    ASSERT_TRUE(engine_test::ClickPath("Canvas/XuanChe/Cheku/Next"));
    EXPECT_EQ(garage->selected, 0);
    for (std::size_t i = 0; i < garage->vehicles.size(); ++i) EXPECT_EQ(garage->vehicles[i]->activeSelf(), i == 0) << i;
    EXPECT_EQ(garage->CurrentVehicle(), garage->vehicles[0]->transform());
}

// Gives each truck two seconds on the stand, long enough for a drift or fall to show in its
// position. The click at the end of a turn brings up the next truck, and the last click wraps to
// the first.
TEST_F(FrontBGarageTest, EveryTruckOnTheStandStaysStillSilentAndWithoutWarnings) {
    EnterGarage();
    GarageController* garage = Garage();
    for (int i = 0; i < static_cast<int>(garage->vehicles.size()); ++i) {
        SCOPED_TRACE(i);
        engine::Transform* truck = garage->CurrentVehicle();
        ASSERT_NE(truck, nullptr);
        const engine::Vector3 placed = truck->position();
        runtime.StepSeconds(2.0f);
        EXPECT_EQ(truck->position(), placed);
        EXPECT_FALSE(truck->GetComponent<game::CarSound>()->isActiveAndEnabled());
        ASSERT_TRUE(engine_test::ClickPath("Canvas/XuanChe/Cheku/Next"));
    }
    // Read once after the loop, so a warning logged during any truck's turn fails the test.
    for (const engine::LogEntry& entry : runtime.logs().entries())
        EXPECT_NE(entry.level, engine::LogLevel::Warning) << entry.message;
}

// On a fresh store only truck 0 is unlocked, so one click on Next reaches a locked one. Both ways
// onward are tried there: Play must change neither the scene nor the game type, and Choose must
// not open the mode choice.
TEST_F(FrontBGarageTest, ALockedTruckCannotBePlayedAndTheModeChoiceGoesBack) {
    EnterGarage();
    ASSERT_TRUE(engine_test::ClickPath("Canvas/XuanChe/Cheku/Next"));
    Garage()->Play();
    // A scene change would need a frame to show, so the check waits for one; without it, a wrongly
    // started game could go unnoticed.
    runtime.Step();
    EXPECT_EQ(Active(), paths::kGarageScene);
    EXPECT_EQ(SaveController::game_type, 0);
    ASSERT_TRUE(engine_test::ClickPath("Canvas/XuanChe/Cheku/Choose"));
    EXPECT_FALSE(Shown("Canvas/XuanChe/ModeSelect"));

    ASSERT_TRUE(engine_test::ClickPath("Canvas/XuanChe/Cheku/Previous"));
    ASSERT_TRUE(engine_test::ClickPath("Canvas/XuanChe/Cheku/Choose"));
    EXPECT_TRUE(Shown("Canvas/XuanChe/ModeSelect"));
    EXPECT_FALSE(Shown("Canvas/XuanChe/Cheku"));
    ASSERT_TRUE(engine_test::ClickPath("Canvas/XuanChe/ModeSelect/Box/Back"));
    EXPECT_FALSE(Shown("Canvas/XuanChe/ModeSelect"));
    EXPECT_TRUE(Shown("Canvas/XuanChe/Cheku"));
    // The back key leaves for the menu.
    runtime.Tap(engine::KeyCode::Escape);
    EXPECT_EQ(Active(), paths::kMenuScene);
}

// The handler also exists in the level scene, where there is no garage instance to go back to. It
// must cope with that and leave the scene as it is.
TEST_F(FrontBGarageTest, TheModeChoiceBackOutsideTheGarageDoesNothing) {
    EnterGarage();
    Enter(paths::kSelectLevelScene);
    EXPECT_EQ(Garage(), nullptr);
    GameObject::FindObjectOfType<game::SceneNavigation>()->selectmodeBackOnClick();
    runtime.Step();
    EXPECT_EQ(Active(), paths::kSelectLevelScene);
    // The back key goes to the garage.
    runtime.Tap(engine::KeyCode::Escape);
    EXPECT_EQ(Active(), paths::kGarageScene);
}

TEST_F(FrontBGarageTest, AWatchedVideoPaysFiveHundredOnceAndOnlyToItsOwnRequest) {
    struct Case {
        const char* name;
        engine::ShowResult result;
        int points;
    };
    const std::vector<Case> cases = {
        {"watched to the end", engine::ShowResult::Finished, 500},
        {"skipped", engine::ShowResult::Skipped, 0},
        {"failed", engine::ShowResult::Failed, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the store also brings the first run back, but without stored levels it pays 0.
        // The points read below therefore come from the video alone.
        engine::Prefs::DeleteAll();
        EnterGarage();
        engine_test::PlatformStandIns::videoAds().settings.result = c.result;
        ASSERT_TRUE(engine_test::ClickPath("Canvas/XuanChe/Cheku/WatchAd"));
        // The result of a video arrives some frames after the click, so the points are read only
        // after 20 frames.
        runtime.Step(20);
        EXPECT_EQ(SaveController::GetPoints(), c.points);
        EXPECT_EQ(Garage()->pointsText->text, std::to_string(c.points));
    }
}

// A video-ad client that reports the result of each video twice.
class TwiceReportingVideoAds : public engine::VideoAdClient {
public:
    void Initialize(const std::string&, bool) override {}
    bool isInitialized() const override { return true; }
    bool isSupported() const override { return true; }
    // Show has delivered its results by the time it returns, so there is no moment at which a
    // video is still showing.
    bool isShowing() const override { return false; }
    bool IsReady(const std::string&) const override { return true; }
    // Both reports come from inside this call, so the second one arrives before the requester
    // regains control. A guard that is set only after Show returns would come too late.
    void Show(const std::string&, engine::ShowOptions options) override {
        for (int i = 0; i < 2; ++i) options.resultCallback(engine::ShowResult::Finished);
    }
};

TEST_F(FrontBGarageTest, AVideoWhoseRewardIsReportedTwicePaysFiveHundredOnce) {
    struct Case {
        const char* name;
        bool networkVideo;
    };
    // The stand-in's network first: the second case replaces the video-ad client for good.
    const Case cases[] = {{"the ad network's reward", true}, {"the video-ad client's result", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::DeleteAll();
        EnterGarage();
        // With the video-ad client not ready, the request goes to the ad network's rewarded video
        // instead.
        if (c.networkVideo) {
            engine_test::PlatformStandIns::videoAds().settings.ready = false;
        } else {
            engine::Platform::Current().SetVideoAds(std::make_shared<TwiceReportingVideoAds>());
        }
        ASSERT_TRUE(engine_test::ClickPath("Canvas/XuanChe/Cheku/WatchAd"));
        runtime.Step(20);
        // Raised by hand after the first 20 frames, as a repeat of the reward for a request that
        // is already settled. Paying it again would give 1000.
        if (c.networkVideo) engine::Platform::adNetwork().rewardBasedVideo()->OnAdRewarded.Raise({"Reward", 1.0});
        runtime.Step(20);
        EXPECT_EQ(SaveController::GetPoints(), 500);
        EXPECT_EQ(Garage()->pointsText->text, "500");
    }
}

// Each gift is a video offer: claiming one pays its points only after a video watched to the end, once per video,
// so no offer can be claimed again and again for nothing.
TEST_F(FrontBGarageTest, AGiftPaysOnlyForAVideoWatchedToTheEnd) {
    // A pointsPerClaim of 0 stands for a claim that must neither pay nor open the award dialog.
    struct Case {
        const char* name;
        const char* offer;
        engine::ShowResult result;
        bool ready;
        int pointsPerClaim;
    };
    // Without a video first: once the ad network has filled its video, it stays ready.
    const Case cases[] = {
        {"the welcome gift with no video to show", "Item1", engine::ShowResult::Finished, false, 0},
        {"the video gift with no video to show", "Item2", engine::ShowResult::Finished, false, 0},
        {"the welcome gift watched", "Item1", engine::ShowResult::Finished, true, 200},
        {"the video gift watched", "Item2", engine::ShowResult::Finished, true, 100},
        {"the welcome gift skipped", "Item1", engine::ShowResult::Skipped, true, 0},
    };
    // Repeating the claim tells a gift paid per video from one paid a single time: the watched
    // welcome gift must read 200, 400 and then 600.
    constexpr int kClaims = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::DeleteAll();
        // Both video sources follow the case, since either one could serve the offer. They are set
        // before the garage is entered, because a network video filled on the way would stay
        // ready.
        engine_test::PlatformStandIns::videoAds().settings = {.ready = c.ready, .result = c.result};
        engine_test::PlatformStandIns::adNetwork().settings.fill = c.ready;
        EnterGarage();
        ASSERT_TRUE(engine_test::ClickPath("Canvas/Gift"));
        for (int claim = 1; claim <= kClaims; ++claim) {
            ASSERT_TRUE(engine_test::ClickPath(std::string("Overlays/GiftDialog/Box/") + c.offer + "/Button"));
            runtime.Step(20);
            EXPECT_EQ(SaveController::GetPoints(), claim * c.pointsPerClaim);
            EXPECT_EQ(Shown("Overlays/Awarded"), c.pointsPerClaim > 0);
            if (Shown("Overlays/Awarded")) {
                // Closing the dialog makes the next check meaningful; left open, it would pass for
                // the award of the following claim.
                ASSERT_TRUE(engine_test::ClickPath("Overlays/Awarded/Box/Ok"));
            }
        }
    }
}

TEST_F(FrontBGarageTest, AGiftVideoAskedForWhileTheGaragesVideoShowsNeverTakesItsReward) {
    // Leaves the ad network without a video, so it cannot serve the second request while the first
    // one is still running.
    engine_test::PlatformStandIns::adNetwork().settings.fill = false;
    EnterGarage();
    ASSERT_TRUE(engine_test::ClickPath("Canvas/XuanChe/Cheku/WatchAd"));
    // Called before any frame is stepped, so the garage's request is still pending. The gift must
    // be turned away with the "not ready" toast and add nothing: 500 points, not 600.
    GameObject::FindObjectOfType<game::Gift>()->PlayVideo();
    runtime.Step(20);
    EXPECT_EQ(SaveController::GetPoints(), 500);
    EXPECT_EQ(ToastCount(game::TovraSdk::kVideoNotReadyToast), 1);
    runtime.Step(20);
    EXPECT_EQ(SaveController::GetPoints(), 500);
}

TEST_F(FrontBGarageTest, FreeModeDrivesTheTruckOnShowAtFullHitPoints) {
    // With the first run marked as done the garage gives no truck away, so truck 0 has to be
    // unlocked here along with truck 3. The three clicks on Next pass over the locked trucks 1 and
    // 2.
    engine::Prefs::SetInt("firstrun", 1);
    SaveController::UnlockVehicle(0);
    SaveController::UnlockVehicle(3);
    EnterGarage();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(engine_test::ClickPath("Canvas/XuanChe/Cheku/Next"));
    ASSERT_TRUE(engine_test::ClickPath("Canvas/XuanChe/Cheku/Choose"));
    ASSERT_TRUE(engine_test::ClickPath("Canvas/XuanChe/ModeSelect/Box/FreeMode"));
    runtime.Step();
    EXPECT_EQ(Active(), paths::kGameScene);
    EXPECT_TRUE(SaveController::IsFreeMode());
    EXPECT_EQ(SaveController::car_hp, 100);
    EXPECT_EQ(SaveController::GetSelectedVehicle(), 3);
}

// Page numbers count from 0 and the arrows do not wrap: Left is hidden on page 0 and Right on page
// 2.
TEST_F(FrontBGarageTest, LevelPagesShowTheUnlockedRangeAndTheArrowsStopAtTheEnds) {
    struct Page {
        const char* click;  // "", "Left" or "Right"
        int counter;
        bool left;
        bool right;
    };
    struct Case {
        const char* name;
        int levels;
        std::vector<Page> pages;
    };
    const std::vector<Case> cases = {
        {"a fresh store", 0, {{"", 0, false, true}}},
        {"twelve levels", 12, {{"", 0, false, true}, {"Right", 1, true, true}, {"Left", 0, false, true}}},
        {"to the last page and past it",
         29,
         {{"", 0, false, true}, {"Right", 1, true, true}, {"Right", 2, true, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::SetInt("levels", c.levels);
        Enter(paths::kSelectLevelScene);
        for (const Page& page : c.pages) {
            SCOPED_TRACE(page.click);
            // An empty click text means the page is checked as the scene opens it.
            if (*page.click) {
                ASSERT_TRUE(engine_test::ClickPath(std::string("Canvas/") + page.click));
            }
            LevelSelector* selector = Selector();
            EXPECT_EQ(selector->counter, page.counter);
            EXPECT_EQ(Shown("Canvas/Left"), page.left);
            EXPECT_EQ(Shown("Canvas/Right"), page.right);
            for (int i = 0; i < LevelSelector::kPageSize; ++i) {
                const int level = page.counter * LevelSelector::kPageSize + i;
                engine::Button* button = selector->levelButtons[static_cast<std::size_t>(i)].get();
                // The stored number is itself the index of the highest open level. With 12 stored,
                // index 12, labelled 13, is open and index 13, labelled 14, is locked; on a fresh
                // store index 0 is still open.
                const bool locked = level > c.levels;
                EXPECT_EQ(button->gameObject()->GetComponentInChildren<engine::Text>(true)->text,
                          std::to_string(level + 1));
                EXPECT_EQ(button->transform()->GetChild(LevelSelector::kLockChild)->gameObject()->activeSelf(), locked)
                    << level;
                EXPECT_EQ(button->gameObject()->GetComponent<engine::Image>()->sprite,
                          locked ? selector->lokot : selector->button);
            }
        }
    }
    // A third right click keeps the last page.
    Selector()->RightClick();
    // The scene is still the one from the last case, on page 2. Its Right arrow is hidden there,
    // which is why the handler was called directly.
    EXPECT_EQ(Selector()->counter, 2);
    // The last button of the last page: 2 * 10 + 9 is level 29, shown as 30.
    EXPECT_EQ(Selector()->levelButtons[9]->GetComponentInChildren<engine::Text>(true)->text, "30");
}

TEST_F(FrontBGarageTest, ButtonsBeyondTheTenthStayHidden) {
    Enter(paths::kSelectLevelScene);
    LevelSelector* selector = Selector();
    GameObject* extra = GameObject::Create("Extra");
    auto* button = extra->AddComponent<engine::Button>();
    // Appended behind the scene's own buttons, so it has no level on the page. showSet has to hide
    // it and still keep the tenth button visible.
    selector->levelButtons.emplace_back(button);
    selector->showSet(0);
    EXPECT_FALSE(extra->activeSelf());
    EXPECT_TRUE(selector->levelButtons[9]->gameObject()->activeSelf());
}

// The level is read from the button's label and is one less than the number shown, so "13" on the
// first button loads level 12. The whole label must be a number: "3a" is refused, not read as 3.
TEST_F(FrontBGarageTest, OnlyAnOpenLevelsButtonLoadsItAndABadNumberSelectsNothing) {
    struct Case {
        const char* name;
        std::string text;
        bool loads;
        int selected;
    };
    const std::vector<Case> cases = {
        {"the highest open level", "13", true, 12},
        {"the first level", "1", true, 0},
        {"the first locked level", "14", false, 5},
        {"not a number", "x", false, 5},
        {"zero, which would be level -1", "0", false, 5},
        {"a number with more after it", "3a", false, 5},
        {"empty", "", false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::SetInt("levels", 12);
        // Level 5 marks the stored choice. A refused label must leave the 5 in place, not just
        // stay in the scene.
        SaveController::SaveSelectedLevel(5);
        Enter(paths::kSelectLevelScene);
        LevelSelector* selector = Selector();
        engine::Button& button = *selector->levelButtons[0];
        button.gameObject()->GetComponentInChildren<engine::Text>(true)->text = c.text;
        selector->LevelClick(button);
        runtime.Step();
        EXPECT_EQ(Active(), c.loads ? paths::kGameScene : paths::kSelectLevelScene);
        EXPECT_EQ(SaveController::GetSelectedLevel(), c.selected);
    }
}

// The cycle repeats every 10 seconds, so 0.5 and 10.5 expect the same page, as do 3 and 13.
// Neighbouring pages lie 892 units apart.
TEST_F(FrontBGarageTest, TheCarouselShowsEachPageOnItsCycleAndNamesItToThePopUp) {
    Enter(paths::kSelectLevelScene);
    auto* carousel = GameObject::FindObjectOfType<game::ScrollViewController>();
    ASSERT_NE(carousel, nullptr);
    struct Moment {
        float at;
        int index;
        float distance;
    };
    const std::vector<Moment> moments = {
        {0.5f, 0, 892.0f}, {3.0f, 1, 0.0f}, {7.0f, 2, -892.0f}, {10.5f, 0, 892.0f}, {13.0f, 1, 0.0f}};
    // Entering the scene has already used one frame, so the clock starts at dt and not at 0.
    float now = runtime.dt;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        runtime.StepSeconds(m.at - now);
        now = m.at;
        EXPECT_EQ(game::UISdkInterstitial::_index, m.index);
        // The wide tolerance allows for a slide that has not quite settled, while the content
        // itself must sit exactly where distance says.
        EXPECT_NEAR(carousel->distance, m.distance, 30.0f);
        EXPECT_NEAR(carousel->content->localPosition().x, carousel->distance, 1e-3f);
        const engine::Image* dots[] = {carousel->dot1.get(), carousel->dot2.get(), carousel->dot3.get()};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(dots[i]->color, i == m.index ? engine::Color::black : engine::Color::white) << i;
    }
    // Game time stopped freezes the cycle.
    engine::Time::SetTimeScale(0.0f);
    runtime.StepSeconds(5.0f);
    // Five more seconds from 13 would have reached the third page, as 7 seconds into a cycle does;
    // with time stopped the index stays at 1.
    EXPECT_EQ(game::UISdkInterstitial::_index, 1);
}

// The third picture comes only after 5 s: at exactly 5 s the second one still shows, the frame after it slides on.
TEST_F(FrontBGarageTest, TheCarouselMovesToItsThirdPictureJustAfterFiveSeconds) {
    runtime.dt = 1.0f / 64.0f;  // exact in binary, so the cycle's clock reaches 5 s exactly
    Enter(paths::kSelectLevelScene);
    auto* carousel = GameObject::FindObjectOfType<game::ScrollViewController>();
    ASSERT_NE(carousel, nullptr);
    // Entering has stepped one frame, so 319 more make 320, and 320 / 64 is exactly 5 seconds.
    runtime.Step(5 * 64 - 1);
    ASSERT_EQ(carousel->time, 5.0f);
    EXPECT_EQ(game::UISdkInterstitial::_index, 1);
    EXPECT_EQ(carousel->dot2->color, engine::Color::black);
    EXPECT_EQ(carousel->dot3->color, engine::Color::white);
    const float second = carousel->distance;
    runtime.Step();
    EXPECT_EQ(game::UISdkInterstitial::_index, 2);
    EXPECT_EQ(carousel->dot2->color, engine::Color::white);
    EXPECT_EQ(carousel->dot3->color, engine::Color::black);
    // The content moves towards negative positions for later pages, so a smaller distance shows
    // that the slide has begun.
    EXPECT_LT(carousel->distance, second);
}

}  // namespace
}  // namespace game_test
