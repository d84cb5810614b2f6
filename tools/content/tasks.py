"""Task objects more than one location's missions build."""

import re

from . import roads
from .scene import comp, obj


def words(name):
    """A key point's name in words: PitEntrance -> pit entrance."""
    return re.sub(r"(?<=[a-z])(?=[A-Z])", " ", name).lower()


def reach(name, start, finish, car, caption=None, gate="finish"):
    """`gate`: the id of the finish gate put at the goal (the game's FINISH_GATES)."""
    return obj(name, components=[comp(
        "TaskReach", repeatAmount=1, car=car, pointStart=roads.key_id(start),
        pointFinish=roads.key_id(finish), finishPrefub=gate),
        comp("TaskCaption", text=caption or "Drive to the " + words(finish))])
