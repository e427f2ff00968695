/*
 * Drives the gift dialog in a headless scene: a test sets an offer directly or through a data
 * text, chooses it and, where needed, reports a reward. The outcome is read back from
 * SaveController's points, from the coins still pending and from the awarded panel. A subscription
 * to the coin event counts how often a change was announced. The table tests reuse one Gift
 * component for all their rows, so what a row leaves behind matters to the next one.
 */
#include "game/services/Gift.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/CrossPromotion.h"
#include "content/TovraSdkObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/persistence/SaveController.h"
#include "tests/support/engine/HeadlessFixture.h"
#include "tests/support/engine/PlatformStandIns.h"

// The gift dialog: offers that pay at once, video offers that wait for their video, the offer data text and
// the video gift's points through the wallet and its change event.

namespace game_test {
namespace {

using engine::GameObject;
using game::Gift;
using game::SaveController;

class GiftTest : public engine_test::HeadlessFixture {
protected:
    // The scene builder adds only the component. Its panels, icons and texts are created and
    // assigned after the first frame, so a test must not expect them to be present while the scene
    // loads.
    GiftTest() {
        engine_test::PlatformStandIns::Install(runtime);
        runtime.AddSetup([] {
            content::RegisterMoreGamesTemplate();
            engine::SceneManager::Register("gift", [] {
                content::CreateTovraSdkObject();
                GameObject::Create("Gift")->AddComponent<Gift>();
            });
        });
        EXPECT_TRUE(runtime.LoadScene("gift"));
        runtime.Step();
        gift = GameObject::FindObjectOfType<Gift>();
        gift->gift_dialog = GameObject::Create("Dialog");
        gift->awarded_panel = GameObject::Create("Awarded");
        // Starts hidden, so that Awarded() turns true only when the dialog itself opens the panel.
        gift->awarded_panel->SetActive(false);
        // Each icon gets its own Sprite although the name is the same. The data test compares the
        // pointers, so one shared sprite would make a wrong icon look right.
        for (auto* icon : {&gift->icon_video, &gift->icon_download, &gift->icon_follow, &gift->icon_heart})
            *icon = std::make_shared<engine::Sprite>("icon");
        gift->item1_icon = GameObject::Create("Icon1")->AddComponent<engine::Image>();
        gift->item2_icon = GameObject::Create("Icon2")->AddComponent<engine::Image>();
        gift->item1_title = GameObject::Create("Title1")->AddComponent<engine::Text>();
        gift->item2_button = GameObject::Create("Button2")->AddComponent<engine::Text>();
        // With a null target, the name "count" identifies the subscription. The destructor passes
        // the same pair to remove it, because the lambda holds a pointer to this fixture.
        SaveController::OnCoinChange.Subscribe(nullptr, "count", [this] { ++changes; });
    }
    ~GiftTest() override { SaveController::OnCoinChange.Unsubscribe(nullptr, "count"); }

    bool Awarded() const { return gift->awarded_panel->activeSelf(); }

    Gift* gift = nullptr;
    int changes = 0;
};

// The url decides the path: with kVideoOffer the 80 coins go to pendingCoins and the points stay
// at 0, while 50 coins under an empty url are paid within the click and raise one change event.
TEST_F(GiftTest, ChoosingAnOfferPaysAtOnceUnlessItIsAVideoOffer) {
    struct Case {
        const char* name;
        std::string url;
        int coins;
        int paid;
        int pending;
        bool awarded;
    };
    const std::vector<Case> cases = {
        {"a plain offer of 50", "", 50, 50, 0, true},
        {"an offer with a link pays as well", "https://example.org", 30, 30, 0, true},
        {"a video offer waits", Gift::kVideoOffer, 80, 0, 80, false},
        {"the defaults: a video offer of nothing", Gift::kVideoOffer, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Points live in the preferences, so wiping them lets each row expect its own amount
        // instead of a running total. Hiding the dialogs closes a panel opened by the previous
        // row.
        engine::Prefs::DeleteAll();
        gift->HideAllDialogs();
        gift->url1 = c.url;
        gift->coins1 = c.coins;
        changes = 0;
        gift->Item1Click();
        EXPECT_EQ(SaveController::GetPoints(), c.paid);
        EXPECT_EQ(gift->pendingCoins(), c.pending);
        EXPECT_EQ(Awarded(), c.awarded);
        EXPECT_EQ(changes, c.awarded ? 1 : 0);
        // Pays out whatever is still pending, so the 80 coins of the third row are not carried
        // into the fourth.
        gift->VideoRewarded();
    }
}

TEST_F(GiftTest, TheDefaultSecondOfferIsAVideoOfferAndTheRewardPaysItOnce) {
    EXPECT_EQ(gift->url2, Gift::kVideoOffer);
    gift->coins2 = 80;
    gift->Item2Click();
    EXPECT_FALSE(Awarded());
    gift->VideoRewarded();
    EXPECT_EQ(SaveController::GetPoints(), 80);
    EXPECT_TRUE(Awarded());
    EXPECT_EQ(gift->pendingCoins(), 0);
    gift->HideAwardedDialog();
    // With nothing pending, a second reward adds no coins, so the points stay at 80, yet the
    // awarded panel opens again.
    gift->VideoRewarded();
    EXPECT_EQ(SaveController::GetPoints(), 80);
    EXPECT_TRUE(Awarded());
}

TEST_F(GiftTest, TheOfferDataTextFillsBothOffers) {
    struct Case {
        const char* name;
        std::string data;
        const char* title1;
        int coins1;
        int coins2;
        bool heart;
    };
    // The rows build on each other. In the second, "lots" reads as 0, -3 is taken as it stands,
    // and the unknown icon name "other" gives the video icon. The third has only four parts, so it
    // expects the second row's values to remain.
    const std::vector<Case> cases = {
        {"twelve parts", "heart<->Hi<->d1<->50<->Claim<-><->follow<->T2<->d2<->7<->Go<->video", "Hi", 50, 7, true},
        {"a coin part that is no number", "other<->Hey<->d1<->lots<->b<->u<->x<->T2<->d2<->-3<->b2<->video", "Hey", 0,
         -3, false},
        {"too few parts change nothing", "heart<->No<->d1<->50", "Hey", 0, -3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gift->SetData(c.data);
        EXPECT_EQ(gift->item1_title->text, c.title1);
        EXPECT_EQ(gift->coins1, c.coins1);
        EXPECT_EQ(gift->coins2, c.coins2);
        EXPECT_EQ(gift->item1_icon->sprite, c.heart ? gift->icon_heart : gift->icon_video);
    }
    // Empty parts still count: this text splits into twelve, with the second offer starting at the
    // seventh, so "follow" picks its icon and "Go", the eleventh, its button text.
    gift->SetData("download<-><-><->1<-><-><->follow<-><-><->2<->Go<->video");
    EXPECT_EQ(gift->item1_icon->sprite, gift->icon_download);
    EXPECT_EQ(gift->item2_icon->sprite, gift->icon_follow);
    EXPECT_EQ(gift->item2_button->text, "Go");
}

TEST_F(GiftTest, AWatchedGiftVideoAddsAHundredPointsOnceThroughTheWallet) {
    struct Case {
        const char* name;
        engine::ShowResult result;
        int points;
    };
    const std::vector<Case> cases = {
        {"watched", engine::ShowResult::Finished, 100},
        {"skipped", engine::ShowResult::Skipped, 0},
        {"failed", engine::ShowResult::Failed, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::DeleteAll();
        changes = 0;
        engine_test::PlatformStandIns::videoAds().settings.result = c.result;
        // Differs from the expected 100 on purpose: paying the offer's own amount after the video
        // would show up as 500.
        gift->coins1 = 500;
        gift->url1 = Gift::kVideoOffer;
        gift->Item1Click();
        gift->PlayVideo();
        // The result arrives some frames after PlayVideo, so the points are read only after the
        // video has had time to end.
        runtime.Step(20);
        EXPECT_EQ(SaveController::GetPoints(), c.points);
        EXPECT_EQ(changes, c.points > 0 ? 1 : 0);
        EXPECT_FALSE(Awarded());
    }
}

}  // namespace
}  // namespace game_test
