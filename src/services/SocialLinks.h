// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The publisher's accounts, by application-identifier prefix: data of the build.
struct PrivacyRow {
    std::string_view prefix;  // 10 characters
    std::string_view address;
};
struct PublisherRow {
    std::string_view prefix;       // 15 characters
    std::string_view companyName;  // words joined by '+'
};

std::span<const PrivacyRow> privacyTable();
std::span<const PublisherRow> publisherTable();

// The row whose prefix equals the first `prefix length` characters of `bundle`. An identifier
// shorter than the prefixes matches none.
std::optional<std::string_view> privacyAddressFor(std::string_view bundle);
std::optional<std::string_view> publisherFor(std::string_view bundle);
