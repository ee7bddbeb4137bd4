#include "engine/platform/Http.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "engine/scene/Component.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr const char* kEncodedForm = "step=2&name=%E5%9D%A6%20%26%3D";

/// Takes one post on a local port and answers it.
class OneShotServer {
public:
    explicit OneShotServer(const std::string& status) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener, 1);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        url = fmt::format("http://127.0.0.1:{}/log", ntohs(address.sin_port));
        thread = std::thread([this, status] { Serve(status); });
    }

    /// Stops listening, and gives what was received.
    std::string Finish() {
        shutdown(listener, SHUT_RDWR);
        thread.join();
        close(listener);
        return request;
    }

    std::string url;

private:
    void Serve(const std::string& status) {
        const int client = accept(listener, nullptr, nullptr);
        for (char byte = 0; !request.ends_with(kEncodedForm) && read(client, &byte, 1) == 1;) {
            request += byte;
        }
        const std::string answer = "HTTP/1.1 " + status + "\r\nContent-Length: 2\r\n\r\nok";
        send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(client);
    }

    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::thread thread;
    std::string request;
};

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
    HttpTest() { setenv("no_proxy", "*", 1); }

    std::string PostTo(const std::string& url) {
        const RoutineHandle post = poster->Run(poster->Post(url));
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
    poster->result.clear();
    EXPECT_EQ(PostTo(server.url), "failed");
}

TEST_F(HttpTest, AnAddressWithNoHostFailsAtOnce) {
    for (const char* url : {"", "/game/log", "http://", "http://:8100/log", "http:///game", "file:///etc/passwd"}) {
        poster->result.clear();
        poster->Run(poster->Post(url));
        EXPECT_EQ(poster->result, "failed") << url;
    }
}

}  // namespace
