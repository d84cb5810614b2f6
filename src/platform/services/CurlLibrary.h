// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include <curl/curl.h>

namespace gw {

// The libcurl calls the downloader makes, looked up when the first download starts. Linked with
// the program, libcurl and the TLS, Kerberos and LDAP libraries behind it took about 10 ms of
// every start, for downloads that happen later, on their own thread, if at all.
struct CurlLibrary {
    CURL* (*easyInit)();
    CURLcode (*easySetopt)(CURL*, CURLoption, ...);
    CURLcode (*easyPerform)(CURL*);
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...);
    void (*easyCleanup)(CURL*);
    const char* (*easyStrerror)(CURLcode);

    // Loaded and set up once, from any thread; null, with `error` saying why, where libcurl
    // cannot be loaded.
    static const CurlLibrary* get(std::string& error);
};

}  // namespace gw
