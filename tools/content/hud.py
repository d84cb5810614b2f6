"""The level's screens: control screens per machine and mode, briefing, pause, victory,
lose, loading and look-at."""

from . import ui
from .scene import action, comp, obj


def screen(kind, name, id, children, pause=False, extra=None, focus=False):
    fields = dict(canvases=[id + "Panel"], screenPauseGame=pause)
    fields.update(extra or {})
    return obj(name, id=id, components=[comp(kind, **fields)],
               children=[ui.canvas(name + "Panel", id=id + "Panel", active=False, children=children,
                                   extra=[ui.focus_group()] if focus else None)])


def small_button(name, text, on_click, anchor, position, key=None, size=(150, 64), color=None):
    extra = [comp("KeyShortcut", inputButton=key)] if key else []
    return ui.button(name, text, on_click, anchor=anchor, position=position, size=size,
                     color=color or [0.95, 0.95, 0.92, 0.92], font=24, extra=extra)


def behaviour_button(name, text, behaviour, anchor, position, key=None, size=(150, 64), color=None):
    b = small_button(name, text, [action(name.lower() + "Btn", behaviour, "Click")], anchor,
                     position, key, size, color)
    b["id"] = name.lower() + "Btn"
    b["components"].append(comp(behaviour))
    return b


def camera_pad(name):
    """Behind every control: dragging the view turns the orbit camera."""
    return obj(name + "CameraPad", components=[ui.stretch(), comp("Image", color=[1, 1, 1, 0]),
                                               comp("TouchArea")])


def top_bar(prefix):
    return [
        behaviour_button(prefix + "Pause", "II", "PauseButton", "top-right", (-20, 20), "Pause",
                         size=(80, 64)),
        small_button(prefix + "Camera", "Camera", [action("mainCamera", "CameraButton", "SwitchCameraMode")],
                     "top-right", (-110, 20), "Camera"),
        small_button(prefix + "View", "View", [action("mainCamera", "CameraController", "ChangeView")],
                     "top-right", (-270, 20), "View"),
    ]


def mode_button(prefix, text):
    return small_button(prefix + "Mode", text, [action("player", "PlayerController", "SwitchCarWorkingMode")],
                        "bottom", (0, -24), "Mode", size=(220, 70), color=ui.ACCENT)


def gear_selector(name, tracked):
    if tracked:
        return []
    gears = [ui.label(name + g, g, "bottom-right", (-230, -150 - i * 46), (56, 44), font=34,
                      color=ui.ACCENT if g == "D" else ui.WHITE, bold=True, id=name.lower() + g)
             for i, g in enumerate(("D", "R"))]
    return [obj(name + "Gears", components=[comp(
        "DefaultGear", gearD=name.lower() + "D", gearR=name.lower() + "R")], children=gears)]


def drive_screen(kind, mode, name, tracked):
    if tracked:
        controls = [ui.stick(name + "Tracks", "ExcavatorMovingHorizontal", "ExcavatorMovingVertical",
                             "bottom-left", (40, -40))]
        hint = "Stick: drive the tracks (W/S, A/D turn on the spot)   M: work mode"
    else:
        controls = [ui.stick(name + "Steer", "Horizontal", "", "bottom-left", (40, -40), size=(260, 160)),
                    ui.stick(name + "Pedal", "", "Vertical", "bottom-right", (-40, -40), size=(160, 260))]
        hint = "Left: steer (A/D)   Right: gas and brake (W/S)   Space: handbrake   M: work mode"
    children = [camera_pad(name)] + controls + top_bar(name) + gear_selector(name, tracked) + [
        mode_button(name, "Work mode"), legend(name, hint)]
    return screen("ScreenControl", name, name[0].lower() + name[1:], children,
                  extra={"type": kind, "ScreenMode": mode})


def legend(name, text):
    return ui.label(name + "Keys", text, "top-left", (20, 48), (900, 40), font=20, align="TopLeft")


def work_screen(kind, name, controls=(), keys="M: drive mode"):
    children = [camera_pad(name)] + list(controls) + top_bar(name) + [
        mode_button(name, "Drive mode"), legend(name, keys)]
    return screen("ScreenControl", name, name[0].lower() + name[1:], children,
                  extra={"type": kind, "ScreenMode": "WORKMODE"})


def slew_stick(name, axis):
    return ui.stick(name + "Slew", axis, "", "bottom-left", (40, -40), size=(300, 150))


def levers(name, specs, spacing=120, size=(86, 260)):
    """Levers side by side from the right edge: (id suffix, axis, caption)."""
    return [ui.lever(name + suffix, axis, caption, "bottom-right",
                     (-40 - spacing * (len(specs) - 1 - i), -40),
                     id=name[0].lower() + name[1:] + suffix, size=size)
            for i, (suffix, axis, caption) in enumerate(specs)]


def door_button(name, target):
    return small_button(name + "Door", "Door", [action(target, "ScoopController", "OnOpenScoopDoorButton")],
                        "bottom-right", (-40, -330), "Door", size=(150, 64))


def work_screens():
    """The work-mode screens, one per machine: the levers and sticks its controller reads."""
    return [
        work_screen("Track", "LorryWork", [
            ui.stick("LorryWorkBody", "", "Lever1", "bottom-right", (-40, -40), size=(120, 260))],
            "Bed: K or stick down tips it, I lowers (pad: right stick)   M: drive mode"),
        work_screen("Excavator", "ExcavatorWork", [slew_stick("ExcavatorWork", "ExcavatorHorizontal"),
                                                   door_button("ExcavatorWork", "excavator")] +
                    levers("ExcavatorWork", [("Boom", "Lever1", "Boom"), ("Stick", "Lever2", "Stick"),
                                             ("Bucket", "Lever3", "Bucket")]),
                    "Q/E slew   I/K boom   O/L stick   U/J bucket   B door   M: drive mode"),
        work_screen("ExcavatorQuarry", "QuarryWork", [slew_stick("QuarryWork", "ExcavatorHorizontal"),
                                                      door_button("QuarryWork", "excavatorQuarry")] +
                    levers("QuarryWork", [("Stick", "Lever2", "Stick"), ("Bucket", "Lever3", "Bucket")]),
                    "Q/E slew   O/L stick in/out   U/J bucket   B door   M: drive mode"),
        work_screen("Dozer", "DozerWork", keys="The blade levels as you drive over the ground   M: drive mode"),
        work_screen("TruckBig", "TruckBigWork", levers("TruckBigWork", [("Body", "Lever1", "Body")]),
                    "I or lever up tips the body, K lowers it   M: drive mode"),
        work_screen("Belaz", "BelazWork", levers("BelazWork", [("Body", "Lever1", "Body")]),
                    "K or lever down tips the body, I lowers it   M: drive mode"),
        work_screen("FrontLoader", "LoaderWork", [
            ui.stick("LoaderWorkArm", "", "Lever1", "bottom-right", (-170, -40), size=(110, 260)),
            ui.stick("LoaderWorkBucket", "", "Lever2", "bottom-right", (-40, -40), size=(110, 260))],
            "I/K arm up/down   O/L bucket back/forward   M: drive mode"),
    ]


def dialog(title, subtitle, buttons, colour, subtitle_id=None):
    return [
        ui.panel("Shade", "center", (0, 0), (4000, 4000), color=[0, 0, 0, 0.45]),
        ui.panel("Card", "center", (0, 0), (720, 420), color=[0.12, 0.13, 0.15, 0.95], children=[
            ui.panel("Band", "top", (0, 0), (720, 110), color=colour),
            ui.label("Title", title, "top", (0, 18), (680, 74), font=54, color=ui.INK, bold=True),
            ui.label("Subtitle", subtitle, "center", (0, -20), (660, 110), font=26, id=subtitle_id),
        ] + buttons),
    ]


def card_button(name, text, behaviour, x, key=None, color=None):
    return behaviour_button(name, text, behaviour, "bottom", (x, -36), key, size=(200, 72),
                            color=color)


def build_screens():
    briefing_next = ui.button("BriefingNext", "Next", [action("briefing", "ScreenMissionText", "SetNextSlide")],
                              anchor="bottom", position=(0, -36), size=(220, 72),
                              extra=[comp("KeyShortcut", inputButton="Confirm")],
                              label_id="briefingNextLabel")
    briefing = screen("ScreenMissionText", "Briefing", "briefing", [
        ui.panel("Card", "center", (0, 0), (860, 460), color=[0.12, 0.13, 0.15, 0.95], children=[
            ui.panel("Band", "top", (0, 0), (860, 96), color=ui.ACCENT),
            ui.label("MissionName", "", "top", (0, 14), (820, 70), font=44, color=ui.INK, bold=True,
                     id="briefingName"),
            ui.label("SlideText", "", "center", (0, 0), (780, 220), font=30, id="briefingText"),
            ui.label("SlideCount", "", "bottom-right", (-24, -48), (120, 48), font=26,
                     align="Right", id="briefingCount"),
            briefing_next,
        ])], pause=True, extra={"missionText": "briefingText", "missionName": "briefingName",
                                "slideCount": "briefingCount", "nextLabel": "briefingNextLabel"},
        focus=True)
    pause = screen("ScreenPause", "Pause", "pause", [
        ui.panel("Shade", "center", (0, 0), (4000, 4000), color=[0, 0, 0, 0.5]),
        ui.panel("Card", "center", (0, 0), (760, 460), color=[0.12, 0.13, 0.15, 0.95], children=[
            ui.panel("Band", "top", (0, 0), (760, 96), color=ui.ACCENT),
            ui.label("MissionName", "", "top", (0, 14), (720, 70), font=44, color=ui.INK, bold=True,
                     id="pauseName"),
            ui.label("MissionText", "", "center", (0, -10), (700, 200), font=26, id="pauseText"),
            card_button("PausePlay", "Play", "PlayButton", -240, "Pause", ui.ACCENT),
            card_button("PauseRestart", "Restart", "Restart", 0),
            card_button("PauseMenu", "Menu", "MenuButton", 240),
        ])], pause=True, extra={"missionName": "pauseName", "missionText": "pauseText"}, focus=True)
    victory = screen("ScreenVictory", "Victory", "victory", dialog(
        "Mission complete!", "Well done. The next job is waiting.", [
            card_button("VictoryNext", "Next", "NextLevelButton", 240, "Confirm", ui.ACCENT),
            card_button("VictoryRestart", "Restart", "Restart", 0),
            card_button("VictoryMenu", "Menu", "MenuButton", -240),
        ], ui.GOOD, subtitle_id="victorySubtitle"), pause=True, extra={"subtitle": "victorySubtitle"},
        focus=True)
    lose = screen("ScreenLose", "Lose", "lose", dialog(
        "Mission failed", "That did not go to plan. Try again?", [
            card_button("LoseRestart", "Restart", "Restart", -130, "Confirm", ui.ACCENT),
            card_button("LoseMenu", "Menu", "MenuButton", 130),
        ], ui.BAD), pause=True, focus=True)
    loading = screen("ScreenLoading", "Loading", "loading", ui.loading_widgets())
    look_at = screen("ScreenLookAt", "LookAt", "lookAt", [
        ui.label("Watch", "Watch the old town!", "top", (0, 24), (800, 60), font=36, bold=True),
        behaviour_button("LookPause", "II", "PauseButton", "top-right", (-20, 20), "Pause", size=(80, 64)),
    ])
    # The quarry excavator drives only while the first control screen listed is up: its own.
    controls = [
        drive_screen("ExcavatorQuarry", "DRIVEMODE", "QuarryDrive", tracked=True),
        drive_screen("Track", "DRIVEMODE", "LorryDrive", tracked=False),
        drive_screen("Excavator", "DRIVEMODE", "ExcavatorDrive", tracked=True),
        drive_screen("Dozer", "DRIVEMODE", "DozerDrive", tracked=True),
        drive_screen("TruckBig", "DRIVEMODE", "TruckBigDrive", tracked=False),
        drive_screen("Belaz", "DRIVEMODE", "BelazDrive", tracked=False),
        drive_screen("FrontLoader", "DRIVEMODE", "LoaderDrive", tracked=False),
    ] + work_screens()
    return controls + [briefing, pause, victory, lose, loading, look_at]


def build_hud():
    """The driving HUD over the control screens: the task line, the distance to the arrow's
    target, the speed, and the notice that a task is done."""
    dim = [0.75, 0.77, 0.8, 1]
    card = ui.panel("TaskCard", "top-left", (20, 96), (620, 96), color=[0.1, 0.11, 0.13, 0.72],
                    raycast=False, children=[
        ui.label("TaskLine", "", "top-left", (16, 8), (590, 42), font=30, bold=True,
                 align="TopLeft", id="hudTaskLine"),
        ui.label("TargetCaption", "Target", "top-left", (16, 56), (80, 30), font=20, color=dim,
                 align="TopLeft"),
        ui.label("Distance", "", "top-left", (96, 52), (180, 34), font=26, bold=True,
                 color=ui.ACCENT, align="TopLeft", id="hudDistance"),
        ui.label("SpeedCaption", "Speed", "top-left", (300, 56), (80, 30), font=20, color=dim,
                 align="TopLeft"),
        ui.label("Speed", "", "top-left", (376, 52), (200, 34), font=26, bold=True,
                 align="TopLeft", id="hudSpeed"),
    ])
    notice = ui.panel("Notice", "top", (0, 210), (760, 70), color=ui.GOOD, id="hudNotice",
                      active=False, raycast=False, children=[
        ui.label("NoticeText", "", stretch_margin=8, font=30, color=ui.INK, bold=True,
                 id="hudNoticeText")])
    return obj("Hud", components=[comp(
        "GuidanceHud", panel="hudPanel", taskLine="hudTaskLine", distanceText="hudDistance",
        speedText="hudSpeed", notice="hudNotice", noticeText="hudNoticeText")], children=[
        ui.canvas("HudPanel", id="hudPanel", active=False, children=[card, notice])])
