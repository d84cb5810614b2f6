// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <cstddef>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace gw {

struct WebResponse {
    bool ok = false;  // a 2xx answer within the limits
    long status = 0;  // the HTTP status, 0 when there was no answer
    std::string body;
    std::string error;  // why it failed, for the log
};

// Downloads over http and https on worker threads, so a frame never waits for the network. A
// timed sequence awaits the result with waitForJob(). Destroying the downloader cancels what
// is still under way and waits for its threads.
class WebDownloader {
public:
    struct Limits {
        long connectTimeoutMs = 5000;
        long totalTimeoutMs = 15000;
        std::size_t maxBytes = 2 * 1024 * 1024;
        long maxRedirects = 3;
    };

    WebDownloader();
    explicit WebDownloader(Limits limits);
    // A downloader that fetches nothing: every answer is a failure saying `reason`, ready at
    // once, so a run that must replay exactly never waits on the network.
    static std::shared_ptr<WebDownloader> offline(std::string reason);
    ~WebDownloader();
    WebDownloader(const WebDownloader&) = delete;
    WebDownloader& operator=(const WebDownloader&) = delete;

    std::shared_future<WebResponse> fetch(std::string url);
    const Limits& limits() const { return limits_; }

private:
    struct Job {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    void joinFinished();

    Limits limits_;
    std::string offlineReason_;  // empty: online
    std::shared_ptr<std::atomic<bool>> cancelled_ = std::make_shared<std::atomic<bool>>(false);
    std::vector<Job> jobs_;
};

}  // namespace gw
