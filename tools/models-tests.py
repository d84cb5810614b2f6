#!/usr/bin/env python3
"""Splits small prefabs into a skeleton and a model (tools/content/models.py) and checks what
stays, what is baked where, and that the .glb writer is valid and repeatable."""

import json
import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from content import geometry, glb, models  # noqa: E402
from content.scene import comp, obj  # noqa: E402
from content.shapes import box  # noqa: E402


def names(o):
    return [c["name"] for c in o.get("children", [])]


def child(o, name):
    return next(c for c in o.get("children", []) if c["name"] == name)


class SplitTest(unittest.TestCase):
    def machine(self):
        wheel = obj("Wheel", position=(1, 0, 0), children=[
            box("Tyre", (0.5, 1, 1), [0, 0, 0, 1], children=[box("Hub", (0.6, 0.3, 0.3), [1, 1, 1, 1])])])
        return {"object": obj("Machine", components=[comp("Physics", wheels=[{"visual": "Axle/Wheel/Tyre"}])],
                              children=[
            obj("Axle", children=[wheel]),
            box("Body", (2, 1, 4), [1, 0.5, 0, 1], position=(0, 1, 0), children=[
                box("Cab", (1, 1, 1), [1, 1, 0, 1], position=(0, 1, 1))]),
            box("Bumper", (2, 0.3, 0.3), [0, 0, 0, 1], extra=[comp("BoxCollider")]),
            box("Load", (1, 1, 1), [0.5, 0.3, 0.2, 1], active=False),
            self.belt()])}

    @staticmethod
    def belt():
        """A look something else names (a scrolling track's renderer), with a look beside it."""
        belt = box("Belt", (1, 1, 1), [0, 0, 0, 1], children=[box("Pad", (1, 0.1, 1), [0, 0, 0, 1])])
        belt["components"][1]["id"] = "beltRenderer"
        return belt

    def test_what_something_names_stays_and_the_rest_is_baked(self):
        prefab = models.modelled("splitTest", self.machine())
        root = prefab["object"]
        # what stays, and why: named by a field's path, a collider beside its look, switched off,
        # an id
        self.assertEqual(names(root), ["Axle", "Bumper", "Load", "Belt"])
        self.assertEqual(names(child(child(root, "Axle"), "Wheel")), ["Tyre"])
        self.assertEqual([c["type"] for c in child(root, "Bumper")["components"]], ["BoxCollider"])
        self.assertNotIn("components", child(root, "Load"), "its look moved into the model")
        self.assertEqual(root["components"][-1],
                         {"type": "ModelRenderer", "fields": {"model": "models/splitTest.glb"}})

        nodes = {n.name: n for n in models.made()["models/splitTest.glb"]}
        self.assertEqual(sorted(nodes), ["Axle", "Belt", "Bumper", "Load", "MachineHull"])
        tyre = nodes["Axle"].children[0].children[0]
        self.assertEqual(tyre.name, "Tyre")
        self.assertEqual(len(tyre.geometry.triangles) % 3, 0)
        hull = nodes["MachineHull"].geometry
        # Body and Cab baked into the hull where they stood: the cab's top is 2.5 m up.
        self.assertAlmostEqual(max(p[1] for p in hull.positions), 2.5, places=5)

    def test_an_object_keeping_its_own_mesh_shows_the_rest_beside_it(self):
        prefab = models.modelled("splitTest", self.machine())
        belt = child(prefab["object"], "Belt")
        self.assertEqual([c["type"] for c in belt["components"]], ["MeshFilter", "MeshRenderer"])
        node = next(n for n in models.made()["models/splitTest.glb"] if n.name == "Belt")
        self.assertIsNone(node.geometry)
        self.assertEqual([c.name for c in node.children], ["BeltDetail"])

    def test_children_that_stay_need_names_of_their_own(self):
        twins = {"object": obj("Twins", children=[obj("A", id="a1"), obj("A", id="a2")])}
        with self.assertRaises(ValueError):
            models.modelled("twins", twins)


class GlbTest(unittest.TestCase):
    def test_the_file_is_a_glb_and_the_same_every_time(self):
        roots = [glb.Node("Box", (1, 2, 3), geometry=geometry.box(
            (1, 1, 1), [1, 0, 0, 1], 0.1))]
        data = glb.encode(roots)
        self.assertEqual(data, glb.encode(roots))
        magic, version, length = struct.unpack("<4sII", data[:12])
        self.assertEqual((magic, version, length), (b"glTF", 2, len(data)))
        json_length, kind = struct.unpack("<I4s", data[12:20])
        self.assertEqual(kind, b"JSON")
        gltf = json.loads(data[20:20 + json_length])
        self.assertEqual(gltf["nodes"][0]["translation"], [-1.0, 2.0, 3.0], "x mirrored")
        accessor = gltf["accessors"][gltf["meshes"][0]["primitives"][0]["attributes"]["POSITION"]]
        self.assertEqual(accessor["max"], [0.5, 0.5, 0.5])


if __name__ == "__main__":
    unittest.main()
