"""Development-build helpers in the level: the game-speed panel and the screenshot key (F12),
both gone in release builds with the panel."""

from . import ui
from .scene import action, comp, obj


def test_stuff_panel():
    speeds = [("TimeSet05", "x0.5"), ("TimeSet1", "x1"), ("TimeSet2", "x2"), ("TimeSet4", "x4")]
    buttons = [ui.button("Speed" + op[7:], text, [action("testStuff", "TestStuff", op)],
                         anchor="top", position=(-114 + 76 * i, 8), size=(70, 40), font=20,
                         color=[0.85, 0.85, 0.85, 0.8])
               for i, (op, text) in enumerate(speeds)]
    # F12 clicks it; the picture goes to Screenshots/ in the user's data folder.
    buttons.append(obj("Screenshot", id="screenshoter", components=[
        comp("Button", onClick=[action("screenshoter", "Screenshoter", "Screenshot")]),
        comp("KeyShortcut", inputButton="Screenshot"),
        comp("Screenshoter", Path="/Screenshots/", NameScreenshotFile="Screenshot",
             Format="png", SuperSize=1)]))
    return obj("TestStuff", id="testStuff", components=[
        comp("Canvas", referenceResolution=[1280, 720], matchWidthOrHeight=1, sortOrder=40),
        comp("TestStuff")], children=buttons)


def game_objects():
    return [test_stuff_panel()]
