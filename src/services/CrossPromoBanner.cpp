// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "services/CrossPromoBanner.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/ApplicationIdentifier.h"
#include "platform/services/PictureDecoder.h"
#include "platform/services/ServiceSettings.h"
#include "platform/services/UrlOpener.h"
#include "platform/services/WebDownloader.h"

namespace {

// Runs a cross-promotion banner. onStart or a call of Show starts the ShowBanner sequence, which
// waits, downloads the game list, filters it into tempBase through Init, picks one entry and
// downloads its picture. The image, the canvas and bannerAppURL are touched only once that picture
// has decoded, so a failure before then leaves all three as they were. BtnBanner opens the stored
// address and hides the canvas.
constexpr float kFirstWaitSeconds = 0.15f;

// The search resumes behind the inserted text, so a replacement that contains the placeholder is
// not replaced again. The searched text must not be empty, or the loop would never end.
void replaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

void CrossPromoBanner::describe(gw::TypeBuilder<CrossPromoBanner>& t) {
    t.field("showOnStart", &CrossPromoBanner::showOnStart);
    t.field("delay", &CrossPromoBanner::delay);
    t.field("removeThisApp", &CrossPromoBanner::removeThisApp);
    t.field("bannerServerURL", &CrossPromoBanner::bannerServerURL);
    t.field("bannerAppURL", &CrossPromoBanner::bannerAppURL);
    t.field("uiBannerImg", &CrossPromoBanner::uiBannerImg);
    t.field("tempBase", &CrossPromoBanner::tempBase);
    t.operation("Show", &CrossPromoBanner::Show);
    t.operation("BtnBanner", &CrossPromoBanner::BtnBanner);
}

// Starts at this object's own node and climbs through the parents. The result is null when none of
// them has a canvas, so callers must check it.
gw::Canvas* CrossPromoBanner::CanvasBanner() const {
    for (gw::Node* n = &node(); n; n = n->parent()) {
        if (auto* canvas = n->object().getComponent<gw::Canvas>())
            return canvas;
    }
    return nullptr;
}

void CrossPromoBanner::onStart() {
    // The build's list server, when it names one, stands for the scene's.
    if (const auto* settings = world().service<gw::ServiceSettings>();
        settings && !settings->crossPromoServer.empty())
        bannerServerURL = settings->crossPromoServer;
    // Without showOnStart the delay becomes -1, which ShowBanner treats like 0: a later Show waits
    // the default 0.15 s, whatever delay the scene had set.
    if (showOnStart)
        Show();
    else
        delay = -1.0f;
}

void CrossPromoBanner::Show() {
    startSequence(ShowBanner());
}

// Creates the world's downloader on first use and registers it as a service, so later calls find
// the same one.
gw::WebDownloader& CrossPromoBanner::downloader() {
    if (!world().service<gw::WebDownloader>())
        world().setService(std::make_shared<gw::WebDownloader>());
    return *world().service<gw::WebDownloader>();
}

gw::Sequence CrossPromoBanner::ShowBanner() {
    const std::string platform = "android";
    co_await gw::waitSeconds(delay > 0.0f ? delay : kFirstWaitSeconds);

    std::string address = bannerServerURL;
    replaceAll(address, "{0}", GetCompanyName());
    replaceAll(address, "{1}", platform);
    if (address.empty())
        co_return;
    // The future stays a local of the sequence because get() returns a reference into its shared
    // state, and that reference is read until the list has been parsed.
    const std::shared_future<gw::WebResponse> list = downloader().fetch(address);
    co_await gw::waitForJob(list);
    const gw::WebResponse& text = list.get();
    if (!text.ok) {
        gw::logWarning("Cross-promotion list ", address, ": ", text.error);
        co_return;
    }
    if (text.body.empty())
        co_return;
    Init(text.body);
    if (tempBase.empty())
        co_return;

    // Taken as a copy: the sequence suspends again below, and a call of Init in the meantime would
    // clear tempBase under a reference.
    const CrossGame picked = tempBase[static_cast<std::size_t>(
        world().random().range(0, static_cast<int>(tempBase.size())))];
    const std::shared_future<gw::WebResponse> picture = downloader().fetch(picked.img);
    co_await gw::waitForJob(picture);
    const gw::WebResponse& bytes = picture.get();
    std::string error;
    std::optional<gw::Sprite> sprite;
    if (bytes.ok)
        sprite = gw::decodePicture(bytes.body, error);
    else
        error = bytes.error;
    // One check covers both failures, as error holds either the download's message or the
    // decoder's.
    if (!sprite) {
        gw::logWarning("Cross-promotion picture ", picked.img, ": ", error);
        co_return;
    }
    sprite->pivot = {sprite->width / 2, sprite->height / 2};
    if (uiBannerImg)
        uiBannerImg->sprite = std::make_shared<const gw::Sprite>(std::move(*sprite));
    if (gw::Canvas* canvas = CanvasBanner())
        canvas->setEnabled(true);
    bannerAppURL = picked.GetUrl();
}

// Gives the second dot-separated word of the identifier. For "com.example.game" the dots are at 3
// and 11, so 7 characters from position 4 give "example". Without a dot the result is empty; with
// a single dot it is everything behind it.
std::string CrossPromoBanner::GetCompanyName() const {
    const std::string& id = gw::Application::identifier();
    const std::size_t first = id.find('.');
    if (first == std::string::npos)
        return {};
    const std::size_t second = id.find('.', first + 1);
    return id.substr(first + 1,
                     second == std::string::npos ? std::string::npos : second - first - 1);
}

// tempBase is cleared before parsing, so an unusable list leaves it empty and ShowBanner stops
// there instead of picking from an older list.
void CrossPromoBanner::Init(const std::string& _txtFile) {
    tempBase.clear();
    std::string problem;
    std::optional<std::vector<CrossGame>> games = parseCrossPromoList(_txtFile, problem);
    if (!games) {
        gw::logWarning("Cross-promotion list is unusable: ", problem);
        return;
    }
    for (CrossGame& game : *games) {
        // The identifier becomes part of a store link.
        if (!gw::isApplicationIdentifier(game.bundle)) {
            gw::logWarning(
                "Cross-promotion list: skipping an entry whose bundle is not an "
                "application identifier");
            continue;
        }
        tempBase.push_back(std::move(game));
    }
    RemoveThis();
}

// May leave tempBase empty when this game was the only entry, which is why ShowBanner tests it
// after Init and before picking.
void CrossPromoBanner::RemoveThis() {
    if (!removeThisApp)
        return;
    std::string self = gw::Application::identifier();
    // The character is taken as unsigned because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(self.begin(), self.end(), self.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto it = std::find_if(tempBase.begin(), tempBase.end(),
                           [&](const CrossGame& g) { return g.bundle == self; });
    if (it != tempBase.end())
        tempBase.erase(it);
}

// The canvas is only disabled, so a later Show can bring the banner back with a new pick.
void CrossPromoBanner::BtnBanner() {
    gw::logInfo("OPEN ", bannerAppURL);
    gw::UrlOpener::open(bannerAppURL);
    if (gw::Canvas* canvas = CanvasBanner())
        canvas->setEnabled(false);
}
