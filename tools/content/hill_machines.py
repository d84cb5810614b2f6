"""The hill's machines: the tunnel boring machine with its cutter head, and the KDM with its
working drum, with the node names and parts their controllers expect."""

import math

from .details import beacon, handrail, lamp, ram, strut, window
from .machines import CHROME, DARK, STEEL, YELLOW, markers, track_scroll, tracked_machine
from .models import modelled_prefabs
from .scene import comp, obj
from .shapes import box, cylinder

SHIELD = [0.85, 0.55, 0.12, 1]
DUST = [0.55, 0.45, 0.34, 1]


def boring_dust(name, position):
    """Rock dust blown out round the cutter while the machine bores."""
    return obj(name, position=position, components=[comp(
        "ParticleEffect", id=name[0].lower() + name[1:], playOnAwake=False, looping=True,
        duration=1.0, emissionRate=40, lifetime=1.4, startSpeed=3, coneAngle=70, shapeRadius=1.2,
        startSize=0.8, endSize=2.6, startColor=DUST[:3] + [0.85], endColor=DUST[:3] + [0],
        gravity=0.6, drag=1.2, maxParticles=120)])


def cutter_head():
    """The cutter head: it spins about its local Z, the machine's forward axis. Its trigger
    carries the Drill that bores the tunnel's sections."""
    teeth = [box("Tooth%d" % i, (0.25, 1.9, 0.35), STEEL, position=(0, 0, 0.45),
                 rotation=(0, 0, i * 45), children=[
                     box("Tip", (0.35, 0.3, 0.45), DARK, position=(0, 0.95, 0.05))])
             for i in range(4)]
    # Disc cutters on rings round the face, each a small wheel edge-on to the rock.
    discs = [cylinder("Cutter%d" % i, 0.16, 0.1, STEEL,
                      position=(r * math.sin(a), r * math.cos(a), 0.3), rotation=(0, 0, -math.degrees(a)),
                      segments=10)
             for i, (r, a) in enumerate((r, 2 * math.pi * (k + 0.5 * (r > 1)) / n)
                                        for r, n in ((0.95, 6), (1.5, 10)) for k in range(n))]
    return obj("CutterHead", id="cutterHead", position=(0, 2.1, 4.9), components=[
        comp("BoxCollider", size=[4.0, 4.0, 1.2], center=[0, 0, 0.4], isTrigger=True),
        comp("Drill")], children=[
        cylinder("Disc", 2.0, 0.5, DARK, rotation=(90, 0, 0), segments=32),
        cylinder("Rim", 2.05, 0.2, SHIELD, position=(0, 0, 0.1), rotation=(90, 0, 0), segments=32),
        cylinder("Hub", 0.6, 0.9, STEEL, position=(0, 0, 0.3), rotation=(90, 0, 0), segments=12),
    ] + teeth + discs)


def boring_machine():
    """The "BoringMachine": a round shield on tracks with the cutter head in front, pushed on
    while its hold-to-bore lever is held; dust flies at the head and the cutter roars."""
    rings = [cylinder("Ring%d" % i, 2.14, 0.25, DARK, position=(0, -2.6 + 1.6 * i, 0), segments=32)
             for i in range(4)]
    shield = cylinder("Shield", 2.1, 6.5, SHIELD, position=(0, 2.1, 1.2), rotation=(90, 0, 0),
                      segments=32, children=rings)
    # Thrust rams push the shield on from the back-up gantry behind it.
    rams = [ram("ThrustRam%d" % i, (x, y, -2.0), (x, y, -3.0), radius=0.14)
            for i, (x, y) in enumerate(((-1.2, 1.3), (1.2, 1.3), (-1.2, 2.9), (1.2, 2.9)))]
    cab = box("Cab", (1.3, 1.4, 1.6), YELLOW, position=(1.3, 3.9, -2.4), children=[
        window("Glass", (1.1, 0.7, 0.06), (0, 0.2, 0.81)),
        window("SideGlass", (0.06, 0.6, 1.0), (0.66, 0.2, 0)),
        window("RearGlass", (1.0, 0.5, 0.06), (0, 0.2, -0.81)),
        box("Roof", (1.4, 0.08, 1.7), DARK, position=(0, 0.74, 0)),
        lamp("LampL", (-0.4, 0.5, 0.82), size=0.16), lamp("LampR", (0.4, 0.5, 0.82), size=0.16),
        beacon("Beacon", (0, 0.85, -0.4))])
    conveyor = box("Conveyor", (0.8, 0.2, 4.0), DARK, position=(-0.6, 2.4, -4.4),
                   rotation=(-12, 0, 0), children=[
                       box("Belt", (0.7, 0.05, 3.9), [0.25, 0.25, 0.26, 1], position=(0, 0.12, 0)),
                       box("SkirtL", (0.05, 0.25, 4.0), STEEL, position=(-0.4, 0.2, 0)),
                       box("SkirtR", (0.05, 0.25, 4.0), STEEL, position=(0.4, 0.2, 0))])
    backup = box("Backup", (2.4, 1.6, 3.0), DARK, position=(0, 1.6, -3.6), children=[
        box("Deck", (2.8, 0.08, 3.0), STEEL, position=(0, 0.84, 0)),
        handrail("RailL", (-1.35, 0.84, -1.4), (-1.35, 0.84, 1.4), height=0.9),
        handrail("RailR", (1.35, 0.84, -1.4), (1.35, 0.84, 0.4), height=0.9),
        box("Cabinet", (0.7, 1.0, 0.5), [0.8, 0.8, 0.76, 1], position=(0.7, 1.35, -0.9)),
        cylinder("Tank", 0.35, 1.6, STEEL, position=(0.5, 1.2, 0.9), rotation=(90, 0, 0),
                 segments=14)])
    noise = obj("BoringNoise", active=False, components=[comp(
        "AudioSource", id="boringNoise", clip="sounds/hydraulics_loop.wav", loop=True, volume=0.6,
        pitch=0.6, playOnAwake=False)])
    return tracked_machine("BoringMachine", "BoringMachine", 40000, (4.0, 1.8, 9.0), 40000, 9, 5,
                           30000, 1.4, 2.0, [
                               shield, cab, cutter_head(), backup, conveyor] + rams + [
                               boring_dust("BoringDust", (0, 2.1, 5.6)), noise] +
                           markers(cockpit=(1.3, 4.6, -2.0), wheel_view=(-2.6, 1.4, 3.0),
                                   target=(0, 2.6, 0)),
                           controllers=[
                               comp("BoringMachineControl", digger="cutterHead",
                                    particlesBoring=["boringDust"], audioBoring="boringNoise"),
                               track_scroll()])


def drum():
    """The KDM's working drum across its front: it turns about its local X while switched on,
    and its trigger levels the ground it runs in."""
    picks = [box("Pick%d" % i, (0.18, 0.3, 0.18), STEEL,
                 position=(-1.5 + (i % 6) * 0.6, 0.62 * (1 if i < 6 else -1), 0))
             for i in range(12)]
    return obj("Drum", id="drum", position=(0, 0.95, 3.2), components=[
        comp("BoxCollider", id="drumCollider", size=[3.6, 1.2, 1.2])], children=[
        cylinder("Roller", 0.6, 3.6, DARK, rotation=(0, 0, 90), segments=16),
        obj("Cutting", position=(0, -0.45, 0), components=[
            comp("BoxCollider", size=[3.6, 1.4, 1.6], isTrigger=True),
            comp("Deformer", enabled=False, _spacing=1.7),
            comp("KDMScoopTrigger")]),
    ] + picks)


def kdm():
    """The "KDM": a tracked machine with a working drum in front; trees it hits fall, and loose
    things it touches wake."""
    arms = [box("DrumArm" + side, (0.25, 0.4, 2.2), YELLOW, position=(x, 1.1, 2.2),
                rotation=(-15, 0, 0)) for side, x in (("L", -1.9), ("R", 1.9))]
    arms += [ram("LiftRam" + side, (x * 0.8, 1.9, 1.5), (x * 0.95, 1.35, 2.9), radius=0.1)
             for side, x in (("L", -1.9), ("R", 1.9))]
    hood_cover = box("DrumGuard", (3.8, 0.12, 1.4), YELLOW, position=(0, 1.75, 3.1),
                     rotation=(-20, 0, 0), children=[
                         box("Flap", (3.8, 0.6, 0.06), DARK, position=(0, -0.3, 0.7))])
    # Guard posts at the cab's corners keep falling trees off the operator.
    cage = [strut("Bar%d" % i, (x, -0.8, z), (x, 0.85, z), 0.08, DARK)
            for i, (x, z) in enumerate(((-0.98, 0.82), (0.98, 0.82), (-0.98, -0.82), (0.98, -0.82)))]
    return tracked_machine("KDM", "KDM", 18000, (3.0, 1.8, 4.4), 26000, 12, 7, 18000, 1.15, 1.5, [
        box("Hood", (1.8, 1.1, 2.2), YELLOW, position=(0, 1.5, 0.6), children=[
            box("Grille", (1.4, 0.6, 0.05), DARK, position=(0, 0, 1.11)),
            box("Louvres", (0.04, 0.5, 1.2), DARK, position=(0.91, 0.1, 0)),
            cylinder("Exhaust", 0.08, 0.9, CHROME, position=(0.6, 0.95, -0.5), segments=10)]),
        box("Cab", (1.9, 1.6, 1.6), YELLOW, position=(0, 2.3, -1.1), children=[
            window("Glass", (1.7, 0.9, 0.06), (0, 0.25, 0.81)),
            window("SideGlassL", (0.06, 0.9, 1.2), (-0.96, 0.25, 0)),
            window("SideGlassR", (0.06, 0.9, 1.2), (0.96, 0.25, 0)),
            window("RearGlass", (1.5, 0.7, 0.06), (0, 0.3, -0.81)),
            lamp("RearLampL", (-0.75, 0.95, -0.85), rotation=(0, 180, 0), size=0.18),
            lamp("RearLampR", (0.75, 0.95, -0.85), rotation=(0, 180, 0), size=0.18),
            box("Roof", (2.1, 0.12, 1.8), DARK, position=(0, 0.85, 0)),
            lamp("LampL", (-0.6, 0.95, 0.85), size=0.18), lamp("LampR", (0.6, 0.95, 0.85), size=0.18),
            beacon("Beacon", (0.6, 1.0, -0.5))] + cage),
        drum(), hood_cover] + arms +
        markers(cockpit=(0, 3.1, -1.0), wheel_view=(-2.0, 1.0, 2.5), target=(0, 2.2, 0)),
        controllers=[
            comp("KDMScoopControl", Scoop="drum", ScoopeCollider="drumCollider", speed=240),
            comp("ObjectsPhysicsAdd"), track_scroll()])


PREFABS = modelled_prefabs({"prefabs/boringMachine.json": boring_machine, "prefabs/kdm.json": kdm})
