"""VTSM: pink, white and torn black paper."""

from functools import partial

import numpy as np

from .. import emblems, marks
from ..canvas import Canvas, curve, polar
from ..fields import pixels, smoothstep, tinted
from ..keycaps import DELETE, ENTER, KeyStyle, keycaps
from . import vtsm_scenes
from .backgrounds import backgrounds

FOLDER = "src/Editions/VTSMKelvane/Resources"
PINK = "#ED6EBB"
INK = "#000000"


def backdrop():
    shade = 0.5 + 0.12 * smoothstep(1000, 400, pixels(1788, 1080)[0])
    return tinted(marks.torn(marks.inset(1788, 1080), 8, 11) * shade, "#0E0614")


def bottom_band():
    return tinted(marks.torn(pixels(2500, 200)[1], 7, 12, stretch=3), INK)


def _blossom(canvas, x, y, radius):
    for petal in range(5):
        with canvas.at(x, y, radius, petal / 5 + x):
            canvas.polygon(curve((0, -0.2), (0.95, -1.25), (-0.95, -1.25), (0, -0.2)), INK)
    canvas.disc(x, y, radius * 0.12, INK)


def _vine(canvas, stem, leaf_length):
    canvas.taper(stem, (6, 4, 1), INK)
    for index, (point, (dx, dy)) in enumerate(zip(stem[4::3], np.gradient(stem, axis=0)[4::3])):
        heading = np.arctan2(dx, -dy) / (2 * np.pi) + (0.12 if index % 2 else -0.12)
        tip = polar(leaf_length * (1 - index * 0.06), heading, *point)
        canvas.taper(np.linspace(point, tip, 10), (1, 10, 13, 8, 0.5), INK)


def _inked(canvas, seed):
    return tinted(canvas.alpha() * marks.wear(canvas.width, canvas.height, seed, 0.7), INK)


def top_ornament():
    canvas = Canvas(704, 144)
    for side in (-1, 1):
        _vine(canvas, curve((352 + side * 44, 100), (352 + side * 150, 30), (352 + side * 300, 84)), 36)
        canvas.line([polar(56, side * 0.1, 352, 70), polar(72, side * 0.1, 352, 70)], 5, INK)
    _blossom(canvas, 352, 66, 44)
    return _inked(canvas, 13)


def bottom_ornament():
    canvas = Canvas(472, 168)
    for side in (-1, 1):
        _vine(canvas, curve((236 + side * 30, 60), (236 + side * 100, 128), (236 + side * 205, 74)), 30)
    _blossom(canvas, 236, 100, 30)
    for y, radius in ((142, 5), (157, 3)):
        canvas.disc(236, y, radius, INK)
    return _inked(canvas, 15)


def list_header():
    """Overlapping scraps of coloured paper, some printed with dots."""
    random = np.random.default_rng(17)
    canvas = Canvas(560, 65)
    canvas.box(0, 0, 560, 65, "#D8349C")
    for _ in range(46):
        with canvas.at(random.uniform(0, 560), random.uniform(0, 65), turn=random.normal(0.05, 0.05)):
            width = random.uniform(24, 64)
            canvas.box(0, -40, width, 80, str(random.choice((PINK, "#FF3CB4", "#B01C8C", "#FFB0DC", "#FF58D8"))))
            for dot in range(60) if random.random() < 0.35 else ():
                canvas.disc(4 + dot % 5 * 6, dot // 5 * 6 - 36, 1.6, "#FFFFFF")
    return canvas.image()


def loading_base():
    canvas = Canvas(170, 170)
    with canvas.at(85, 84, 42):
        emblems.water_lily(canvas, "#FFFFFF")
    return canvas.image()


def loading_spin():
    canvas = Canvas(170, 170)
    for petal in range(12):
        with canvas.at(85, 85, turn=petal / 12):
            canvas.taper(curve((-14, -62), (2, -76), (20, -74)), (0.5, 9, 10, 0.5), PINK, 0.25 + 0.75 * petal / 11)
    return canvas.image()


def pictures():
    return {
        "vantrelsolmere.ico": partial(emblems.icon, emblems.water_lily, "#FFFFFF", (PINK, "#7C2484")),
        **backgrounds("vtsm", vtsm_scenes.MAIN, vtsm_scenes.SCENES),
        **keycaps(KeyStyle("#FFFFFF", "#C8489C", "#200C1C", radius=3), "_sm", (ENTER, DELETE)),
        **marks.common_textures("_sm", PINK),
        "Textures/tx_backdrop_sm.png": backdrop,
        "Textures/emblem_sm.png": partial(emblems.badge, emblems.water_lily, "#FFFFFF", 400),
        "Textures/bottom_band.png": bottom_band,
        "Textures/ornament_top.png": top_ornament,
        "Textures/ornament_bottom.png": bottom_ornament,
        "Textures/list_header.png": list_header,
        "Textures/tx_arrow_01.png": marks.triangle,
        "Loading/loading_base.png": loading_base,
        "Loading/loading_spin.png": loading_spin,
    }
