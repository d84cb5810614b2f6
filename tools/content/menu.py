"""The "Menu" scene: start screen, locations, mission buttons with padlocks and pictures,
loading panel."""

from . import services, ui
from .plan import LOCATIONS, MISSIONS, missions_of
from .scene import action, comp, obj

LOCK = "pictures/padlock.png"


def choice_key(place):
    """Keys 1-9 pick the buttons of a menu screen in their order."""
    return [comp("KeyShortcut", inputButton="Choice%d" % (place + 1))] if place < 9 else []


def key_hint(text):
    return ui.label("Keys", text, "bottom", (0, -40), (760, 40), font=22, color=[0.75, 0.77, 0.8, 1])


def level_button(mission, place):
    index, name, _, _, picture = mission
    return ui.button(
        "Level%d" % (index + 1), None,
        [action("menu", "MenuManager", "LoadGame", index + 1)],
        anchor="top-left", size=(230, 200), color=[0.96, 0.96, 0.93, 1], id="level%d" % index,
        extra=choice_key(place), children=[
            ui.label("Number", str(index + 1), anchor="top-left", position=(12, 6),
                     size=(60, 44), font=34, color=ui.INK, align="TopLeft", bold=True),
            ui.label("Title", name, anchor="bottom", position=(0, -8), size=(214, 56),
                     font=20, color=ui.INK),
            obj("Mask", components=[ui.rect("top", (0, 44), (200, 100))], children=[
                obj("ImageCar", components=[ui.stretch(), comp("Image", picture=picture,
                                                               raycastTarget=False)]),
                obj("Lock", components=[ui.rect("center", (0, 0), (72, 72)),
                                        comp("Image", picture=LOCK, raycastTarget=False)]),
            ]),
        ])


def location_button(index, location):
    name, _, colour = location
    return ui.button(
        "Location%d" % index, None,
        [action("gui", "GUIController", "showScreen", "missions%d" % index)],
        anchor="top-left", size=(270, 300), color=[1, 1, 1, 1], id="location%d" % index,
        extra=choice_key(index), children=[
            obj("ImageMask", components=[ui.stretch(8)], children=[
                obj("ImageBG", components=[ui.stretch(), comp("Image", color=colour,
                                                              raycastTarget=False)]),
                obj("ImagePicture", components=[
                    ui.rect("top", (0, 0), (254, 200)),
                    comp("Image", picture="pictures/location%d.png" % index,
                         raycastTarget=False)]),
                obj("ImageLock", components=[ui.rect("center", (0, -20), (90, 90)),
                                             comp("Image", picture=LOCK, raycastTarget=False)]),
            ]),
            ui.label("Name", name, anchor="bottom", position=(0, -16), size=(250, 70), font=26,
                     color=ui.INK, bold=True),
        ])


def screen(kind, name, id, canvas_children, pause=False, active=False, focus=None):
    panel_id = id + "Panel"
    return obj(name, id=id, components=[comp(kind, canvases=[panel_id], screenPauseGame=pause)],
               children=[ui.canvas(name + "Panel", id=panel_id, active=active,
                                   children=canvas_children, extra=[focus] if focus else None)])


def header(title):
    return [ui.panel("Backdrop", "center", (0, 0), (4000, 4000), color=[0.16, 0.18, 0.2, 1]),
            ui.panel("Stripe", "top", (0, 0), (4000, 110), color=ui.ACCENT),
            ui.label("Title", title, "top", (0, 18), (900, 74), font=52, color=ui.INK,
                     bold=True)]


def back_button(target):
    return ui.button("Back", "Back", [action("gui", "GUIController", "showScreen", target)],
                     anchor="bottom-left", position=(30, -30), size=(200, 70),
                     color=[0.85, 0.85, 0.85, 1],
                     extra=[comp("KeyShortcut", inputButton="Back"),
                            comp("KeyShortcut", inputButton="Pause")])


def grid(name, children, columns, cell):
    width = columns * cell[0] + (columns - 1) * 24
    return obj(name, components=[
        ui.rect("center", (0, 30), (width, 2 * cell[1] + 24)),
        comp("GridLayout", cellSize=list(cell), spacing=[24, 24], columns=columns,
             childAlignment="Center")], children=children)


def build():
    start = screen("ScreenStart", "StartScreen", "start", [
        ui.panel("Backdrop", "center", (0, 0), (4000, 4000), color=[0.16, 0.18, 0.2, 1]),
        ui.panel("Band", "center", (0, -120), (4000, 200), color=ui.ACCENT),
        ui.label("Title", "GROUNDWORKS", "center", (0, -140), (1100, 120), font=96,
                 color=ui.INK, bold=True),
        ui.label("Subtitle", "dig, haul, lift, build", "center", (0, -60), (900, 50), font=32,
                 color=ui.INK),
        ui.button("Play", "PLAY", [action("gui", "GUIController", "showScreen", "chapters")],
                  anchor="center", position=(0, 120), size=(320, 96), font=44,
                  extra=[comp("KeyShortcut", inputButton="Confirm")]),
    ] + services.start_screen_buttons(), active=True, focus=ui.focus_group())
    chapters = screen("ScreenChapters", "ChaptersScreen", "chapters", header("Choose a location") + [
        grid("Locations", [location_button(i, l) for i, l in enumerate(LOCATIONS)], 4, (270, 300)),
        back_button("start"),
        key_hint("Arrows and Enter, or 1-%d: choose a location   Backspace or Escape: back" % len(LOCATIONS)),
    ], focus=ui.focus_group(remembers=True))
    location_screens = [
        screen("Screen", "Missions%d" % i, "missions%d" % i, header(l[0]) + [
            grid("Levels", [level_button(m, place) for place, m in enumerate(missions_of(i))], 4,
                 (230, 200)),
            back_button("chapters"),
            key_hint("Arrows and Enter, or 1-%d in order: choose a mission   Backspace or Escape: back" %
                     min(9, len(missions_of(i)))),
        ], focus=ui.focus_group()) for i, l in enumerate(LOCATIONS)]
    loading = screen("ScreenLoading", "LoadingScreen", "loading", ui.loading_widgets())

    screens = [start, chapters] + location_screens + [loading]
    return {
        "name": "Menu",
        "objects": [
            obj("EventSystem", components=[comp("EventSystem")]),
            obj("MainController", components=[comp("MainController", controllers=["data", "gui"])]),
            obj("DataController", id="data", components=[comp(
                "DataController", levelUnloced=0, currentMission=0,
                missionsCarsInfo="data/missionCars.json",
                unlockedButtonColor=[1, 1, 1, 1], lockedButtonColor=[0.5, 0.5, 0.5, 1])]),
            obj("GUIController", id="gui", components=[comp(
                "GUIController", screens=[s["id"] for s in screens])]),
            obj("Menu", id="menu", components=[comp(
                "MenuManager",
                locationButtons=[{"locationButton": "location%d" % i, "enableOnLevel": l[1]}
                                 for i, l in enumerate(LOCATIONS)],
                levelButtons=["level%d" % m[0] for m in MISSIONS],
                loadingMenu="loadingPanel", loadingCanvas="loadingPanel")]),
            obj("Screens", children=screens),
        ] + services.menu_objects(),
    }


def mission_cars():
    return {"missionCar": [{"carType": m[3] or "Track", "carSprite": m[4]} for m in MISSIONS]}
