"""UI widgets for the scene files. Reference resolution 1280 x 720, scaled with the window
height; rectangles are anchored so layouts fit any aspect from 4:3 to 21:9."""

from .scene import comp, obj

WHITE = [1, 1, 1, 1]
INK = [0.12, 0.13, 0.15, 1]
PANEL = [0.1, 0.11, 0.13, 0.82]
ACCENT = [1.0, 0.72, 0.1, 1]     # construction yellow
GOOD = [0.25, 0.7, 0.35, 1]
BAD = [0.8, 0.22, 0.2, 1]

# Anchor presets: (anchorMin, anchorMax, pivot)
ANCHORS = {
    "top-left": ([0, 0], [0, 0], [0, 0]),
    "top": ([0.5, 0], [0.5, 0], [0.5, 0]),
    "top-right": ([1, 0], [1, 0], [1, 0]),
    "left": ([0, 0.5], [0, 0.5], [0, 0.5]),
    "center": ([0.5, 0.5], [0.5, 0.5], [0.5, 0.5]),
    "right": ([1, 0.5], [1, 0.5], [1, 0.5]),
    "bottom-left": ([0, 1], [0, 1], [0, 1]),
    "bottom": ([0.5, 1], [0.5, 1], [0.5, 1]),
    "bottom-right": ([1, 1], [1, 1], [1, 1]),
}


def rect(anchor="center", position=(0, 0), size=(100, 100)):
    lo, hi, pivot = ANCHORS[anchor]
    return comp("UIRect", anchorMin=lo, anchorMax=hi, pivot=pivot,
                position=list(position), size=list(size))


def stretch(margin=0):
    return comp("UIRect", anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 0.5],
                position=[0, 0], size=[-2 * margin, -2 * margin])


def canvas(name, id=None, children=None, active=None, sort=0, extra=None):
    return obj(name, id=id, active=active, children=children, components=[
        comp("Canvas", referenceResolution=[1280, 720], matchWidthOrHeight=1, sortOrder=sort)] +
        (extra or []))


def focus_group(remembers=False):
    """The arrows, the d-pad and the left stick move a focus over the panel's buttons, and
    Enter or A clicks the focused one; panels without it leave the arrows to driving."""
    return comp("FocusGroup", remembersFocus=remembers)


def panel(name, anchor="center", position=(0, 0), size=(400, 300), color=PANEL, id=None,
          children=None, picture=None, active=None, raycast=True):
    image = {"color": color, "raycastTarget": raycast}
    if picture:
        image["picture"] = picture
    return obj(name, id=id, active=active, children=children,
               components=[rect(anchor, position, size), comp("Image", **image)])


def label(name, text, anchor="center", position=(0, 0), size=(400, 60), font=28,
          color=WHITE, align="Center", bold=False, id=None, stretch_margin=None):
    r = stretch(stretch_margin) if stretch_margin is not None else rect(anchor, position, size)
    return obj(name, id=id, components=[
        r, comp("Text", text=text, fontSize=font, color=color, alignment=align, bold=bold)])


def button(name, text, on_click, anchor="center", position=(0, 0), size=(240, 72),
           color=ACCENT, text_color=INK, font=30, id=None, children=None, picture=None,
           interactable=True, extra=None, label_id=None):
    image = {"color": color}
    if picture:
        image["picture"] = picture
    kids = []
    if text:
        kids.append(label(name + "Label", text, font=font, color=text_color, bold=True,
                          stretch_margin=6, id=label_id))
    kids += children or []
    comps = [rect(anchor, position, size), comp("Image", **image),
             comp("Button", onClick=on_click, interactable=interactable,
                  normalColor=[1, 1, 1, 1], pressedColor=[0.75, 0.75, 0.75, 1],
                  disabledColor=[0.55, 0.55, 0.55, 1])]
    comps += extra or []
    return obj(name, id=id, components=comps, children=kids)


def stick(name, horizontal_axis, vertical_axis, anchor, position, size=(230, 230)):
    return obj(name, components=[rect(anchor, position, size),
                                 comp("Image", color=[0.1, 0.1, 0.12, 0.45]),
                                 comp("Stick", horizontalAxis=horizontal_axis,
                                      verticalAxis=vertical_axis, knob=name + "Knob")],
               children=[obj(name + "Knob", id=name + "Knob", components=[
                   rect("center", (0, 0), (90, 90)), comp("Image", color=ACCENT)])])


def lever(name, axis, caption, anchor, position, id=None, size=(86, 260)):
    """An on-screen lever resting in its middle: the machines act only at its two ends. Keys and
    the gamepad work it through `axis`; let go, it springs back to 0.5 (ManipulatorScrollbar)."""
    handle_id = (id or name) + "Handle"
    return obj(name, id=id, components=[
        rect(anchor, position, size), comp("Image", color=[0.1, 0.1, 0.12, 0.45]),
        comp("Scrollbar", id=(id or name) + "Bar", direction="BottomToTop", value=0.5,
             handleSize=0.3, handle=handle_id,
             onPointerDown=[{"target": id or name, "component": "ManipulatorScrollbar",
                             "operation": "OnPointerDown"}],
             onPointerUp=[{"target": id or name, "component": "ManipulatorScrollbar",
                           "operation": "OnPointerUp"}]),
        comp("ManipulatorScrollbar"), comp("AxisLever", axis=axis)], children=[
        obj(name + "Slot", components=[stretch(8), comp("Image", color=[0, 0, 0, 0.35],
                                                        raycastTarget=False)]),
        obj(name + "Handle", id=handle_id, components=[
            # Its height is the scrollbar's handleSize of the track, set by the scrollbar.
            rect("center", (0, 0), (size[0] - 10, 0)), comp("Image", color=ACCENT,
                                                             raycastTarget=False)]),
        label(name + "Caption", caption, "bottom", (0, 34), (size[0] + 40, 30), font=20)])


def loading_widgets():
    """The loading screen's look: the level's, the menu's and the one the game shows while its
    first scene loads."""
    return [panel("Backdrop", "center", (0, 0), (4000, 4000), color=[0.08, 0.08, 0.09, 1]),
            label("Loading", "Loading...", "center", (0, 0), (600, 80), font=48)]


def start_loading_screen():
    """Shown from the window's first frame until the first scene has loaded."""
    return {"name": "Loading", "objects": [canvas("LoadingPanel", children=loading_widgets())]}
