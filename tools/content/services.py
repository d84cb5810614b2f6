"""The publisher's services in the scenes: the advertising manager with its fake-ad canvas
(both scenes), the reminder, the cross-promotion banner and the rate and share buttons (menu)."""

from . import ui
from .scene import action, comp, obj

# Over every game canvas; the local provider's own panels sit higher still.
AD_CANVAS_SORT = 900
BANNER_CANVAS_SORT = 50


def ads_manager():
    """The manager's object, named as the manager looks its children up."""
    fake_ad = obj("AdCanvas", components=[
        comp("Canvas", referenceResolution=[1280, 720], matchWidthOrHeight=1,
             sortOrder=AD_CANVAS_SORT), ui.focus_group()], children=[
        ui.panel("Backdrop", "center", (0, 0), (4000, 4000), color=[0.05, 0.06, 0.08, 0.94]),
        ui.label("Caption", "Test advertisement (X, Backspace or Enter closes it)", "center", (0, -90),
                 (900, 60), font=30,
                 color=[0.7, 0.72, 0.75, 1]),
        ui.label("FakeMessageText", "", "center", (0, 0), (900, 110), font=72, bold=True),
        ui.button("CloseButton", "X", [], anchor="top-right", position=(-24, 24),
                  size=(96, 96), font=48, extra=[comp("KeyShortcut", inputButton="Back")]),
    ])
    return obj("AdsManager", components=[comp(
        "VTAdsManager", isDebugAds=False, isNeedBanner=False,
        interstitialId="groundworks-interstitial", rewardedId="groundworks-rewarded",
        bannerId="groundworks-banner", bannerType="BottomCenter", isUsedAdsSDK=True)],
        children=[fake_ad])


def reminder():
    return obj("VT_Notifications", components=[comp("VT_Notifications", notification={
        "title": "Break time is over!", "message": "Let's get back to work!", "delay": 86400,
        "timeUnit": "Seconds", "repeats": False, "sound": True, "vibrate": True})])


def cross_promo_banner():
    """Hidden until a promoted game's picture has arrived; the build's setting names the list
    server (none is shipped, so nothing shows)."""
    return obj("CrossPromoCanvas", components=[
        comp("Canvas", enabled=False, referenceResolution=[1280, 720], matchWidthOrHeight=1,
             sortOrder=BANNER_CANVAS_SORT)], children=[
        obj("CrossPromoBanner", id="crossPromoImage", components=[
            ui.rect("bottom-right", (-30, -110), (360, 120)),
            comp("Image", color=[1, 1, 1, 1]),
            comp("Button", onClick=[action("crossPromoImage", "CrossPromoBanner", "BtnBanner")]),
            comp("CrossPromoBanner", showOnStart=True, delay=0, removeThisApp=True,
                 bannerServerURL="", uiBannerImg="crossPromoImage")]),
    ])


def menu_objects():
    return [ads_manager(), reminder(), cross_promo_banner()]


def game_objects():
    return [ads_manager()]


def start_screen_buttons():
    """Rate, more games, share and privacy along the start screen's bottom edge."""
    small = dict(anchor="bottom-left", size=(170, 56), font=22, color=[0.85, 0.85, 0.85, 1])

    def at(column):
        return (30 + column * 186, -30)

    return [obj("PublisherButtons", id="publisherButtons", components=[
        ui.stretch(), comp("URLButton", companyName="Groundworks+Games"),
        comp("VTSocialButtons", title="Groundworks", description="Dig, haul, lift, build",
             facebookButton="shareFacebook", vkButton="shareVk", privacyButton="privacy")],
        children=[
            ui.button("RateUs", "Rate us",
                      [action("publisherButtons", "URLButton", "RateUs")], position=at(0),
                      **small),
            ui.button("MoreGames", "More games",
                      [action("publisherButtons", "URLButton", "FreeGamesBtn")], position=at(1),
                      **small),
            ui.button("ShareFacebook", "Facebook", [], position=at(2), id="shareFacebook",
                      **small),
            ui.button("ShareVk", "VK", [], position=at(3), id="shareVk", **small),
            ui.button("Privacy", "Privacy", [], position=at(4), id="privacy", **small),
        ])]
