/*
 * Posts a form from a routine to a server that the test starts itself, and checks the bytes sent
 * and the text or failure that comes back. PostTo starts the routine and runs frames until it
 * ends, since a request under way is picked up again as frames pass.
 */
#include "engine/platform/Http.h"

#include <thread>

#include "engine/scene/Component.h"
#include "tests/support/EngineTest.h"
#include "tests/support/OneShotServer.h"

namespace {

// The character goes out as its three UTF-8 bytes, the space as %20, and & and = are escaped so
// that they cannot pass for separators.
constexpr const char* kEncodedForm = "step=2&name=%E5%9D%A6%20%26%3D";

class Poster : public Component {
public:
    std::string result;

    Routine Post(std::string url) {
        WebForm form;
        form.Add("step", 2);
        form.Add("name", "坦 &=");
        WebRequest request(url, form);
        co_await request.Send();
        result = request.Failed() ? "failed" : request.Text();
    }
};

class HttpTest : public EngineTest {
protected:
    std::string PostTo(const std::string& url) {
        const RoutineHandle post = poster->Run(poster->Post(url));
        // Yielding gives other threads a turn between frames. There is no time limit, so a request
        // that never ends hangs the test.
        while (post.IsRunning()) {
            RunFrames(1);
            std::this_thread::yield();
        }
        return poster->result;
    }

    Ref<Poster> poster = Object::Create("Poster")->Add<Poster>();
};

TEST_F(HttpTest, PostsItsFieldsInOrder) {
    OneShotServer server("200 OK");
    EXPECT_EQ(PostTo(server.url), "ok");
    EXPECT_THAT(server.Finish(), testing::AllOf(testing::StartsWith("POST /log "), testing::EndsWith(kEncodedForm)));
}

TEST_F(HttpTest, AnErrorStatusAndARefusedConnectionFail) {
    OneShotServer server("500 Broken");
    EXPECT_EQ(PostTo(server.url), "failed");
    server.Finish();
    // Cleared so that the first "failed" cannot pass for the second, which comes from the closed
    // server.
    poster->result.clear();
    EXPECT_EQ(PostTo(server.url), "failed");
}

TEST_F(HttpTest, AnAddressWithNoHostFailsAtOnce) {
    for (const char* url : {"", "/game/log", "http://", "http://:8100/log", "http:///game", "file:///etc/passwd"}) {
        poster->result.clear();
        // No frame is run here, so the routine must have ended by the time Run returns.
        poster->Run(poster->Post(url));
        EXPECT_EQ(poster->result, "failed") << url;
    }
}

}  // namespace
