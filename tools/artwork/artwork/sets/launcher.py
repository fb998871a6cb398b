"""The launcher: a scene and a title for each tile, and the program's two icons."""

from dataclasses import replace
from functools import partial
from typing import Callable, NamedTuple

import numpy as np

from .. import emblems
from ..canvas import DISPLAY_FONT, Canvas
from ..fields import blur, pixels, tinted, to_image
from ..landscape.painter import paint
from ..landscape.scene import Scene
from . import vt5_scenes, vtsm_scenes, worlds

FOLDER = "assets"


class Tile(NamedTuple):
    scene: Scene
    emblem: Callable
    accent: str
    logo_height: int
    number: str = ""
    subtitle: str = ""


TILES = {
    "vt2": Tile(worlds.SAVANNA, emblems.savanna_sun, "#FFD890", 225, "2"),
    "vt3": Tile(worlds.DAYLIT_ISLANDS, emblems.compass, "#BFF0FF", 210, "3"),
    "vt3qm": Tile(worlds.NEON_ISLANDS, emblems.compass, "#9CF0B8", 330, "3", "QM"),
    "vt4": Tile(worlds.HIGH_SHRINE, emblems.summit, "#FFD23C", 210, "4"),
    "vtok": Tile(worlds.EMBER_VALLEY, emblems.spiral_sun, "#FFB04C", 300, subtitle="OKARUN"),
    "vt5": Tile(vt5_scenes.SCENES["lake"], emblems.twin_peaks, "#FBA536", 270, "5"),
    "vtsm": Tile(vtsm_scenes.MAIN, emblems.water_lily, "#FFB0DE", 330, subtitle="SOLMERE"),
    "vt6": Tile(worlds.GOLDEN_COAST, emblems.island_palm, "#FFC83C", 210, "6"),
}


def background(tile):
    """Only a band across the middle shows, so the skyline is brought into it; it is dimmer behind the logo."""
    land = replace(tile.scene.land, peaks=min(tile.scene.land.peaks, 1600))
    image = paint(replace(tile.scene, land=land, horizon=0.62), 1000, 540)
    x, y = pixels(*image.size)
    shade = 0.3 * np.exp(-(((x - 500) / 380) ** 4) - ((y - 270) / 110) ** 2)
    return to_image(np.asarray(image) / 255 * (1 - shade[..., None]))


def logo(tile):
    canvas = Canvas(1000, tile.logo_height)
    middle = tile.logo_height / 2
    name_width = canvas.text_width("VANTREL", 124, DISPLAY_FONT, 7)
    number_width = 110 if tile.number else 0
    left = (1000 - 190 - name_width - number_width) / 2
    with canvas.at(left + 78, middle, 78):
        tile.emblem(canvas, tile.accent)
    centre, top = left + 190 + name_width / 2, middle - (34 if tile.subtitle else 0)
    canvas.text("VANTREL", centre, top, 124, font=DISPLAY_FONT, spacing=7)
    canvas.text(tile.number, centre + name_width / 2 + 70, top, 124, tile.accent, font=DISPLAY_FONT)
    canvas.text(tile.subtitle, centre, middle + 56, 62, tile.accent, font=DISPLAY_FONT, spacing=34)

    ink = canvas.alpha()
    image = tinted((blur(ink, 3) * 0.45 + blur(ink, 13) * 0.85).clip(0, 0.8), "#000000")
    image.alpha_composite(canvas.image())
    return image


def pictures():
    return {
        "vtkv.ico": partial(emblems.icon, emblems.vane, "#F28C28", ("#34404C", "#12161C")),
        "vtalt.ico": partial(emblems.icon, emblems.vane, "#48D0B8", ("#1C4850", "#0C181E")),
        **{f"Textures/bg_{tag}.jpg": partial(background, tile) for tag, tile in TILES.items()},
        **{f"Textures/logo_{tag}.png": partial(logo, tile) for tag, tile in TILES.items()},
    }
