"""Turns a prefab built from primitive shapes into a model file and the prefab that shows it.

A machine is first written as usual, with box, cylinder and sphere parts (tools/content/shapes.py).
`modelled(name, prefab)` then moves every part's look into "models/<name>.glb" and leaves the
prefab a skeleton: the objects that anything names (an id, a component besides the look, a path
in a field such as a wheel's "Axles/FrontLeft/Tyre", an object switched off) stay, with their
pose, and the model's nodes carry the same names at the same places. A part that is only a look
is baked into the nearest object that stays. An artist's model with those node names can then
replace the generated file without a change to the prefab.

To give a new machine a model: build its prefab with the shapes as before, return
`modelled("myMachine", prefab)` from its builder, and list the builder in the module's PREFABS
(make-content.py writes the prefabs and then every model made this way)."""

from . import geometry
from .glb import Node

BEVEL = 0.035  # m, the chamfer on every box edge: bodies read as pressed steel, not as cubes

_MODELS = {}


def made():
    """{asset path: model roots} of every model made so far."""
    return dict(sorted(_MODELS.items()))


def _strings(value, out):
    if isinstance(value, str):
        out.add(value)
    elif isinstance(value, dict):
        for v in value.values():
            _strings(v, out)
    elif isinstance(value, list):
        for v in value:
            _strings(v, out)


def _look(o):
    """The shape of an object's own look, or None; a look with an id or a texture stays put."""
    comps = o.get("components", [])
    filters = [c for c in comps if c["type"] == "MeshFilter"]
    renderers = [c for c in comps if c["type"] == "MeshRenderer"]
    if len(filters) != 1 or len(renderers) != 1 or "id" in filters[0] or "id" in renderers[0]:
        return None
    fields = filters[0].get("fields", {})
    material = renderers[0].get("fields", {}).get("material", {})
    if "texture" in material or fields.get("primitive") not in ("Box", "Cylinder", "Sphere"):
        return None
    colour = material.get("color", [1, 1, 1, 1])
    kind = fields["primitive"]
    if kind == "Box":
        size = fields.get("size", [1, 1, 1])
        return geometry.box(size, colour, BEVEL if min(size) > 0.09 else 0.0)
    if kind == "Cylinder":
        radius, height = fields.get("radius", 0.5), fields.get("height", 2.0)
        return geometry.cylinder(radius, height, colour, max(fields.get("segments", 24), 8),
                                 bevel=min(0.04, radius * 0.15))
    return geometry.sphere(fields.get("radius", 0.5), colour)


def _without_look(o):
    keep = [c for c in o.get("components", []) if c["type"] not in ("MeshFilter", "MeshRenderer")]
    o = dict(o)
    if keep:
        o["components"] = keep
    else:
        o.pop("components", None)
    return o


def _local(o):
    return geometry.pose(o.get("position"), o.get("rotation"), o.get("scale"))


def _stays(o, path, named):
    comps = o.get("components", [])
    if any(c["type"] not in ("MeshFilter", "MeshRenderer") for c in comps) or \
            (comps and _look(o) is None):
        return True
    return ("id" in o or path in named or o.get("active") is False or "tag" in o or
            "layer" in o or "prefab" in o or
            any(_stays(c, path + "/" + c["name"], named) for c in o.get("children", [])))


def _split(o, path, named):
    """(skeleton object, model node) of an object that stays."""
    look = _look(o)
    baked = geometry.Geometry()
    if look is not None:
        baked.extend(look)
    skeleton_children, model_children = [], []
    for child in o.get("children", []):
        child_path = path + "/" + child["name"] if path else child["name"]
        if _stays(child, child_path, named):
            s, m = _split(child, child_path, named)
            skeleton_children.append(s)
            model_children.append(m)
        else:
            _bake(child, geometry.pose(), baked)
    names = [c["name"] for c in skeleton_children]
    if len(set(names)) != len(names):
        raise ValueError("%s: children that stay must have names of their own: %s" % (path, names))
    skeleton = _without_look(o) if look is not None else dict(o)
    if skeleton_children:
        skeleton["children"] = skeleton_children
    else:
        skeleton.pop("children", None)
    node = Node(o["name"], o.get("position", (0, 0, 0)),
                geometry.quaternion(o.get("rotation", (0, 0, 0))), _scale(o), None, model_children)
    if not baked.empty():
        if _has_own_mesh(skeleton):
            # The object keeps a mesh of its own (a scrolling track): the rest shows beside it.
            node.children.append(Node(o["name"] + "Detail", geometry=baked))
        else:
            node.geometry = baked
    return skeleton, node


def _scale(o):
    s = o.get("scale", 1)
    return tuple(s) if isinstance(s, (list, tuple)) else (s, s, s)


def _has_own_mesh(o):
    return any(c["type"] == "MeshFilter" for c in o.get("components", []))


def _bake(o, parent, into):
    m = geometry.matmul(parent, _local(o))
    look = _look(o)
    if look is not None:
        into.extend(look, m)
    for child in o.get("children", []):
        _bake(child, m, into)


def modelled(name, prefab):
    """The prefab with its looks moved to "models/<name>.glb", which make-content.py writes."""
    root = prefab["object"]
    skeleton, node = _split(root, "", _named(root))
    path = "models/%s.glb" % name
    _MODELS[path] = node.children + ([Node(root["name"] + "Hull", geometry=node.geometry)]
                                     if node.geometry is not None else [])
    skeleton["components"] = skeleton.get("components", []) + [
        {"type": "ModelRenderer", "fields": {"model": path}}]
    return {"object": skeleton}


def _named(root):
    """Every string in the fields of the components in the tree: the paths some field names."""
    named = set()
    for o in _walk(root):
        for c in o.get("components", []):
            _strings(c.get("fields", {}), named)
    return named


def _walk(o):
    yield o
    for c in o.get("children", []):
        yield from _walk(c)


def modelled_prefabs(prefabs):
    """A module's PREFABS ({prefab path: builder}) with every machine shown by its model file,
    named after its prefab ("prefabs/lorry.json" -> "models/lorry.glb")."""
    def wrap(path, build):
        name = path.rsplit("/", 1)[-1].removesuffix(".json")
        return lambda: modelled(name, build())
    return {path: wrap(path, build) for path, build in prefabs.items()}


def shown_by(name, o):
    """A scene object built like a modelled machine (a parked copy of one), its looks replaced by
    that machine's model: the objects that stay take the model's nodes of the same names."""
    skeleton, _ = _split(o, "", _named(o))
    skeleton["components"] = skeleton.get("components", []) + [
        {"type": "ModelRenderer", "fields": {"model": "models/%s.glb" % name}}]
    return skeleton
