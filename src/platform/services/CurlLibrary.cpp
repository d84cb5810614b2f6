// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/services/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace gw {

namespace {

// Loads libcurl at run time and keeps a table of its functions. CurlLibrary::get runs load under a
// once flag; load opens the library, resolves each name through find and starts libcurl's global
// state. The outcome, a table or an error text, stays in a static that later callers share.
template <typename Function>
bool find(void* library, const char* name, Function& out, std::string& error) {
    void* symbol = dlsym(library, name);
    if (!symbol) {
        error = std::string("libcurl has no ") + name;
        return false;
    }
    out = reinterpret_cast<Function>(symbol);
    return true;
}

// The calls may be used only when ok is true; otherwise error tells which step failed.
struct Loaded {
    CurlLibrary calls{};
    bool ok = false;
    std::string error;
};

Loaded load() {
    Loaded loaded;
    // Never closed: the library's global state lives as long as the program.
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        loaded.error = std::string("cannot load libcurl: ") + (why ? why : "unknown reason");
        return loaded;
    }
    CURLcode (*globalInit)(long) = nullptr;
    CurlLibrary& c = loaded.calls;
    // The chain stops at the first missing symbol, so error names that one, and globalInit is
    // called only after it was found.
    loaded.ok = find(library, "curl_global_init", globalInit, loaded.error) &&
                find(library, "curl_easy_init", c.easyInit, loaded.error) &&
                find(library, "curl_easy_setopt", c.easySetopt, loaded.error) &&
                find(library, "curl_easy_perform", c.easyPerform, loaded.error) &&
                find(library, "curl_easy_getinfo", c.easyGetinfo, loaded.error) &&
                find(library, "curl_easy_cleanup", c.easyCleanup, loaded.error) &&
                find(library, "curl_easy_strerror", c.easyStrerror, loaded.error);
    if (loaded.ok && globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        loaded.ok = false;
        loaded.error = "libcurl cannot start";
    }
    return loaded;
}

}  // namespace

const CurlLibrary* CurlLibrary::get(std::string& error) {
    static std::once_flag once;
    static Loaded loaded;
    // Threads that arrive during the first load wait here for it to finish. A failure that load
    // reports is kept as well and not tried again.
    std::call_once(once, [] { loaded = load(); });
    if (!loaded.ok) {
        error = loaded.error;
        return nullptr;
    }
    return &loaded.calls;
}

}  // namespace gw
