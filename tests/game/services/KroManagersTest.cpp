/*
 * Checks three service managers. KroAdmobManager offers no ads but has events that can be raised,
 * KroVideoManager passes those events on to its own subscribers once Init has run, and
 * KroGPGManager follows sign-in results with two buttons and a stored flag. The first fixture
 * loads its scene at once and counts arriving events in a Listener; the second only registers its
 * scene, and each test loads it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/LocalGameServices.h"
#include "engine/platform/Platform.h"
#include "game/persistence/SaveManager.h"
#include "game/services/KroAdmobManager.h"
#include "game/services/KroGPGManager.h"
#include "game/services/KroVideoManager.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace game_test {
namespace {

using game::KroAdmobManager;
using game::KroGPGManager;
using game::KroVideoManager;
using game::SaveManager;

// Counts calls instead of setting flags, so an event that is delivered twice can be told from one
// that is delivered once.
class Listener : public engine::Behaviour {
public:
    void OnVideoCompleted() { ++completed; }
    void OnVideoClosed() { ++closed; }
    void OnVideoFailed() { ++failed; }
    int completed = 0, closed = 0, failed = 0;
};

class KroManagersTest : public engine_test::HeadlessFixture {
protected:
    KroManagersTest() {
        // The builder stores the pointer on each load, so after a restart and a new load the tests
        // use the new listener and not the destroyed one.
        runtime.RegisterScene("host",
                              [this] { listener = engine::GameObject::Create("Listener")->AddComponent<Listener>(); });
        runtime.LoadScene("host");
    }
    void Join() {
        KroVideoManager::videoCompleted().Subscribe(listener, &Listener::OnVideoCompleted);
        KroVideoManager::videoClosed().Subscribe(listener, &Listener::OnVideoClosed);
        KroVideoManager::videoFailed().Subscribe(listener, &Listener::OnVideoFailed);
    }
    // Raises the events of KroAdmobManager while Join subscribes to those of KroVideoManager, so a
    // count can rise only through the relays that Init sets up.
    void RaiseAll() {
        KroAdmobManager::videoCompleted().Raise();
        KroAdmobManager::videoClosed().Raise();
        KroAdmobManager::videoFailed().Raise();
    }

    Listener* listener = nullptr;
};

TEST_F(KroManagersTest, TheManagersAreInert) {
    KroAdmobManager::Init(listener);
    EXPECT_EQ(KroAdmobManager::mono.get(), listener);
    EXPECT_FALSE(KroAdmobManager::APP_ID.empty());
    EXPECT_FALSE(KroAdmobManager::INTERSTITIAL_ID.empty());
    EXPECT_FALSE(KroAdmobManager::HasCachedInsterstitial());
    EXPECT_FALSE(KroAdmobManager::IsVideoAvailable());
    EXPECT_FALSE(KroVideoManager::IsVideoAvailable());
    KroAdmobManager::ShowInterstitial();
    KroAdmobManager::DisplayRewardedVideo();
    KroVideoManager::DisplayAd();
    runtime.Step(5);
    // The show calls above are accepted but put nothing on the ad screen, even after five frames.
    EXPECT_EQ(engine::Platform::adScreen().showing(), false);
}

// Init adds a set of relays on every call and does not replace the earlier one. After the second
// Init one raise arrives twice, so the counts go from 1 to 1 + 2 = 3.
TEST_F(KroManagersTest, TheVideoManagerRelaysEachAdmobEventPerInit) {
    Join();
    RaiseAll();
    EXPECT_EQ(listener->completed, 0);

    KroVideoManager::Init();
    RaiseAll();
    EXPECT_EQ(listener->completed, 1);
    EXPECT_EQ(listener->closed, 1);
    EXPECT_EQ(listener->failed, 1);

    KroVideoManager::Init();
    RaiseAll();
    EXPECT_EQ(listener->completed, 3);
    EXPECT_EQ(listener->closed, 3);
    EXPECT_EQ(listener->failed, 3);
}

// The target and the method together name a subscription, so removing the completed handler leaves
// the same listener's closed handler in place.
TEST_F(KroManagersTest, ASubscriberLeavesByTargetAndMethod) {
    KroVideoManager::Init();
    Join();
    KroVideoManager::videoCompleted().Unsubscribe(listener, &Listener::OnVideoCompleted);
    RaiseAll();
    EXPECT_EQ(listener->completed, 0);
    EXPECT_EQ(listener->closed, 1);
}

// Init runs once before and once after the restart. A count of 1 instead of 2 shows that the first
// set of relays was dropped.
TEST_F(KroManagersTest, ARestartedRuntimeHasNoRelaysLeft) {
    KroVideoManager::Init();
    runtime.Restart();
    runtime.LoadScene("host");
    KroVideoManager::Init();
    Join();
    RaiseAll();
    EXPECT_EQ(listener->completed, 1);
}

class KroGPGManagerTest : public engine_test::HeadlessFixture {
protected:
    KroGPGManagerTest() {
        engine::SceneManager::Register("menu", [this] {
            signIn = engine::GameObject::Create("SignIn");
            signOut = engine::GameObject::Create("SignOut");
            auto* gpg = engine::GameObject::Create("GPG")->AddComponent<KroGPGManager>();
            // The buttons are assigned while the scene is being built, so the manager already has
            // them when its first frame runs.
            gpg->googleSignInButton = signIn;
            gpg->googleSignOutButton = signOut;
            manager = gpg;
        });
    }
    // The cast holds as long as the platform runs its local game services. It gives access to the
    // settings that decide whether a sign-in succeeds.
    engine::LocalGameServices& Services() {
        return static_cast<engine::LocalGameServices&>(engine::Platform::gameServices());
    }

    engine::GameObject* signIn = nullptr;
    engine::GameObject* signOut = nullptr;
    KroGPGManager* manager = nullptr;
};

TEST_F(KroGPGManagerTest, StartingSignedOutShowsSignInAndStoresTheFlagOff) {
    runtime.LoadScene("menu");
    runtime.Step();
    EXPECT_TRUE(signIn->activeSelf());
    EXPECT_FALSE(signOut->activeSelf());
    EXPECT_FALSE(SaveManager::LoadWillAuthGoogle());
}

TEST_F(KroGPGManagerTest, SignInEventsSwitchTheButtonsWhileEnabled) {
    runtime.LoadScene("menu");
    runtime.Step();
    engine::Platform::gameServices().Authenticate();
    runtime.Step(3);
    EXPECT_FALSE(signIn->activeSelf());
    EXPECT_TRUE(signOut->activeSelf());
    EXPECT_TRUE(SaveManager::LoadWillAuthGoogle());

    // A failed attempt after a successful one turns both the buttons and the stored flag back.
    Services().settings.signInSucceeds = false;
    engine::Platform::gameServices().Authenticate();
    runtime.Step(3);
    EXPECT_TRUE(signIn->activeSelf());
    EXPECT_FALSE(SaveManager::LoadWillAuthGoogle());

    // The attempt is set to succeed again, so the unchanged buttons and flag can only come from
    // the manager being disabled.
    manager->SetEnabled(false);
    Services().settings.signInSucceeds = true;
    engine::Platform::gameServices().Authenticate();
    runtime.Step(3);
    EXPECT_TRUE(signIn->activeSelf());
    EXPECT_FALSE(SaveManager::LoadWillAuthGoogle());
}

}  // namespace
}  // namespace game_test
