"""Ground the machines reshape: the pit's soil, the quarry's gravel heap and the quarry floor's
patches to level. Each patch is a grid mesh of its own, drawn and collided with as it deforms."""

from .scene import comp, obj
from .shapes import material

SOIL = [0.5, 0.36, 0.22, 1]
GRAVEL = [0.55, 0.5, 0.44, 1]
LOOSE = [0.6, 0.47, 0.3, 1]


def grid_mesh(size, cells, height):
    """A (cells + 1)^2 vertex grid, size x size m centred on the origin, rows along +z;
    `height(u, v)` gives each vertex's y for u, v in 0..1."""
    verts, uvs, tris = [], [], []
    for iz in range(cells + 1):
        v = iz / cells
        for ix in range(cells + 1):
            u = ix / cells
            verts.append([round((u - 0.5) * size, 3), round(height(u, v), 3),
                          round((v - 0.5) * size, 3)])
            uvs.append([round(u, 3), round(v, 3)])
    row = cells + 1
    for iz in range(cells):
        for ix in range(cells):
            bl = iz * row + ix
            tl, tr, br = bl + row, bl + row + 1, bl + 1
            tris += [bl, tl, tr, bl, tr, br]
    return {"vertices": verts, "uvs": uvs, "triangles": tris}


def ground_patch(name, position, size, cells, height, colour, extra=None, id=None, active=None):
    """A ground mesh object tagged "Ground": what buckets dig and blades level."""
    return obj(name, id=id, tag="Ground", layer="Ground", position=position, active=active,
               components=[comp("MeshFilter", meshData=grid_mesh(size, cells, height)),
                           comp("MeshRenderer", material=material(colour), castShadows=False),
                           comp("MeshCollider")] + (extra or []))


def dig_zone(name, position, size):
    """The trigger that tells a bucket it is inside the dig area."""
    return obj(name, tag="CorrectZone", layer="Zones", position=position, components=[
        comp("BoxCollider", size=list(size), isTrigger=True)])


# The pit: soil over the terrain's sunk bottom, its surface SOIL_TOP below grade, in PIT_CELLS
# patches of PATCH m a side, so each patch stays near enough the bucket that works it.
SOIL_TOP = -1.2  # m, world height of the undug soil
SOIL_DEPTH = 1.2  # m the soil can be dug down
PATCH = 16.0
PIT_PATCHES = 3  # along each axis


def pit_soil(centre):
    patches = []
    first = -(PIT_PATCHES - 1) / 2
    for i in range(PIT_PATCHES):
        for j in range(PIT_PATCHES):
            x = centre[0] + (first + i) * PATCH
            z = centre[1] + (first + j) * PATCH
            patches.append(ground_patch("Soil%d%d" % (i, j), (x, SOIL_TOP - SOIL_DEPTH, z), PATCH,
                                        24, lambda u, v: SOIL_DEPTH, SOIL))
    extent = PIT_PATCHES * PATCH
    return obj("PitSoil", children=patches + [
        dig_zone("DigZone", (centre[0], SOIL_TOP - 1.0, centre[1]), (extent, 3.0, extent))])
