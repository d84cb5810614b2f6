// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "services/CrossGame.h"

namespace gw {
class WebDownloader;
}

// Advertises another game of the publisher: downloads the list of promoted games, drops this
// game, picks one at random, downloads its picture and shows it on a banner whose tap opens the
// game's store page.
class CrossPromoBanner : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<CrossPromoBanner>& t);

    using CrossGame = ::CrossGame;

    bool showOnStart = false;
    float delay = 0.0f;  // s before the download when shown on the first frame
    bool removeThisApp = false;
    std::string bannerServerURL;  // {0}: company word, {1}: platform word
    std::string bannerAppURL;     // store link of the entry on show
    gw::Ref<gw::Image> uiBannerImg;
    std::vector<CrossGame> tempBase;

    // The nearest canvas on this object or above it.
    gw::Canvas* CanvasBanner() const;

    void Show();
    void BtnBanner();
    std::string GetCompanyName() const;
    void Init(const std::string& _txtFile);
    void RemoveThis();

protected:
    void onStart() override;

private:
    gw::Sequence ShowBanner();
    gw::WebDownloader& downloader();
};
