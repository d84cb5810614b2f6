"""Old town & Hill: boring the tunnel through the hill, and the KDM's track through the forest."""

import math

from . import digsites, hud, ui
from .scene import action, comp, obj
from .shapes import box, cylinder
from .tasks import reach

# id, prefab, parking place (x, z), yaw
VEHICLES = [
    ("boringMachine", "prefabs/boringMachine.json", (-112, 585), 180),
    ("kdm", "prefabs/kdm.json", (-40, 300), 270),
]

# Scene objects each machine's components read: (component, field, id in the level).
LEVERS = {
    "boringMachine": [("BoringMachineControl", "boringGUIControl", "borerWorkBoreChecker")],
    "kdm": [("ObjectsPhysicsAdd", "terrain", "terrain")],
}

# index, name, location index, first vehicle kind, picture
MISSIONS = [
    (17, "Through the hill", 3, "BoringMachine", "pictures/boringMachine.png"),
    (18, "A track through the forest", 3, "KDM", "pictures/kdm.png"),
]

# The tunnel runs south (-Z, the way the borer is pushed) through the hill's eastern flank.
HILL_CENTRE = (-260, -20, 520)
HILL_RADII = (160, 60, 90)
TUNNEL_X = -130
TUNNEL_NORTH = 562  # z of the north portal
SECTION = 20  # m of tunnel each part stands for
SECTIONS = 4
TUNNEL_HEIGHT = 4.6  # m inside the lining
LINING = [0.6, 0.6, 0.58, 1]
BORED = [0.12, 0.11, 0.1, 1]
BORER_START = (TUNNEL_X, TUNNEL_NORTH + 14)
CARGO = (TUNNEL_X + 9, TUNNEL_NORTH + 12)  # the lining rings waiting by the portal

# The KDM's track runs north from the hill's foot: two heaps of spoil to level with the drum,
# and painted trees on the line that fall when the machine hits them.
TRACK_X = -240
TRACK_HEAPS = [(TRACK_X, 410), (TRACK_X, 426)]
TRACK_TREES = [(TRACK_X + 0.6, 418), (TRACK_X - 0.5, 433), (TRACK_X + 2.5, 404)]
LOOSE_CRATES = [(TRACK_X + 6, 412), (TRACK_X + 6.5, 413.2), (TRACK_X + 6.2, 412.6)]


def hill_height(x, z):
    """Height (m) of the hill's surface above (x, z); 0 off the hill."""
    cx, cy, cz = HILL_CENTRE
    rx, ry, rz = HILL_RADII
    inside = 1 - ((x - cx) / rx) ** 2 - ((z - cz) / rz) ** 2
    return max(0.0, cy + ry * math.sqrt(inside)) if inside > 0 else 0.0


def clear_of_the_tracks(x, z):
    """Whether a painted tree at (x, z) leaves the tunnel line and the KDM's track free."""
    return not (abs(x - TUNNEL_X) < 8 and z > 460) and not (abs(x - TRACK_X) < 7 and 390 < z < 445)


def section(i):
    """Tunnel part i: its trigger at the north end of its stretch, and what shows once bored:
    the lining inside the hill and a green survey post on the hill above."""
    north = TUNNEL_NORTH - i * SECTION
    middle = north - SECTION / 2
    top = hill_height(TUNNEL_X, middle)
    bored = obj("Bored", id="tunnelBored%d" % i, children=[
        box("Lining", (5.6, TUNNEL_HEIGHT + 0.6, SECTION), LINING,
            position=(0, TUNNEL_HEIGHT / 2 + 0.3, -SECTION / 2 + 2)),
        box("Bore", (4.8, TUNNEL_HEIGHT, SECTION + 0.2), BORED,
            position=(0, TUNNEL_HEIGHT / 2 + 0.1, -SECTION / 2 + 2)),
        cylinder("SurveyPost", 0.2, 3.0, [0.2, 0.8, 0.3, 1], position=(0, top + 1.5, -SECTION / 2 + 2),
                 segments=8)])
    return obj("TunnelPart%d" % i, position=(TUNNEL_X, 0, north - 2), components=[
        comp("BoxCollider", size=[6, 6, 4], center=[0, 3, 0], isTrigger=True),
        comp("PartOfTunnel", visualMesh="tunnelBored%d" % i)], children=[bored])


def tunnel():
    portal = obj("Portal", position=(TUNNEL_X, 0, TUNNEL_NORTH + 0.5), children=[
        box("PostL", (1.2, 6.2, 1.4), LINING, position=(-3.4, 3.1, 0), collider=True),
        box("PostR", (1.2, 6.2, 1.4), LINING, position=(3.4, 3.1, 0), collider=True),
        box("Lintel", (8.0, 1.2, 1.4), LINING, position=(0, 6.2, 0)),
        box("Face", (5.6, TUNNEL_HEIGHT, 0.3), [0.4, 0.3, 0.22, 1], position=(0, TUNNEL_HEIGHT / 2, -0.9)),
        box("Stripe", (8.0, 0.3, 1.45), [0.95, 0.75, 0.1, 1], position=(0, 5.45, 0), shadows=False)])
    exit_portal = obj("ExitPortal", position=(TUNNEL_X, 0, TUNNEL_NORTH - SECTIONS * SECTION), children=[
        box("PostL", (1.2, 6.2, 1.4), LINING, position=(-3.4, 3.1, 0)),
        box("PostR", (1.2, 6.2, 1.4), LINING, position=(3.4, 3.1, 0)),
        box("Lintel", (8.0, 1.2, 1.4), LINING, position=(0, 6.2, 0))])
    return obj("Tunnel", id="tunnel", components=[comp("DirtTunnel")],
               children=[section(i) for i in range(SECTIONS)] + [portal, exit_portal])


def tunnel_yard():
    """The lining rings by the portal: a cargo that must stay on its pad."""
    rings = obj("LiningRings", tag="Cargo", position=(CARGO[0], 1.1, CARGO[1]), components=[
        comp("Rigidbody", mass=900, angularDrag=0.5),
        comp("BoxCollider", size=[2.4, 2.2, 2.4]),
        # A hard knock goes in the log, though only leaving the pad loses.
        comp("CargoCrash", crashForce=4.0)], children=[
        cylinder("Ring%d" % i, 1.1, 0.6, LINING, position=(0, -0.8 + i * 0.7, 0), segments=16)
        for i in range(3)])
    pad = obj("RingPad", layer="Zones", position=(CARGO[0], 1.5, CARGO[1]), components=[
        comp("BoxCollider", size=[6, 3, 6], isTrigger=True), comp("LoseCargo")],
        children=[box("Marker", (6, 0.05, 6), [0.2, 0.55, 0.9, 0.5], position=(0, -1.45, 0),
                      shadows=False)])
    return [rings, pad, obj("BorerStart", id="borerStart",
                            position=(BORER_START[0], 0.3, BORER_START[1]), rotation=(0, 180, 0))]


def track_heaps():
    heaps = []
    for i, (x, z) in enumerate(TRACK_HEAPS):
        marker = obj("TrackHeap%dMarker" % i, id="trackHeap%dMarker" % i, position=(x, 0.05, z),
                     active=False, children=[box("Flag", (0.15, 2.5, 0.15), [1, 0.62, 0.05, 1],
                                                 position=(3.4, 1.25, 3.4), shadows=False)])
        heaps += [marker, digsites.ground_patch(
            "TrackHeap%d" % i, (x, 0.02, z), 6.0, 10, digsites.mound, digsites.LOOSE,
            id="trackHeap%d" % i, active=False,
            extra=[comp("Deformable", _restore=False, _deformMagnifier=0.6),
                   comp("GroundSmooth", id="trackHeap%dSmooth" % i,
                        correctZone="trackHeap%dMarker" % i)])]
    crates = [obj("Crate%d" % i, layer="SmallObjects", position=(x, 0.4 + 0.8 * (i == 2), z),
                  rotation=(0, 20 * i, 0), components=[
                      comp("Rigidbody", mass=60, isKinematic=True),
                      comp("BoxCollider", size=[0.8, 0.8, 0.8])],
                  children=[box("Boards", (0.8, 0.8, 0.8), [0.6, 0.45, 0.25, 1])])
              for i, (x, z) in enumerate(LOOSE_CRATES)]
    return heaps + crates


def painted_trees():
    """The trees on the KDM's track, first in the terrain's list: (x, z, scale, yaw)."""
    return [(x, z, 1.1, 40 * i) for i, (x, z) in enumerate(TRACK_TREES)]


def tree_colliders(ground_origin):
    """A collider at each painted tree on the track, tagged "Terrain" under the terrain, telling
    the machine which tree it hit."""
    return [obj("TreeCollider%d" % i, tag="Terrain",
                position=(x - ground_origin[0], 2.0, z - ground_origin[2]), components=[
                    comp("CapsuleCollider", radius=0.45, height=4.0),
                    comp("TreeIds", Id=i)])
            for i, (x, z) in enumerate(TRACK_TREES)]


def scenery():
    return [tunnel()] + tunnel_yard() + [obj("ForestTrack", children=track_heaps() + [
        obj("KdmStart", id="kdmStart", position=(-12, 0.3, 300), rotation=(0, 270, 0))])]


def effects():
    return []


def stage_points(index):
    return []


def screens():
    """The two machines' control screens."""
    bore = ui.lever("BorerWorkBore", "Lever1", "Bore", "bottom-right", (-40, -40),
                    id="borerWorkBore")
    bar = bore["components"][2]
    bar["fields"].update(value=0, onValueChanged=[
        action("borerWorkBore", "CheckerControl", "OnChangeValue")])
    bar["fields"]["onPointerUp"] = [action("borerWorkBore", "CheckerControl", "OnPointerUp")]
    del bar["fields"]["onPointerDown"]
    bore["components"] = [c for c in bore["components"] if c["type"] != "ManipulatorScrollbar"]
    bore["components"].append(comp("CheckerControl", id="borerWorkBoreChecker"))
    tracks = ui.stick("BorerWorkTracks", "ExcavatorMovingHorizontal", "ExcavatorMovingVertical",
                      "bottom-left", (40, -40))
    drum = hud.small_button("KdmWorkDrum", "Drum", [action("kdm", "KDMScoopControl", "ActivateScope")],
                            "bottom-right", (-40, -40), "Drum", size=(170, 90))
    kdm_tracks = ui.stick("KdmWorkTracks", "ExcavatorMovingHorizontal", "ExcavatorMovingVertical",
                          "bottom-left", (40, -40))
    return [
        hud.drive_screen("BoringMachine", "DRIVEMODE", "BorerDrive", tracked=True),
        hud.work_screen("BoringMachine", "BorerWork", [tracks, bore],
                        "Hold I or the Bore lever to bore   W/S drive on   M: drive mode"),
        hud.drive_screen("KDM", "DRIVEMODE", "KdmDrive", tracked=True),
        hud.work_screen("KDM", "KdmWork", [kdm_tracks, drum],
                        "R or Drum: start and stop the drum   W/S, A/D drive   M: drive mode"),
    ]


def plans():
    return {
        17: dict(tasks=[obj("BoreTheTunnel", components=[comp(
                    "TaskBoring", repeatAmount=SECTIONS, car="BoringMachine", tunnel="tunnel")])],
                 start="borerStart",
                 discription=["The new road goes through the hill. The boring machine stands at "
                              "the portal.",
                              "Press M for work mode, hold the Bore lever (I) and drive on (W): "
                              "each stretch bored shows a green post on the hill.",
                              "Mind the lining rings on their blue pad: knock them off and the "
                              "job is lost."]),
        18: dict(tasks=[reach("DriveToTheForest", "TownSquare", "HillFoot", "KDM"),
                        obj("LevelTheTrack", components=[comp(
                            "TaskSmooth", repeatAmount=len(TRACK_HEAPS), car="KDM",
                            groundToSmooth=["trackHeap%dSmooth" % i for i in range(len(TRACK_HEAPS))])])],
                 start="kdmStart", activate=["trackHeap%dMarker" % i for i in range(len(TRACK_HEAPS))],
                 discription=["Take the KDM to the forest at the foot of the hill.",
                              "There, press M for work mode and start the drum (R). Drive over "
                              "each heap to level it; trees in the way go down."]),
    }
