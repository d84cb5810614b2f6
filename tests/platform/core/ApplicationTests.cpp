// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Application.h"

namespace {

namespace fs = std::filesystem;

// A scratch tree deep enough that looking a few folders up from its program stays inside it.
class AssetsLookup : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("gw-assets-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "a" / "b" / "prefix" / "bin");
    }
    void TearDown() override { fs::remove_all(root_); }

    std::string program() const { return (root_ / "a/b/prefix/bin/groundworks").string(); }
    std::string assetsAt(const std::string& relative) const {
        fs::create_directories(root_ / relative / "scenes");
        return (root_ / relative).string();
    }

    fs::path root_;
};

TEST_F(AssetsLookup, TheConfiguredSourceFolderIsTheLastPlaceLooked) {
    const std::string source = assetsAt("source/assets");
    // folders that hold scenes, in creation order | the folder found
    const struct {
        std::vector<std::string> present;
        std::string found;
    } cases[] = {
        {{}, "source/assets"},
        {{"a/b/prefix/share/groundworks"}, "a/b/prefix/share/groundworks"},
        {{"a/b/prefix/bin/assets"}, "a/b/prefix/bin/assets"},
        {{"a/b/prefix/share/groundworks", "a/b/prefix/bin/assets"}, "a/b/prefix/bin/assets"},
        {{"a/b/assets"}, "a/b/assets"},
    };
    for (const auto& c : cases) {
        fs::remove_all(root_ / "a");
        fs::create_directories(root_ / "a/b/prefix/bin");
        for (const std::string& p : c.present)
            assetsAt(p);
        EXPECT_EQ(gw::Application::findAssetsDirectory(program(), source),
                  (root_ / c.found).string())
            << "with " << c.present.size() << " other folders, expected " << c.found;
    }
}

TEST_F(AssetsLookup, NothingFoundIsEmpty) {
    // A source folder without scenes is not an assets folder.
    fs::create_directories(root_ / "source/assets");
    EXPECT_EQ(gw::Application::findAssetsDirectory(program(), (root_ / "source/assets").string()),
              "");
    EXPECT_EQ(gw::Application::findAssetsDirectory(program()), "");
}

}  // namespace
