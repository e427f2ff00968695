/*
 * Pins down which handlers a raise runs when the subscriptions change between raises or in the
 * middle of one. Two listeners on separate objects record the values they get, and a hook inside
 * the first one's handler edits the list, raises again or destroys the other's object. A raise
 * goes through the list it began with, except that a handler whose target has been destroyed is
 * skipped.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "tests/engine/core/CoreFixture.h"

namespace engine_test {
namespace {

using engine::Event;
using engine::GameObject;

class Listener : public engine::Behaviour {
public:
    std::vector<int> got;
    std::function<void()> during;
    void OnValue(int value) {
        // Recorded before the hook runs, so a raise made by the hook appends after the outer
        // value: {1, 2}, not {2, 1}.
        got.push_back(value);
        if (during) during();
    }
    // Negated so that the record tells which method ran: raising 3 leaves 3 from OnValue and -3
    // from here.
    void OnOther(int value) { got.push_back(-value); }
};

class EventTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        runtime.RegisterScene("s", [] {});
        runtime.LoadScene("s");
        a = GameObject::Create("a")->AddComponent<Listener>();
        b = GameObject::Create("b")->AddComponent<Listener>();
    }
    Event<int> changed;
    Listener* a = nullptr;
    Listener* b = nullptr;
};

TEST_F(EventTest, UnsubscribeMatchesTargetAndMethod) {
    changed.Subscribe(a, &Listener::OnValue);
    changed.Subscribe(a, &Listener::OnOther);
    changed.Subscribe(b, &Listener::OnValue);
    // Both b and OnOther appear among the subscriptions, but not as a pair, so nothing is removed.
    EXPECT_FALSE(changed.Unsubscribe(b, &Listener::OnOther));
    EXPECT_TRUE(changed.Unsubscribe(a, &Listener::OnValue));
    changed.Raise(3);
    EXPECT_EQ(a->got, std::vector<int>{-3});
    EXPECT_EQ(b->got, std::vector<int>{3});
    EXPECT_EQ(changed.count(), 2u);
}

TEST_F(EventTest, NamedAndFreeHandlersUnsubscribeByTheirName) {
    int total = 0;
    changed.Subscribe(nullptr, "sum", [&total](int v) { total += v; });
    changed.Subscribe(a, "log", [this](int v) { a->got.push_back(v); });
    changed(2);
    EXPECT_TRUE(changed.Unsubscribe(nullptr, "sum"));
    // The target counts as well as the name: "log" belongs to a, so asking with b fails and a
    // still receives the 5.
    EXPECT_FALSE(changed.Unsubscribe(b, "log"));
    changed(5);
    EXPECT_EQ(total, 2);
    EXPECT_EQ(a->got, (std::vector<int>{2, 5}));
}

TEST_F(EventTest, ARaiseRunsTheListItBeganWith) {
    a->during = [this] {
        changed.Unsubscribe(b, &Listener::OnValue);
        changed.Subscribe(b, &Listener::OnOther);
    };
    changed.Subscribe(a, &Listener::OnValue);
    changed.Subscribe(b, &Listener::OnValue);
    changed.Raise(1);
    EXPECT_EQ(b->got, std::vector<int>{1});  // unsubscribed before its turn, yet still on this raise's list
    a->during = nullptr;
    changed.Raise(2);
    EXPECT_EQ(b->got, (std::vector<int>{1, -2}));  // the new subscription runs from the next raise on
    EXPECT_EQ(a->got, (std::vector<int>{1, 2}));
}

TEST_F(EventTest, ARaiseInsideAHandlerRunsTheListAsItIsThen) {
    a->during = [this] {
        a->during = nullptr;
        changed.Unsubscribe(b, &Listener::OnValue);
        changed.Raise(2);
    };
    changed.Subscribe(a, &Listener::OnValue);
    changed.Subscribe(b, &Listener::OnValue);
    // The calls run in this order: a gets 1, the inner raise gives 2 to a alone, then the outer
    // raise goes on and gives 1 to b.
    changed.Raise(1);
    EXPECT_EQ(a->got, (std::vector<int>{1, 2}));
    EXPECT_EQ(b->got, std::vector<int>{1});  // gone from the inner raise, still on the outer one
    EXPECT_EQ(changed.count(), 1u);
}

TEST_F(EventTest, SubscriptionsOfDestroyedTargetsAreDropped) {
    a->during = [this] { engine::Object::DestroyImmediate(b->gameObject()); };
    changed.Subscribe(a, &Listener::OnValue);
    changed.Subscribe(b, &Listener::OnValue);
    changed.Raise(1);  // b dies during the raise and is not called
    EXPECT_EQ(changed.count(), 1u);
    a->during = nullptr;
    // Destroy followed by a step must drop the subscription just as DestroyImmediate did, without
    // an Unsubscribe.
    engine::Object::Destroy(a->gameObject());
    runtime.Step();
    EXPECT_TRUE(changed.empty());
    changed.Raise(2);
}

TEST_F(EventTest, AHandlerMayClearTheEventWhileItRuns) {
    int calls = 0;
    changed.Subscribe(nullptr, "clear", [&](int) {
        ++calls;
        // This removes the handler that is running along with "other", which still has its turn in
        // this raise.
        changed.Clear();
    });
    changed.Subscribe(nullptr, "other", [&](int) { ++calls; });
    changed.Raise(1);
    EXPECT_EQ(calls, 2) << "the raise under way still runs the list it began with";
    changed.Raise(1);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(changed.empty());
}

}  // namespace
}  // namespace engine_test
