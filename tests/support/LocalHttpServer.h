// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace gw::test {

// A small HTTP/1.1 server on 127.0.0.1 for download tests. Each path answers with its route;
// any other path gets 404. It stops when destroyed, and by itself after `lifetime` at the latest.
class LocalHttpServer {
public:
    struct Route {
        int status = 200;
        std::string body;
        std::string extraHeaders;  // full header lines, each ending in "\r\n"
        int delayMs = 0;           // before the answer starts
        bool withLength = true;    // false: the body ends when the connection closes
    };

    // The socket is bound and listening before the constructor returns, so a client may connect at
    // once; the kernel queues it until the acceptor thread gets to it.
    explicit LocalHttpServer(std::chrono::seconds lifetime = std::chrono::seconds(60))
        : deadline_(std::chrono::steady_clock::now() + lifetime) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, so servers in parallel test runs do not
        // collide. The chosen number is read back with getsockname below.
        address.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 16);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        acceptor_ = std::thread([this] { acceptLoop(); });
    }

    // The order matters. The flag ends the loops, and the acceptor is joined first because it
    // alone adds to connections_, which must not grow while it is walked. The listener is closed
    // once no thread polls it.
    ~LocalHttpServer() {
        stopping_ = true;
        acceptor_.join();
        for (std::thread& t : connections_)
            t.join();
        ::close(listener_);
    }

    // The threads hold this object's address, so it must stay where it was built.
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // May be called while the server runs and replaces an earlier route for the path. A request
    // already being answered keeps the copy it took.
    void route(const std::string& path, Route r) {
        std::lock_guard lock(mutex_);
        routes_[path] = std::move(r);
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Counts a connection once its request has been read, before any delay and whatever the
    // status, so 404 answers are included.
    int requestCount() const { return requests_.load(); }

private:
    bool expired() const { return stopping_ || std::chrono::steady_clock::now() > deadline_; }

    void acceptLoop() {
        while (!expired()) {
            // Waiting at most 50 ms at a time lets the loop notice stopping or the deadline
            // without a client having to connect.
            pollfd p{listener_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                continue;
            // One thread for each connection, so a route with a long delay does not hold up the
            // others.
            connections_.emplace_back([this, client] { serve(client); });
        }
    }

    // Answers one request and closes. Reading stops at the blank line that ends the headers; a
    // request body is not interpreted.
    void serve(int client) {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos && !expired()) {
            pollfd p{client, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        ++requests_;
        // Takes the text between the first two spaces. In "GET /a HTTP/1.1" the path starts at 4
        // and the next space is at 6, giving "/a".
        const std::size_t pathStart = request.find(' ') + 1;
        const std::string path =
            request.substr(pathStart, request.find(' ', pathStart) - pathStart);
        // The route is copied under the lock, so neither the delay nor a slow send blocks route()
        // or other connections.
        Route r;
        {
            std::lock_guard lock(mutex_);
            auto it = routes_.find(path);
            if (it == routes_.end())
                r = Route{404, "not here"};
            else
                r = it->second;
        }
        // Sleeps in 10 ms steps so that destroying the server does not have to wait out a long
        // delay.
        const auto wakeAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(r.delayMs);
        while (std::chrono::steady_clock::now() < wakeAt && !expired())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::string answer = "HTTP/1.1 " + std::to_string(r.status) + " X\r\nConnection: close\r\n";
        if (r.withLength)
            answer += "Content-Length: " + std::to_string(r.body.size()) + "\r\n";
        // The extra headers bring their own line ends, so the single line break added here is the
        // blank line before the body.
        answer += r.extraHeaders + "\r\n" + r.body;
        std::size_t sent = 0;
        while (sent < answer.size() && !expired()) {
            // A send may take only part of the answer, hence the loop. MSG_NOSIGNAL turns a client
            // that hung up into an error return instead of a signal that would end the test
            // process.
            const ssize_t n =
                ::send(client, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                break;
            sent += static_cast<std::size_t>(n);
        }
        ::close(client);
    }

    std::chrono::steady_clock::time_point deadline_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> requests_{0};
    std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::thread acceptor_;
    // Finished threads stay here until the destructor joins them.
    std::vector<std::thread> connections_;
};

}  // namespace gw::test
