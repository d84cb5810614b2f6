"""Site & Railway, lifting and welding: the mobile crane sets up and lays two floor panels, the
tower crane sets a beam on its columns, and the welding machine welds the rail joint while the
train goes by."""

from . import lift_machines, lift_screens, models, roads
from .lift_machines import OUTRIGGERS_DOWN, rope_input, trolley_input
from .scene import comp, obj
from .shapes import box, cylinder
from .tasks import reach
from .world import CONCRETE, GRAVEL, RAIL_JOINT, pad

CRANE_START = (265, -270)  # the mobile crane sets up here, facing north
# Panels lie west of the crane and are laid east of it on a foundation: (lying, laid) centres.
PANELS = [((256, -271), (274, -271)), ((256, -266), (274, -266))]
PANEL_SIZE = (4.0, 0.25, 2.4)  # m
FOUNDATION_TOP = 0.3  # m
TOWER_CRANE = (300, -292)
BEAM_LYING = (300, -272)
BEAM_PLACE = (284, -280)  # between its two columns
COLUMN_HEIGHT = 4.0  # m
BEAM_SIZE = (7.0, 0.45, 0.35)  # m
STEEL_BLUE = [0.3, 0.42, 0.58, 1]
MARK = [1, 0.75, 0.1, 0.5]
# The welding machine's middle, from the joint, when its head hangs over the joint.
WELDER_STAND = (-lift_machines.WELDER_OUT, -lift_machines.WELDER_HANGER_Z)

# id, prefab, parking place (x, z), yaw
VEHICLES = [
    ("autoCraneWithHook", "prefabs/autoCraneWithHook.json", (250, -240), 0),
    ("craneTower", "prefabs/craneTower.json", TOWER_CRANE, 0),
    ("weldingMachine", "prefabs/weldingMachine.json", (232, -240), 0),
]

# The work screens' levers and sticks each machine's controller reads: (component, field, id).
LEVERS = {
    "autoCraneWithHook": [("CraneController", "holeCraneControl", "craneWorkBoomBar"),
                          ("CraneController", "smallCraneControl", "craneWorkTelescopeBar"),
                          ("CraneController", "hookCraneControl", "craneWorkRopeBar"),
                          ("CraneController", "towerControl", "craneWorkSlewStick")],
    "craneTower": [("CraneTowerController", "hookBase",
                    trolley_input("craneTower/trolley", "towerCraneWorkTrolleyBar")),
                   ("CraneTowerController", "hook",
                    rope_input("craneTower/ropeEnd", "towerCraneWorkHookBar"))],
}

# index, name, location index, first vehicle kind, picture
MISSIONS = [
    (13, "Panels on the hook", 2, "AutoCraneWithHook", "pictures/autoCraneWithHook.png"),
    (14, "A beam from the sky", 2, "CraneTower", "pictures/craneTower.png"),
    (15, "Weld the rail joint", 2, "WM500U_WTW", "pictures/weldingMachine.png"),
]


def screens():
    return lift_screens.screens()


def attach_zone(lower, size):
    """Where the hook takes a load: a volume over the whole load and a metre past its edges,
    which a hook lowered by eye meets, shown by a ring while it waits."""
    height = size[1]
    return obj("AttachZone", id=lower + "AttachZone", active=False, components=[
        comp("BoxCollider", size=[size[0] + 2, 2.5, size[2] + 2], center=[0, height + 1.3, 0],
             isTrigger=True),
        comp("AttachZone", id=lower + "Attach", HookTag="Hook")], children=[
        cylinder("Ring", 1.2, 0.05, MARK, position=(0, height + 0.05, 0), segments=24)])


def load(name, size, tag, position, look):
    """A load for the place task, its origin at the middle of its underside. It is kinematic and
    its volume a trigger: carried by the hook, it moves with it, and swung into the crane it
    passes through instead of knocking the machine over."""
    lower = name[0].lower() + name[1:]
    return obj(name, id=lower, tag=tag, position=position, components=[
        comp("Rigidbody", isKinematic=True, useGravity=False),
        comp("BoxCollider", size=list(size), center=[0, size[1] / 2, 0], isTrigger=True),
        comp("GrabContainer", id=lower + "Load", attach=lower + "Attach",
             hookPosition=lower + "HookPoint")], children=look + [
        obj("HookPoint", id=lower + "HookPoint", position=(0, size[1], 0)),
        attach_zone(lower, size)])


def place_zone(name, tag, position, size):
    """Where a load is set down: it snaps to this zone's pose as it enters from above, anywhere
    within a metre of the mark, which is as near as a load swung on a rope is set by eye."""
    lower = name[0].lower() + name[1:]
    return obj(name, id=lower + "Zone", layer="Zones", position=position, active=False, components=[
        comp("BoxCollider", size=[size[0] + 2, 3, size[2] + 2], center=[0, 1.5, 0],
             isTrigger=True),
        comp("PlaceZone", id=lower, tag=tag)], children=[
        box("Marker", (size[0] + 0.2, 0.04, size[2] + 0.2), MARK, position=(0, 0.03, 0),
            shadows=False)])


def panel(i, position):
    look = [box("Slab", PANEL_SIZE, CONCRETE, position=(0, PANEL_SIZE[1] / 2, 0))]
    look += [box("Eye%d" % e, (0.12, 0.12, 0.12), [0.3, 0.3, 0.3, 1],
                 position=(dx, PANEL_SIZE[1] + 0.06, dz), shadows=False)
             for e, (dx, dz) in enumerate([(-1.5, -0.9), (-1.5, 0.9), (1.5, -0.9), (1.5, 0.9)])]
    return load("Panel%d" % i, PANEL_SIZE, "Panel", (position[0], 0, position[1]), look)


def panels_yard():
    lying = [panel(i, p) for i, (p, _) in enumerate(PANELS)]
    zones = [place_zone("Panel%dPlace" % i, "Panel", (p[0], FOUNDATION_TOP, p[1]), PANEL_SIZE)
             for i, (_, p) in enumerate(PANELS)]
    centre = (PANELS[0][1][0], (PANELS[0][1][1] + PANELS[1][1][1]) / 2)
    foundation = box("Foundation", (6, FOUNDATION_TOP, 11), [0.5, 0.5, 0.48, 1],
                     position=(centre[0], FOUNDATION_TOP / 2, centre[1]), collider=True)
    return obj("PanelsYard", children=[
        pad("LiftYard", (280, -272), (60, 46), GRAVEL),
        obj("CraneStart", id="craneStart", position=(CRANE_START[0], 0.3, CRANE_START[1])),
        foundation] + lying + zones)


def beam_yard():
    beam = load("Beam", BEAM_SIZE, "Beam", (BEAM_LYING[0], 0.3, BEAM_LYING[1]), [
        box("Web", (BEAM_SIZE[0], BEAM_SIZE[1] - 0.1, 0.06), STEEL_BLUE,
            position=(0, BEAM_SIZE[1] / 2, 0)),
        box("FlangeTop", (BEAM_SIZE[0], 0.05, BEAM_SIZE[2]), STEEL_BLUE,
            position=(0, BEAM_SIZE[1] - 0.025, 0)),
        box("FlangeBottom", (BEAM_SIZE[0], 0.05, BEAM_SIZE[2]), STEEL_BLUE,
            position=(0, 0.025, 0))])
    blocks = [box("Block%d" % i, (0.4, 0.3, 0.6), [0.45, 0.33, 0.2, 1],
                  position=(BEAM_LYING[0] + dx, 0.15, BEAM_LYING[1])) for i, dx in enumerate((-2.5, 2.5))]
    columns = [box("Column%d" % i, (0.6, COLUMN_HEIGHT, 0.6), CONCRETE,
                   position=(BEAM_PLACE[0] + dx, COLUMN_HEIGHT / 2, BEAM_PLACE[1]), collider=True)
               for i, dx in enumerate((-3.0, 3.0))]
    zone = place_zone("BeamPlace", "Beam", (BEAM_PLACE[0], COLUMN_HEIGHT, BEAM_PLACE[1]), BEAM_SIZE)
    stand = obj("CraneTowerStand", id="craneTowerStand", position=(TOWER_CRANE[0], 0.3, TOWER_CRANE[1]))
    return obj("BeamYard", children=[beam, zone, stand, standing_tower_crane()] + blocks + columns)


def standing_tower_crane():
    """The tower crane where it stands for the missions that do not work it: shown by its
    model, with only the mast's collider and none of its behaviour."""
    def plain(o):
        out = {k: v for k, v in o.items() if k not in ("id", "tag", "components", "children")}
        colliders = [{k: v for k, v in c.items() if k != "id"}
                     for c in o.get("components", []) if c["type"] == "BoxCollider"]
        if colliders:
            out["components"] = colliders
        if o.get("children"):
            out["children"] = [plain(c) for c in o["children"]]
        return out

    crane = plain(lift_machines.crane_tower()["object"])
    crane.update(name="TowerCrane", id="towerCraneStanding",
                 position=[TOWER_CRANE[0], 0.3, TOWER_CRANE[1]])
    return models.shown_by("craneTower", crane)


def welding_stand():
    """Where the welding machine stands, facing north, with its head over the joint: from the
    cab a driver cannot see the head, so a frame shows where the machine itself goes. Dashes
    carry its sides on south to the road, a lane that lines the machine up beside the track
    long before it gets there: a long machine is not moved sideways at a crawl. Shown from the
    mission's start, so the lane is seen from the road on the way in."""
    (x, z), length, width, strip = WELDER_STAND, 7.0, 2.6, 0.15
    sides = [((x - width / 2, z), (strip, 0.03, length)), ((x + width / 2, z), (strip, 0.03, length)),
             ((x, z - length / 2), (width, 0.03, strip)), ((x, z + length / 2), (width, 0.03, strip))]
    frame = [box("StandFrame%d" % i, size, MARK, position=(cx, 0.04, cz), shadows=False)
             for i, ((cx, cz), size) in enumerate(sides)]
    dash, gap = 1.5, 1.5
    # The frame lies about the joint, the lane's start on the map.
    lane_length = z - length / 2 - (roads.WELDING_LANE_START[1] - RAIL_JOINT[1])
    starts = [z - length / 2 - gap - i * (dash + gap) for i in range(int(lane_length / (dash + gap)))]
    lane = [box("StandLane%d" % (2 * i + j), (strip, 0.03, dash), MARK,
                position=(side, 0.04, start - dash / 2), shadows=False)
            for i, start in enumerate(starts) for j, side in enumerate((x - width / 2, x + width / 2))]
    return obj("WeldingStand", id="weldingStand", position=(RAIL_JOINT[0], 0, RAIL_JOINT[1]),
               active=False, children=frame + lane)


def welding_zone():
    x, z = RAIL_JOINT
    return obj("RailJointWeld", id="railJointWeld", layer="Zones", position=(x, 0, z), active=False,
               components=[comp("BoxCollider", size=[2.2, 1.2, 2.4], center=[0, 0.6, 0], isTrigger=True),
                           comp("WeldingZone", id="railJointWeldZone", needTimeToWeld=5)],
               children=[cylinder("Ring", 1.4, 0.05, MARK, position=(0, 0.3, 0), segments=24)])


def scenery():
    return [obj("SiteLift", children=[panels_yard(), beam_yard(), welding_zone(), welding_stand()])]


def effects():
    return []


def stage_points(index):
    return []


def plans():
    return {
        13: dict(tasks=[obj("SetUpOnOutriggers", components=[comp(
                     "TaskOnWrap", repeatAmount=1, car="AutoCraneWithHook",
                     condition=OUTRIGGERS_DOWN, state=True)])] +
                 [obj("PlacePanel%d" % i, components=[comp(
                     "TaskPlace", repeatAmount=1, car="AutoCraneWithHook",
                     zone="panel%dPlace" % i, container="panel%dLoad" % i),
                     comp("TaskCaption", text="Lay the %s panel" % nth)])
                  for i, nth in enumerate(("first", "second"))],
                 start="craneStart",
                 discription=["Two floor panels lie west of the crane. Lay them on the foundation "
                              "to its east.",
                              "Press M for work mode and set the crane up first: hold Y until its "
                              "four outriggers stand on the ground.",
                              "Slew with Q/E, raise or lower the boom with I/K, run the telescope "
                              "out with O, and lower the hook with J into the ring over a panel. "
                              "C and the mouse wheel give a view from above, where the hook's "
                              "shadow shows where it hangs.",
                              "Hook up (U), slew over the yellow mark and lower the panel onto it. "
                              "Then the second one."]),
        14: dict(tasks=[obj("PlaceTheBeam", components=[comp(
                     "TaskPlace", repeatAmount=1, car="CraneTower", zone="beamPlace",
                     container="beamLoad")])],
                 start="craneTowerStand", deactivate=["towerCraneStanding"],
                 discription=["Up in the tower crane's cab: set the steel beam on the two columns.",
                              "Q/E slew the jib, O/L run the trolley out and in, U/J raise and "
                              "lower the hook.",
                              "Lower the hook into the ring over the beam, lift it, and set it "
                              "down on the yellow mark between the columns.",
                              "C gives a view round the hook: drag it to look from above or from "
                              "the side, and zoom with the mouse wheel."]),
        15: dict(tasks=[reach("DriveToTheRailway", "SiteGate", "WeldingLane", "WM500U_WTW",
                              gate="finishWide"),
                        obj("WeldTheJoint", components=[comp(
                            "TaskWelding", repeatAmount=1, car="WM500U_WTW",
                            zone="railJointWeldZone"),
                            comp("TaskCaption", text="Stop in the frame, then weld")])],
                 start=roads.key_id("SiteGate"), activate=["train", "weldingStand"],
                 discription=["A rail joint on the line needs welding. Follow the check points "
                              "to the railway: a spur off the road leads into a yellow lane "
                              "beside the track.",
                              "Follow the lane north and stop inside the yellow frame at its end. "
                              "The welding head on your right then hangs by the joint's ring.",
                              "Press M for work mode: the view turns to the head. Run it out or "
                              "in over the ring with O/L, then hold K to lower it onto the rail "
                              "until the weld is done. Mind the train on the other track!"]),
    }
