/*
 * Puts EchoHost in the place of the Java side and checks the values that calls return and the
 * messages that come back. A call returns its value at once, whereas a message sent during it
 * waits until a frame runs and then reaches OnResult on the object named "Listener". Values must
 * come back in the type asked for, or JavaError is thrown.
 */
#include "engine/platform/Java.h"

#include "engine/core/Time.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"
#include "tests/support/EngineTest.h"

/// Keeps what Java tells it, and asks again when told to.
class JavaListener : public Component {
public:
    std::vector<std::string> heard;

    void OnResult(const std::string& text) {
        heard.push_back(text);
        // Calls Java while a message is being delivered; the reply must wait for the next frame
        // and not join this delivery.
        if (text == "again") {
            Java::FindClass("demo.Shop").Call("echo", "done");
        }
    }
};
// Messages name their method by a string, so OnResult is listed here to be found by it.
REGISTER(JavaListener, Component, CALLS(OnResult));

namespace {

/// Gives back its first argument; "echo" also sends it as a message.
class EchoHost : public JavaHost {
    bool HasClass(const std::string& name) const override { return name == "demo.Shop"; }

    // "echo" needs a string as its first argument, as std::get throws on another type. Other
    // methods accept anything, and no arguments give an empty value.
    JavaValue Answer(const JavaCall& call) override {
        if (call.method == "echo") {
            Java::Send("Listener", "OnResult", std::get<std::string>(call.arguments[0]));
        }
        return call.arguments.empty() ? JavaValue() : call.arguments[0];
    }
};

class JavaTest : public EngineTest {
protected:
    // The host must be in place before a class is looked up. The name with a slash has to reach
    // HasClass with a dot, as the host knows no other spelling.
    JavaTest() {
        Java::Install(std::make_unique<EchoHost>());
        shop = Java::FindClass("demo/Shop");
    }

    JavaObject shop;
    Ref<JavaListener> listener = Object::Create("Listener")->Add<JavaListener>();
};

TEST_F(JavaTest, ValuesKeepTheirTypes) {
    EXPECT_EQ(shop.Call<std::string>("same", "text"), "text");
    EXPECT_EQ(shop.Call<int>("same", 3, true), 3);
    EXPECT_EQ(shop.Call<float>("same", 0.5f), 0.5f);
    EXPECT_EQ(shop.Call<JavaObject>("same", Java::Activity()), Java::Activity());
    EXPECT_FALSE(shop.Call<JavaObject>("nothing"));
    // The host gives back the int 1, which is not converted to a bool.
    EXPECT_THROW(shop.Call<bool>("same", 1), JavaError);
    EXPECT_THROW(Java::FindClass("demo.Absent").Call("same"), JavaError);
}

TEST_F(JavaTest, AnswersArriveBetweenFramesEvenWhenPaused) {
    Time::SetScale(0);
    shop.Call("echo", "again");
    // Nothing is delivered inside the call itself.
    EXPECT_TRUE(listener->heard.empty());
    RunFrames(1);
    EXPECT_THAT(listener->heard, testing::ElementsAre("again"));
    RunFrames(1);
    EXPECT_THAT(listener->heard, testing::ElementsAre("again", "done"));
}

TEST_F(JavaTest, AHeldCallIsNeverAnswered) {
    shop.Call("echo", "before");
    // The hold works at the time of the call: "before" still arrives although it was delivered
    // later, and "held" is dropped, not put off until the hold ends.
    Java::Hold("echo");
    shop.Call("echo", "held");
    Java::Hold("echo", false);
    shop.Call("echo", "after");
    RunFrames(2);
    EXPECT_THAT(listener->heard, testing::ElementsAre("before", "after"));
}

}  // namespace
