"""The control screens of the site's cranes and welding machine: the sticks and levers their
controllers read, laid out for two thumbs, with the keys in one line at the top."""

from . import hud, ui
from .lift_machines import OUTRIGGER_AXIS


def upright_stick(name, axis, caption, position, size=(110, 260)):
    """A stick that only moves up and down, for a sliding part that reads an axis."""
    stick = ui.stick(name, "", axis, "bottom-right", position, size=size)
    stick["children"].append(ui.label(name + "Caption", caption, "bottom", (0, 34), (150, 30),
                                      font=20))
    return stick


def slew_stick(name, axis, id):
    """The slewing stick; its id lets a controller ask whether it is enabled."""
    stick = hud.slew_stick(name, axis)
    stick["components"][2]["id"] = id
    return stick


def crane_work():
    # Narrow, low levers packed into the corner: the panels west of the crane and their marks on
    # the foundation east of it stay in sight over them in the work view.
    return hud.work_screen("AutoCraneWithHook", "CraneWork", [
        slew_stick("CraneWork", "CraneHorizontal", "craneWorkSlewStick"),
        upright_stick("CraneWorkOutriggers", OUTRIGGER_AXIS, "Outriggers", (-284, -40),
                      size=(90, 200))] +
        hud.levers("CraneWork", [("Boom", "Lever1", "Boom"), ("Telescope", "Lever2", "Telescope"),
                                 ("Rope", "Lever3", "Hook")], spacing=76, size=(68, 200)),
        "Y/H outriggers out/in   Q/E slew   I/K boom   O/L telescope   U/J hook   M: drive mode")


def tower_crane_work():
    # The tower crane has no drive: its one screen has no mode button.
    name = "TowerCraneWork"
    children = [hud.camera_pad(name),
                slew_stick(name, "CraneTowerHorizontal", "towerCraneWorkSlewStick")] + \
        hud.levers(name, [("Trolley", "Lever2", "Trolley"), ("Hook", "Lever3", "Hook")]) + \
        hud.top_bar(name) + [hud.legend(name, "Q/E slew   O/L trolley out/in   U/J hook up/down")]
    return hud.screen("ScreenControl", name, "towerCraneWork", children,
                      extra={"type": "CraneTower", "ScreenMode": "WORKMODE"})


def welder_work():
    # The head runs out to the machine's right: the stick pushed right runs it out.
    carriage = ui.stick("WelderWorkCarriage", "Lever2", "", "bottom-left", (40, -40),
                        size=(300, 150))
    carriage["children"].append(ui.label("WelderWorkCarriageCaption", "Head in / out", "bottom",
                                         (0, 34), (300, 30), font=20))
    return hud.work_screen("WM500U_WTW", "WelderWork", [
        carriage, upright_stick("WelderWorkHead", "Lever1", "Welder", (-40, -40))],
        "O/L run the head out/in over the ring   K lowers it onto the rail, I raises it   "
        "M: drive mode")


def screens():
    return [
        hud.drive_screen("AutoCraneWithHook", "DRIVEMODE", "CraneDrive", tracked=False),
        crane_work(),
        tower_crane_work(),
        hud.drive_screen("WM500U_WTW", "DRIVEMODE", "WelderDrive", tracked=False),
        welder_work(),
    ]
