"""Old town: knocking down the ruins with the wrecking ball, and the new house that grows in
stages from mission to mission."""

import math

from . import oldtown_machines
from .scene import comp, obj
from .shapes import box, material

SQUARE = (0, 300)  # the town square, where the crane works
CRANE_YAW = 0
# The ruins stand on the circle the ball sweeps round the crane's tower, clear of the truck:
# (angle from the crane's forward, clockwise from above, in degrees).
RUIN_ANGLES = [100, 150, 200, 250, 300]
RUIN_SIZE = (0.8, 3.2, 2.4)  # m: across the ball's path, high, along the radius
BRICK = [0.62, 0.3, 0.22, 1]
GLOW = [1.0, 0.85, 0.15, 0.45]
NEW_HOUSE = (-32, 284)

# id, prefab, parking place (x, z), yaw
VEHICLES = [
    ("autoCraneWithSphere", "prefabs/autoCraneWithSphere.json", (-10, 318), 90),
]

# The work screen's controls the crane's controller reads: (component, field, control id).
LEVERS = {
    "autoCraneWithSphere": [
        ("CraneController", "towerControl", "craneBallWorkSlewStick"),
        ("CraneController", "holeCraneControl", "craneBallWorkBoomBar"),
        ("CraneController", "smallCraneControl", "craneBallWorkTelescopeBar"),
        ("CraneController", "hookCraneControl", "craneBallWorkRopeBar")],
}

# index, name, location index, first vehicle kind, picture
MISSIONS = [
    (16, "Wrecking ball", 3, "AutoCraneWithSphere", "pictures/autoCraneWithSphere.png"),
]

# The new house's stage at each mission start that shows it: (mission index, stage).
NEW_HOUSE_STAGES = [(3, 0), (16, 1), (17, 2), (18, 2)]


def ruin_place(angle):
    """Where a ruin's middle stands on the ball's circle, in the level's frame."""
    a = math.radians(angle + CRANE_YAW)
    tower = (SQUARE[0] + math.sin(math.radians(CRANE_YAW)) * oldtown_machines.TOWER_Z,
             SQUARE[1] + math.cos(math.radians(CRANE_YAW)) * oldtown_machines.TOWER_Z)
    r = oldtown_machines.REACH
    return tower[0] + math.sin(a) * r, tower[1] + math.cos(a) * r


def ruin(i, angle):
    """A standing ruin: kinematic until the ball knocks it down; its mesh dents where it is
    struck once it has fallen."""
    x, z = ruin_place(angle)
    return obj("Ruin%d" % i, id="ruin%d" % i, layer="Destroyer", position=(x, RUIN_SIZE[1] / 2, z),
               rotation=(0, angle + CRANE_YAW, 0), components=[
                   comp("MeshFilter", primitive="Box", size=list(RUIN_SIZE)),
                   comp("MeshRenderer", material=material(BRICK)),
                   comp("Rigidbody", mass=900, drag=0.2, isKinematic=True),
                   comp("MeshCollider", convex=True),
                   comp("Destroyble", id="ruin%dTarget" % i, force=0.5),
                   comp("ImpactDeformation", enabled=False, impactShape="Flat",
                        impactType="Fracture", forceResistance=0.1, cellSize=0.4,
                        dentRadius=0.9, maxDent=0.35)])


def highlight():
    """The glow laid over each target at the mission start; it takes the target's own mesh."""
    return obj("TargetGlow", id="targetGlow", active=False, components=[
        comp("MeshFilter"), comp("MeshRenderer", material=material(GLOW), castShadows=False)])


def new_house():
    """A house going up beside the square: foundations, then walls in scaffolding, then the roof
    with the scaffolding gone."""
    x, z = NEW_HOUSE
    foundation = box("Foundation", (12, 0.6, 9), [0.6, 0.6, 0.58, 1], position=(x, 0.3, z))
    scaffold = obj("Scaffold", id="newHouseScaffold", active=False, children=[
        box("Pole%d" % i, (0.15, 7.5, 0.15), [0.75, 0.72, 0.6, 1],
            position=(x + dx, 3.75, z + dz), shadows=False)
        for i, (dx, dz) in enumerate([(-6.6, -5.1), (6.6, -5.1), (-6.6, 5.1), (6.6, 5.1)])] + [
        box("Deck%d" % h, (13.4, 0.1, 0.8), [0.55, 0.4, 0.25, 1], position=(x, h, z - 5.1),
            shadows=False) for h in (2.5, 5.0)])
    walls = box("Walls", (11, 5.5, 8), [0.85, 0.8, 0.7, 1], position=(x, 3.35, z),
                id="newHouseWalls", active=False, collider=True)
    roof = box("Roof", (12, 0.8, 9), [0.35, 0.2, 0.18, 1], position=(x, 6.5, z), id="newHouseRoof",
               active=False)
    stages = [
        {"description": "foundations and scaffolding", "objectsToActivate": ["newHouseScaffold"]},
        {"description": "walls", "objectsToActivate": ["newHouseWalls"]},
        {"description": "roof, scaffolding down", "objectsToActivate": ["newHouseRoof"],
         "objectsToDeactivate": ["newHouseScaffold"]},
    ]
    return obj("NewHouse", id="newHouse", components=[comp("BuildingScript", stages=stages)],
               children=[foundation, scaffold, walls, roof])


def scenery():
    ruins = [ruin(i, a) for i, a in enumerate(RUIN_ANGLES)]
    return [obj("Ruins", id="ruins", children=ruins), highlight(), new_house(),
            obj("BallCraneStart", id="ballCraneStart", position=(SQUARE[0], 0.3, SQUARE[1]),
                rotation=(0, CRANE_YAW, 0))]


def effects():
    return []


def stage_points(index):
    """The building stages mission `index` sets when it starts."""
    return [{"buildingStages": "newHouse", "stageId": stage}
            for mission, stage in NEW_HOUSE_STAGES if mission == index]


def plans():
    return {
        16: dict(tasks=[obj("KnockDownRuins", components=[comp(
                    "TaskDestroy", car="AutoCraneWithSphere", minToDestroy=3,
                    objects=["ruin%dTarget" % i for i in range(len(RUIN_ANGLES))])])],
                 start="ballCraneStart", lighting={"Lighting": "targetGlow", "Objects": ["ruins"]},
                 # The telescope starts drawn in, so the ball hangs on the ruins' circle.
                 part_start={"part": "autoCraneWithSphere/section", "needChange": True,
                             "axiesToChange": "xAxies",
                             "pos": [oldtown_machines.SECTION_IN, 0, 0]},
                 discription=["Five old ruins stand round the town square. Knock down three of "
                              "them with the wrecking ball.",
                              "Press M for work mode and swing the tower (Q/E): the ball on its "
                              "rope sweeps round and hits the glowing ruins."]),
    }


def screens():
    """The crane's drive and work screens."""
    from . import hud, ui

    slew = ui.stick("CraneBallWorkSlew", "CraneHorizontal", "", "bottom-left", (40, -40),
                    size=(300, 150))
    slew["components"][2]["id"] = "craneBallWorkSlewStick"
    return [
        hud.drive_screen("AutoCraneWithSphere", "DRIVEMODE", "CraneBallDrive", tracked=False),
        hud.work_screen("AutoCraneWithSphere", "CraneBallWork", [slew] + hud.levers(
            "CraneBallWork", [("Boom", "Lever1", "Boom"), ("Telescope", "Lever2", "Telescope"),
                              ("Rope", "Lever3", "Rope")]),
            "Q/E swing the tower   I/K boom up/down   O/L telescope out/in   J/U rope out/in"
            "   M: drive mode"),
    ]
