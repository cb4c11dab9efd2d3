/*
 * Checks the order in which a runtime ends its scene and services, events whose listeners or owner
 * vanish during a raise, and the reading of HTML colors. The ending order is read from a text that
 * the dying objects append to.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/math/Color.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/SceneObject.hpp"

namespace Pelmar::Engine {
namespace {

struct Journal {
    std::string* text = nullptr;
    ~Journal() { *text += "journal"; }
};
struct Writer {
    // Needs the journal to be still alive, so ending the services in the order they were made
    // would break it.
    ~Writer() { *Runtime::Get<Journal>().text += "writer "; }
};
struct Signer : Component {
    void OnDestroy() override { *Runtime::Get<Journal>().text += "scene "; }
};

TEST(Runtime, EndsTheSceneThenTheServicesNewestFirstAndCanRunAgain) {
    for (int run = 0; run < 2; ++run) {
        // Declared outside the runtime's block because the destructors write to it while the
        // runtime ends.
        std::string text;
        {
            Runtime runtime;
            SceneObject::Create("signer").AddComponent<Signer>();
            Runtime::Get<Journal>().text = &text;
            Runtime::Get<Writer>();
        }
        EXPECT_EQ(text, "scene writer journal");
    }
}

TEST(Event, SkipsListenersThatEndDuringARaiseAndSurvivesItsOwnDestruction) {
    std::optional<Event<int>> event(std::in_place);
    std::optional<Object> mortal(std::in_place);
    const Object leaver;
    int sum = 0;
    event->Subscribe([&](int value) {
        sum += value;
        mortal.reset();
        event->Unsubscribe(leaver);
        // The event ends while its own Raise is still running, which must not touch it afterwards.
        event.reset();
    });
    event->Subscribe(*mortal, [&](int) { sum += 10; });
    event->Subscribe(leaver, [&](int) { sum += 100; });
    event->Raise(1);
    // Only the first listener added its 1; the others would have made it 11, 101 or 111.
    EXPECT_EQ(sum, 1);
}

TEST(Color, ReadsHtmlTextAndRefusesTheRest) {
    EXPECT_EQ(Color::FromHtml("#f80")->ToHtml(), "#FF8800FF");
    EXPECT_EQ(Color::FromHtml("#12aB5678")->ToHtml(), "#12AB5678");
    EXPECT_EQ(Color::FromHtml("White"), Color::White());
    // Among these are a wrong number of digits, a letter beyond f, a sign in place of a digit and
    // a missing #.
    for (const char* bad : {"", "#", "#12345", "#12345g", "#-12345", "123456"})
        EXPECT_FALSE(Color::FromHtml(bad)) << bad;
}

}  // namespace
}  // namespace Pelmar::Engine
