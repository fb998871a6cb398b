"""Names an edition's scenes as its background files."""

from functools import partial

from ..landscape.painter import paint


def backgrounds(tag, main, others=None):
    scenes = {"": main} | {f"_{name}": scene for name, scene in (others or {}).items()}
    return {f"Backgrounds/tx_mainmenu_{tag}{ending}.jpg": partial(paint, scene) for ending, scene in scenes.items()}
