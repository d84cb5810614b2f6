"""Task objects more than one location's missions build."""

from . import roads
from .scene import comp, obj


def reach(name, start, finish, car):
    return obj(name, components=[comp(
        "TaskReach", repeatAmount=1, car=car, pointStart=roads.key_id(start),
        pointFinish=roads.key_id(finish), finishPrefub="finish")])
