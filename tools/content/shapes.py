"""Visible parts built from the engine's primitive meshes."""

from .scene import comp, obj


def material(colour, texture=None, scale=None):
    m = {"color": colour}
    if texture:
        m["texture"] = texture
    if scale:
        m["textureScale"] = scale
    return m


def mesh(primitive, colour, size=None, radius=None, height=None, shadows=True, texture=None,
         texture_scale=None, segments=None, rings=None):
    fields = {"primitive": primitive}
    if size is not None:
        fields["size"] = list(size)
    if radius is not None:
        fields["radius"] = radius
    if height is not None:
        fields["height"] = height
    if segments is not None:
        fields["segments"] = segments
    if rings is not None:
        fields["rings"] = rings
    return [comp("MeshFilter", **fields),
            comp("MeshRenderer", material=material(colour, texture, texture_scale),
                 castShadows=shadows)]


def box(name, size, colour, position=(0, 0, 0), rotation=None, children=None, collider=False,
        id=None, active=None, extra=None, shadows=True):
    comps = mesh("Box", colour, size=size, shadows=shadows)
    if collider:
        comps.append(comp("BoxCollider", size=list(size)))
    comps += extra or []
    return obj(name, id=id, position=position, rotation=rotation, components=comps,
               children=children, active=active)


def cylinder(name, radius, height, colour, position=(0, 0, 0), rotation=None, children=None,
             id=None, extra=None, segments=None):
    comps = mesh("Cylinder", colour, radius=radius, height=height, segments=segments)
    comps += extra or []
    return obj(name, id=id, position=position, rotation=rotation, components=comps,
               children=children)


def sphere(name, radius, colour, position=(0, 0, 0), children=None, id=None, extra=None,
           segments=None, rings=None):
    """segments and rings default to the engine's smooth sphere; squashed or small ones read the
    same with far fewer, and every triangle costs vertex work each frame."""
    comps = mesh("Sphere", colour, radius=radius, segments=segments, rings=rings)
    comps += extra or []
    return obj(name, id=id, position=position, components=comps, children=children)
