"""Scene-file objects: plain dicts in the format the engine's scene loader reads."""

import json
import os


def obj(name, id=None, components=None, children=None, position=None, rotation=None,
        scale=None, active=None, tag=None, layer=None):
    o = {"name": name}
    if id is not None:
        o["id"] = id
    if tag is not None:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if active is not None:
        o["active"] = active
    if position is not None:
        o["position"] = [round(float(v), 3) for v in position]
    if rotation is not None:
        o["rotation"] = [round(float(v), 3) for v in rotation]
    if scale is not None:
        o["scale"] = scale
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def comp(type_name, id=None, enabled=None, **fields):
    c = {"type": type_name}
    if id is not None:
        c["id"] = id
    if enabled is not None:
        c["enabled"] = enabled
    if fields:
        c["fields"] = fields
    return c


def prefab(path, id, name=None, position=None, rotation=None, overrides=None, active=None):
    p = {"prefab": path, "id": id}
    if name is not None:
        p["name"] = name
    if position is not None:
        p["position"] = [round(float(v), 3) for v in position]
    if rotation is not None:
        p["rotation"] = [round(float(v), 3) for v in rotation]
    if active is not None:
        p["active"] = active
    if overrides:
        p["overrides"] = overrides
    return p


def action(target, component, operation, argument=None):
    a = {"target": target, "component": component, "operation": operation}
    if argument is not None:
        a["argument"] = argument
    return a


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")
