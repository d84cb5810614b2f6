"""A small glTF 2.0 binary (.glb) writer for the generated models, byte for byte the same on
every run. Models are built in the engine's axes (left-handed); glTF is right-handed with the
same up and forward, so X is mirrored on the way out, as the engine mirrors it on the way in."""

import json
import os
import struct

# Values are rounded before they are packed, so that the last bits of the trigonometry on one
# machine or another never change the file.
DIGITS = 5


def _r(v):
    r = round(float(v), DIGITS)
    return 0.0 if r == 0 else r


class Node:
    """A model node: a name, a pose in the engine's axes, a Geometry or None, children."""

    def __init__(self, name, position=(0, 0, 0), rotation=(0, 0, 0, 1), scale=(1, 1, 1),
                 geometry=None, children=None):
        self.name, self.position, self.rotation, self.scale = name, position, rotation, scale
        self.geometry, self.children = geometry, list(children or [])


def _pad(data, filler):
    return data + filler * (-len(data) % 4)


def encode(roots):
    """The .glb bytes of a model whose scene holds `roots`."""
    nodes, meshes, accessors, views = [], [], [], []
    blob = bytearray()

    def view(data, target):
        nonlocal blob
        offset = len(blob)
        blob += data
        blob = bytearray(_pad(bytes(blob), b"\x00"))
        views.append({"buffer": 0, "byteOffset": offset, "byteLength": len(data),
                      "target": target})
        return len(views) - 1

    def floats(rows, kind, with_bounds=False):
        flat = [_r(v) for row in rows for v in row]
        index = view(struct.pack("<%df" % len(flat), *flat), 34962)
        accessor = {"bufferView": index, "componentType": 5126, "count": len(rows), "type": kind}
        if with_bounds:
            width = len(rows[0])
            # Bounds of the packed (single precision) values, as the format asks.
            packed = struct.unpack("<%df" % len(flat), struct.pack("<%df" % len(flat), *flat))
            accessor["min"] = [min(packed[i::width]) for i in range(width)]
            accessor["max"] = [max(packed[i::width]) for i in range(width)]
        accessors.append(accessor)
        return len(accessors) - 1

    def indices(values):
        wide = max(values) > 65535
        data = struct.pack("<%d%s" % (len(values), "I" if wide else "H"), *values)
        index = view(data, 34963)
        accessors.append({"bufferView": index, "componentType": 5125 if wide else 5123,
                          "count": len(values), "type": "SCALAR"})
        return len(accessors) - 1

    def add(node):
        entry = {"name": node.name}
        x, y, z = node.position
        if any(_r(v) for v in (x, y, z)):
            entry["translation"] = [_r(-x), _r(y), _r(z)]
        qx, qy, qz, qw = node.rotation
        if _r(qw) != 1.0:
            entry["rotation"] = [_r(qx), _r(-qy), _r(-qz), _r(qw)]
        if any(_r(s) != 1.0 for s in node.scale):
            entry["scale"] = [_r(s) for s in node.scale]
        g = node.geometry
        if g is not None and not g.empty():
            attributes = {
                "POSITION": floats([(-p[0], p[1], p[2]) for p in g.positions], "VEC3", True),
                "NORMAL": floats([(-n[0], n[1], n[2]) for n in g.normals], "VEC3"),
                "COLOR_0": floats(g.colours, "VEC4"),
            }
            meshes.append({"name": node.name, "primitives": [
                {"attributes": attributes, "indices": indices(g.triangles), "material": 0}]})
            entry["mesh"] = len(meshes) - 1
        index = len(nodes)
        nodes.append(entry)
        children = [add(child) for child in node.children]
        if children:
            entry["children"] = children
        return index

    scene_nodes = [add(root) for root in roots]
    gltf = {
        "asset": {"version": "2.0", "generator": "Groundworks content generator"},
        "scene": 0,
        "scenes": [{"nodes": scene_nodes}],
        "nodes": nodes,
        "materials": [{"name": "Painted", "pbrMetallicRoughness": {
            "baseColorFactor": [1, 1, 1, 1], "metallicFactor": 0, "roughnessFactor": 0.8}}],
    }
    if meshes:
        gltf.update({"meshes": meshes, "accessors": accessors, "bufferViews": views,
                     "buffers": [{"byteLength": len(blob)}]})
    text = _pad(json.dumps(gltf, sort_keys=True, separators=(",", ":")).encode("utf-8"), b" ")
    chunks = struct.pack("<I4s", len(text), b"JSON") + text
    if blob:
        chunks += struct.pack("<I4s", len(blob), b"BIN\x00") + bytes(blob)
    return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks


def write(path, roots):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(encode(roots))
