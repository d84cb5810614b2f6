// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "platform/core/Reflection.h"

namespace gw {

// A data asset stored with the game (a JSON file of a record type), shared by every field that
// names the same file. In scene JSON it is the file's path relative to the assets folder.
template <typename T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::string path, std::shared_ptr<const T> asset)
        : path_(std::move(path)), asset_(std::move(asset)) {}

    const T* get() const { return asset_.get(); }
    const T* operator->() const { return asset_.get(); }
    explicit operator bool() const { return asset_ != nullptr; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::shared_ptr<const T> asset_;
};

// Reads an asset file into its record; throws FieldError naming the file. A JSON file of the
// record's fields unless a record type gives its own decoder (binary model files do).
template <typename T>
struct AssetDecoder {
    static std::shared_ptr<const T> decode(const std::string& file, ReferenceResolver& refs) {
        std::ifstream in(file, std::ios::binary);
        if (!in)
            throw FieldError("cannot read asset file " + file);
        std::stringstream text;
        text << in.rdbuf();
        const Json data = Json::parse(text.str(), nullptr, false);
        if (data.is_discarded())
            throw FieldError("asset file " + file + " is not valid JSON");
        auto asset = std::make_shared<T>();
        try {
            FieldCodec<T>::read(data, *asset, refs);
        } catch (const FieldError& e) {
            throw FieldError("asset file " + file + ": " + e.what());
        }
        return asset;
    }
};

template <typename T>
struct FieldCodec<AssetRef<T>> {
    static void read(const Json& j, AssetRef<T>& out, ReferenceResolver& refs) {
        if (j.is_null()) {
            out = {};
            return;
        }
        if (!j.is_string())
            detail::throwType("an asset path", j);
        const std::optional<std::string> found = refs.assetPath(j.get<std::string>());
        if (!found)
            throw FieldError("asset path " + j.dump() + " must be inside the assets folder");
        const std::string& file = *found;
        static std::map<std::string, std::shared_ptr<const T>> cache;
        if (auto it = cache.find(file); it != cache.end()) {
            out = AssetRef<T>(j.get<std::string>(), it->second);
            return;
        }
        std::shared_ptr<const T> asset = AssetDecoder<T>::decode(file, refs);
        cache[file] = asset;
        out = AssetRef<T>(j.get<std::string>(), asset);
    }
    static Json write(const AssetRef<T>& v) { return v ? Json(v.path()) : Json(nullptr); }
    static void copy(const AssetRef<T>& from, AssetRef<T>& to, const RemapTable&) { to = from; }
};

}  // namespace gw
