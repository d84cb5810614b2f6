// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/services/WebDownloader.h"
#include "support/LocalHttpServer.h"

namespace {

using gw::WebDownloader;
using gw::test::LocalHttpServer;

// Drives WebDownloader with small limits against a LocalHttpServer whose routes each provoke one
// outcome: an answer, an error status, an oversized body, a late answer or a redirect. fetch hands
// back a future, and fetchNow blocks on it, so the table tests run one request at a time. The last
// test instead keeps the shared future and destroys the downloader before reading it. Failures
// come back inside the WebResponse, in ok and error, so the tests need no exception handling.
WebDownloader::Limits tightLimits() {
    WebDownloader::Limits limits;
    limits.connectTimeoutMs = 1000;
    limits.totalTimeoutMs = 400;
    limits.maxBytes = 1000;
    limits.maxRedirects = 2;
    return limits;
}

gw::WebResponse fetchNow(WebDownloader& downloader, const std::string& url) {
    return downloader.fetch(url).get();
}

TEST(WebDownloader, AnswersWithinTheLimitsArriveAndEverythingElseFailsWithAReason) {
    LocalHttpServer server;
    server.route("/list.txt", {200, "a;b\nc;d\n"});
    server.route("/exact", {200, std::string(1000, 'x')});
    server.route("/big", {200, std::string(5000, 'x')});
    // No Content-Length: only the write callback can stop it.
    server.route("/big-unannounced", {200, std::string(5000, 'x'), "", 0, false});
    server.route("/slow", {200, "late", "", 3000});
    server.route("/error", {500, "oops"});
    // /hop1 reaches /list.txt through /hop2 with exactly the two redirects that maxRedirects
    // allows; /loop asks for a third and fails.
    server.route("/hop1", {302, "", "Location: /hop2\r\n"});
    server.route("/hop2", {302, "", "Location: /list.txt\r\n"});
    server.route("/loop", {302, "", "Location: /loop\r\n"});
    // The first request is plain HTTP, so this row shows that the scheme rule also holds for a
    // redirect's target.
    server.route("/to-file", {302, "", "Location: file:///etc/passwd\r\n"});

    WebDownloader downloader(tightLimits());
    struct Case {
        const char* path;
        bool ok;
        const char* body;      // when ok
        const char* errorHas;  // when not ok
    };
    const Case cases[] = {
        // path                ok     body          errorHas
        {"/list.txt", true, "a;b\nc;d\n", ""},
        {"/hop1", true, "a;b\nc;d\n", ""},
        {"/missing", false, "", "404"},
        {"/error", false, "", "500"},
        {"/big", false, "", "larger than 1000"},
        {"/big-unannounced", false, "", "larger than 1000"},
        {"/slow", false, "", "timed out"},
        {"/loop", false, "", "edirect"},
        {"/to-file", false, "", ""},
    };
    for (const Case& c : cases) {
        const gw::WebResponse r = fetchNow(downloader, server.url(c.path));
        EXPECT_EQ(r.ok, c.ok) << c.path << ": " << r.error;
        if (c.ok)
            EXPECT_EQ(r.body, c.body) << c.path;
        else
            EXPECT_NE(r.error.find(c.errorHas), std::string::npos) << c.path << ": " << r.error;
    }
    EXPECT_EQ(fetchNow(downloader, server.url("/exact")).body.size(), 1000u)
        << "a body of exactly the cap is kept";
}

TEST(WebDownloader, OnlyHttpAndHttpsAreFetched) {
    WebDownloader downloader(tightLimits());
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "gopher://127.0.0.1/",
                            "dict://127.0.0.1:1/", ""}) {
        const gw::WebResponse r = fetchNow(downloader, url);
        EXPECT_FALSE(r.ok) << url;
        EXPECT_TRUE(r.body.empty()) << url;
    }
}

TEST(WebDownloader, ADownloaderGoneMidTransferCancelsItAndLeavesTheResultReadable) {
    LocalHttpServer server;
    server.route("/slow", {200, "late", "", 5000});
    WebDownloader::Limits limits = tightLimits();
    // Well past the 5000 ms delay of /slow, so the timeout cannot be what ends the transfer.
    limits.totalTimeoutMs = 20000;
    std::shared_future<gw::WebResponse> pending;
    {
        WebDownloader downloader(limits);
        pending = downloader.fetch(server.url("/slow"));
        // Gives the transfer time to get under way before the closing brace destroys the
        // downloader.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // A wait of zero seconds only polls, so the result must already be there when the destructor
    // returns.
    ASSERT_EQ(pending.wait_for(std::chrono::seconds(0)), std::future_status::ready)
        << "the downloader waits for its threads when it goes";
    EXPECT_FALSE(pending.get().ok);
}

}  // namespace
