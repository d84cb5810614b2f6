// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "services/SocialLinks.h"

#include <array>

namespace {

// Finds the privacy page and the store's publisher name for an application identifier. Both public
// queries run the same lookup over a constant table and compare a fixed number of leading
// characters, 10 for privacy and 15 for publishers. Compile-time checks tie the prefixes in each
// table to that number.
constexpr std::string_view kGroundworksPrivacy = "https://groundworks.example/privacy";
constexpr std::string_view kWorkshopPrivacy = "https://groundworks.example/workshop/privacy";
constexpr std::string_view kKidsPrivacy = "https://groundworks.example/kids/privacy";

constexpr std::array<PrivacyRow, 11> kPrivacy{{
    {"com.ground", kGroundworksPrivacy},
    {"com.gworks", kGroundworksPrivacy},
    {"games.grou", kGroundworksPrivacy},
    {"com.gwsims", kGroundworksPrivacy},
    {"com.pitcre", kWorkshopPrivacy},
    {"com.digsit", kWorkshopPrivacy},
    {"com.rigwor", kWorkshopPrivacy},
    {"net.gworks", kWorkshopPrivacy},
    {"com.tinydo", kKidsPrivacy},
    {"com.kidsbu", kKidsPrivacy},
    {"org.playpi", kKidsPrivacy},
}};

// Prefixes may end in the middle of a word: "com.pitcrew.gam" matches "com.pitcrew.games". The
// names carry '+' for spaces because URLButton appends them to a search link unchanged.
constexpr std::array<PublisherRow, 5> kPublishers{{
    {"com.groundworks", "Groundworks+Games"},
    {"com.gworks.sims", "Groundworks+Simulators"},
    {"com.pitcrew.gam", "Pit+Crew+Workshop"},
    {"com.digsite.fun", "Dig+Site+Studio"},
    {"org.tinydozer.k", "Tiny+Dozer+Kids"},
}};

constexpr std::size_t kPrivacyPrefixLength = 10;
constexpr std::size_t kPublisherPrefixLength = 15;

// Runs at compile time, so a row with a prefix of the wrong length stops the build. Otherwise that
// row could never match.
template <typename Row>
constexpr bool prefixesHaveLength(const Row& rows, std::size_t length) {
    for (const auto& row : rows) {
        if (row.prefix.size() != length)
            return false;
    }
    return true;
}
static_assert(prefixesHaveLength(kPrivacy, kPrivacyPrefixLength));
static_assert(prefixesHaveLength(kPublishers, kPublisherPrefixLength));

// The first matching row wins. For "com.groundworks.dozer" and length 10 the compared prefix is
// "com.ground". The returned pointer refers into rows.
template <typename Row>
const Row* lookup(std::span<const Row> rows, std::string_view bundle, std::size_t length) {
    if (bundle.size() < length)
        return nullptr;
    const std::string_view prefix = bundle.substr(0, length);
    for (const Row& row : rows) {
        if (row.prefix == prefix)
            return &row;
    }
    return nullptr;
}

}  // namespace

std::span<const PrivacyRow> privacyTable() {
    return kPrivacy;
}

std::span<const PublisherRow> publisherTable() {
    return kPublishers;
}

// The view refers to a string literal, so it stays valid after the call.
std::optional<std::string_view> privacyAddressFor(std::string_view bundle) {
    if (const PrivacyRow* row = lookup(privacyTable(), bundle, kPrivacyPrefixLength))
        return row->address;
    return std::nullopt;
}

std::optional<std::string_view> publisherFor(std::string_view bundle) {
    if (const PublisherRow* row = lookup(publisherTable(), bundle, kPublisherPrefixLength))
        return row->companyName;
    return std::nullopt;
}
