/*
 * Plays an HTTP server for a single request, so that a test can see what a client posts. The
 * constructor listens and starts a thread, which reads one complete request and answers it. Finish
 * joins that thread before it returns the text, so call it once before the object is destroyed: a
 * thread still joinable then would end the program.
 */
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "engine/core/Strings.h"

/// Takes one post on a local port and answers it.
class OneShotServer {
public:
    explicit OneShotServer(const std::string& status, const std::string& body = "ok") {
        // Keeps a proxy named in the environment from taking the post.
        setenv("no_proxy", "*", 1);
        // The port is left at 0, so the system picks a free one, and getsockname reads it back.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener, 1);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        url = fmt::format("http://127.0.0.1:{}/log", port);
        thread = std::thread(&OneShotServer::Serve, this,
                             fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body));
    }

    /// Stops listening, and gives what was received.
    std::string Finish() {
        // Wakes the thread if it still waits in accept because no client came.
        shutdown(listener, SHUT_RDWR);
        thread.join();
        close(listener);
        return request;
    }

    int port = 0;
    std::string url;

private:
    bool IsComplete() const {
        const List<std::string> parts = Split(request, "\r\n\r\n");
        // The added "\r" closes a length that stands in the last header, so that 1 does not match
        // 12.
        return parts.HasIndex(1) && Contains(parts[0] + "\r", fmt::format("Content-Length: {}\r", parts[1].size()));
    }

    void Serve(const std::string& answer) {
        const int client = accept(listener, nullptr, nullptr);
        for (char byte = 0; !IsComplete() && read(client, &byte, 1) == 1;) {
            request += byte;
        }
        // MSG_NOSIGNAL turns a client that has already gone into an error instead of a signal that
        // ends the tests.
        send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(client);
    }

    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::thread thread;
    std::string request;
};
