"""Control screens of the site's pouring and drilling machines. Each work screen carries the
levers its controller reads, laid out for two thumbs (a stick on the left, levers and buttons on
the right), and a line naming the keys."""

from . import hud, ui

PILE_LEVERS = [("Drill", "Lever1", "Drill"), ("Tube", "Lever2", "Tube"), ("Rope", "Lever3", "Rope")]
PUMP_LEVERS = [("Boom1", "Lever1", "Boom 1"), ("Boom2", "Lever2", "Boom 2"),
               ("Boom3", "Lever3", "Boom 3")]
PILE_WORK = "PileDriverWork"
PUMP_WORK = "PumpWork"
# The work screen's mode button is locked while the drill is in the ground.
PILE_MODE_BUTTON = "pileDriverWorkModeBtn"


def lever_bar(screen, suffix):
    """The id of a work screen lever's scrollbar, which a controller's lever field names."""
    return screen[0].lower() + screen[1:] + suffix + "Bar"


def control_screen(kind, mode, name, children):
    return hud.screen("ScreenControl", name, name[0].lower() + name[1:], children,
                      extra={"type": kind, "ScreenMode": mode})


def pile_driver_work():
    mode = hud.mode_button(PILE_WORK, "Drive mode")
    mode["id"] = PILE_MODE_BUTTON
    # The machine tints it grey while locked and white again after, so it starts white.
    for c in mode["components"]:
        if c["type"] == "Image":
            c["fields"]["color"] = [1, 1, 1, 1]
    return control_screen("PileDriver", "WORKMODE", PILE_WORK, [
        hud.camera_pad(PILE_WORK), hud.slew_stick(PILE_WORK, "PileDriverMovingHorizontal")] +
        hud.levers(PILE_WORK, PILE_LEVERS) +
        hud.top_bar(PILE_WORK) + [mode, hud.legend(
            PILE_WORK, "Q/E slew   K/I drill down/up   L/O tube down/up   J/U rope out/in   "
            "M: drive mode")])


def pump_work():
    # Narrow levers close together, the two buttons right above them: the slab beside the truck
    # stays in sight.
    buttons = [hud.behaviour_button("PumpHose", "Hose", "ConcreteHoseButton", "bottom-right",
                                    (-150, -260), "Hose", size=(104, 56)),
               hud.behaviour_button("PumpSpray", "Spray", "ConcreteSprayButton", "bottom-right",
                                    (-40, -260), "Spray", size=(104, 56), color=ui.ACCENT)]
    return hud.work_screen("СoncretePump", PUMP_WORK, [
        hud.slew_stick(PUMP_WORK, "ConcretePumpHorizontal")] +
        hud.levers(PUMP_WORK, PUMP_LEVERS, spacing=76, size=(68, 200)) +
        buttons, "Q/E slew   I/K, O/L, U/J boom 1, 2, 3 up/down   G hose   F spray   M: drive mode")


def mixer_work():
    name = "MixerWork"
    return hud.work_screen("ConcreteMixer", name, [
        ui.stick(name + "Chute", "Lever2", "Lever1", "bottom-right", (-40, -40))],
        "Stick or O/L: swing the chute   I/K: chute up/down   M: drive mode")


def build():
    return [hud.drive_screen("PileDriver", "DRIVEMODE", "PileDriverDrive", tracked=True),
            pile_driver_work(),
            hud.drive_screen("СoncretePump", "DRIVEMODE", "PumpDrive", tracked=False), pump_work(),
            hud.drive_screen("ConcreteMixer", "DRIVEMODE", "MixerDrive", tracked=False),
            mixer_work()]
