// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/services/WebDownloader.h"

#include "platform/services/CurlLibrary.h"

namespace gw {

namespace {

// Downloads addresses over HTTP on one thread per request and delivers each answer through a
// shared future. fetch starts a job, download runs the libcurl transfer, and the callbacks enforce
// the size cap and cancellation through a Transfer. Workers share only the cancel flag and their
// own finished flag with the downloader; the job list is changed by the calling thread alone,
// without a lock.
struct Transfer {
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    const std::atomic<bool>* cancelled = nullptr;
};

// Content-Length alone does not bound a body, so the cap is held here too.
std::size_t writeBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // Tested before appending, so the body never passes the cap: with 900 bytes held and a cap of
    // 1000, a block of 200 is refused whole. Returning 0 for it makes curl abort.
    if (t.body.size() + bytes > t.maxBytes) {
        t.tooLarge = true;
        return 0;
    }
    t.body.append(data, bytes);
    return bytes;
}

// curl calls this regularly during a transfer, and a nonzero result aborts it.
int checkCancelled(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->cancelled->load() ? 1 : 0;
}

WebResponse download(const std::string& url, const WebDownloader::Limits& limits,
                     const std::atomic<bool>& cancelled) {
    WebResponse response;
    const CurlLibrary* lib = CurlLibrary::get(response.error);
    if (!lib)
        return response;
    CURL* curl = lib->easyInit();
    if (!curl) {
        response.error = "cannot start a download";
        return response;
    }
    Transfer transfer;
    transfer.maxBytes = limits.maxBytes;
    transfer.cancelled = &cancelled;
    char curlError[CURL_ERROR_SIZE] = {};
    lib->easySetopt(curl, CURLOPT_URL, url.c_str());
    lib->easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects have a protocol list of their own, so a server cannot send the transfer on to
    // another scheme.
    lib->easySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    lib->easySetopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    lib->easySetopt(curl, CURLOPT_MAXREDIRS, limits.maxRedirects);
    lib->easySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    lib->easySetopt(curl, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    // Lets curl refuse early when the server announces the size; writeBody covers the other cases.
    lib->easySetopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    // Keeps curl from using signals for timeouts, which would not suit transfers on several
    // threads.
    lib->easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    lib->easySetopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
    lib->easySetopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Progress reports are off by default, and without this line checkCancelled would not be
    // called.
    lib->easySetopt(curl, CURLOPT_NOPROGRESS, 0L);
    lib->easySetopt(curl, CURLOPT_XFERINFOFUNCTION, checkCancelled);
    lib->easySetopt(curl, CURLOPT_XFERINFODATA, &transfer);
    lib->easySetopt(curl, CURLOPT_ERRORBUFFER, curlError);
    const CURLcode code = lib->easyPerform(curl);
    lib->easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    lib->easyCleanup(curl);

    // Size comes first because a block refused by writeBody ends in a general write error, which
    // would hide the real cause.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        response.error = "the answer is larger than " + std::to_string(limits.maxBytes) + " bytes";
    } else if (code != CURLE_OK) {
        // curl's detailed message is preferred; the buffer stays empty when it has none.
        response.error = curlError[0] ? curlError : lib->easyStrerror(code);
    } else if (response.status < 200 || response.status >= 300) {
        response.error = "the server answered " + std::to_string(response.status);
    } else {
        response.ok = true;
        response.body = std::move(transfer.body);
    }
    return response;
}

}  // namespace

WebDownloader::WebDownloader() : WebDownloader(Limits{}) {}

WebDownloader::WebDownloader(Limits limits) : limits_(limits) {}

// A reason with text in it is what makes fetch answer at once without a thread.
std::shared_ptr<WebDownloader> WebDownloader::offline(std::string reason) {
    auto downloader = std::make_shared<WebDownloader>();
    downloader->offlineReason_ = std::move(reason);
    return downloader;
}

WebDownloader::~WebDownloader() {
    // The flag goes up before the first join, so all running transfers start to stop together
    // instead of each being waited for in full.
    cancelled_->store(true);
    for (Job& job : jobs_)
        job.thread.join();
}

std::shared_future<WebResponse> WebDownloader::fetch(std::string url) {
    joinFinished();
    auto promise = std::make_shared<std::promise<WebResponse>>();
    std::shared_future<WebResponse> result = promise->get_future().share();
    if (!offlineReason_.empty()) {
        promise->set_value({.error = offlineReason_});
        return result;
    }
    Job job;
    job.finished = std::make_shared<std::atomic<bool>>(false);
    // The thread owns copies or shared pointers of everything it uses and never touches the
    // downloader itself.
    job.thread = std::thread([promise, url = std::move(url), limits = limits_,
                              cancelled = cancelled_, finished = job.finished] {
        promise->set_value(download(url, limits, *cancelled));
        // Set after the answer is delivered, so joinFinished waits only for a thread that is about
        // to end.
        finished->store(true);
    });
    jobs_.push_back(std::move(job));
    return result;
}

// Run at each fetch, so ended threads do not pile up. The join must come before the erase, since
// destroying a joinable `std::thread` terminates the program.
void WebDownloader::joinFinished() {
    std::erase_if(jobs_, [](Job& job) {
        if (!job.finished->load())
            return false;
        job.thread.join();
        return true;
    });
}

}  // namespace gw
