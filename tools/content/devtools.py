"""Development-build helpers in the level: the game-speed panel (it switches itself off in
release builds)."""

from . import ui
from .scene import action, comp, obj


def test_stuff_panel():
    speeds = [("TimeSet05", "x0.5"), ("TimeSet1", "x1"), ("TimeSet2", "x2"), ("TimeSet4", "x4")]
    buttons = [ui.button("Speed" + op[7:], text, [action("testStuff", "TestStuff", op)],
                         anchor="top", position=(-114 + 76 * i, 8), size=(70, 40), font=20,
                         color=[0.85, 0.85, 0.85, 0.8])
               for i, (op, text) in enumerate(speeds)]
    return obj("TestStuff", id="testStuff", components=[
        comp("Canvas", referenceResolution=[1280, 720], matchWidthOrHeight=1, sortOrder=40),
        comp("TestStuff")], children=buttons)


def game_objects():
    return [test_stuff_panel()]
