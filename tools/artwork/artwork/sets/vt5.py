"""VT5: white and amber over a northern valley."""

from functools import partial

import numpy as np

from .. import emblems, marks
from ..canvas import ERASE, Canvas, curve, polar, star_points
from ..fields import blur, pixels, ramp, smoothstep, tinted
from ..flames import flame
from ..keycaps import DELETE, ENTER, KeyStyle, keycaps
from ..noise import noise
from . import vt5_scenes
from .backgrounds import backgrounds

FOLDER = "src/Editions/VT5Kelvane/Resources"
AMBER = "#FBA536"
STAMPS = {1: (60, 32), 2: (56, 24), 3: (32, 44), 5: (56, 36)}
SPARKS = {14: (-0.07, 0.06), 15: (0.09,), 16: (-0.03,), 26: (0.14,)}
FLAME_FRAMES = (*range(31, 66), 67, 68, 73, 74, 75, *range(84, 93))
WICK = (34, 73)


def backdrop():
    """Darkest behind the list and the title, where most of the text stands."""
    x, y = pixels(1600, 840)
    shade = 0.4 + 0.18 * smoothstep(900, 350, x) + 0.1 * smoothstep(150, 30, y)
    return tinted(shade * smoothstep(840, 812, y), "#06080B")


def header_emblem():
    canvas = Canvas(480, 300)
    with canvas.at(240, 150, 140):
        emblems.twin_peaks(canvas, "#FFFFFF")
        for side in (-1, 1):
            for y, reach in ((-0.28, 1.48), (0, 1.7), (0.28, 1.48)):
                canvas.taper([(side * 1.1, y), (side * reach, y)], (0.13, 0.03), AMBER)
    return canvas.image()


def line(width, height, share):
    return tinted(marks.rule(width, height, 2, share) * marks.wear(width, height, width, 0.45) * 0.8)


def selector():
    return tinted(marks.brush_stroke(336, 60, 5) * 0.8, "#0A0A0A")


def dialog_frame():
    across = pixels(400, 40)[0] / 400
    return tinted((marks.inset(400, 40) < 2) * 1.0, ramp(("#D9821E", "#FFD27A", AMBER, "#C9741A"), across))


def stamp(number):
    width, height = STAMPS[number]
    flecks = smoothstep(0.7, 1.7, noise(width, height, number, 9, 2, 0.8, 2))
    return tinted(flecks * smoothstep(0, 7, marks.inset(width, height)) * 0.9, "#FFBB36")


def arrow_tile():
    return tinted(0.3 + 0.55 * (pixels(36, 40)[1] / 20 - 1) ** 2, AMBER)


def spinner_layer(radius, width, share):
    canvas = Canvas(80, 80)
    for quarter in np.arange(4) / 4:
        canvas.arc(40, 40, radius, width, start=quarter - share / 8, end=quarter + share / 8)
    return canvas.image()


def star_swirl(frame):
    """The blades sink into the star, rest, then fly in from outside and grow back."""
    canvas = Canvas(80, 80)
    size = np.interp(frame, (1, 7, 11, 23), (1, 0, 0, 1))
    for blade in range(5) if size else ():
        radius = 12 + 16 * size if frame < 7 else 37 - 9 * size
        start = blade / 5 - (1 - size) * 0.2
        sweep = [polar(radius + (t - 0.5) * 13 * size, start + t * 0.24 * size, 40, 40) for t in np.linspace(0, 1, 20)]
        canvas.taper(sweep, np.array((0.5, 7.5, 6, 0.3)) * (0.35 + 0.65 * size))
    with canvas.at(40, 40):
        canvas.polygon(star_points(16, 6.6, 5))
    return canvas.image()


def sparks(turns):
    canvas = Canvas(68, 80)
    for turn in turns:
        tip = polar(24, turn, *WICK)
        canvas.taper(curve(WICK, polar(14, turn / 2, *WICK), tip), (0.2, 1.8))
        with canvas.at(*tip, turn=turn):
            canvas.polygon(star_points(7, 1.6, 4))
    return canvas.image()


def lighter_flame(step):
    last = len(FLAME_FRAMES) - 1
    size = np.interp(step, (0, 2, last - 9, last - 3, last), (0.35, 1, 1, 0.62, 0.25))
    lean = np.interp(step, (last - 9, last - 2), (0, 1.5))
    outer = flame(68, 80, WICK, 52 * size, 20 * size, step / 9, lean)
    core = flame(68, 80, WICK, 22 * size, 9 * size, step / 9, lean * 0.6)
    return tinted(np.maximum(outer, blur(outer, 3) * 0.5) * (1 - 0.8 * blur(core, 0.8)))


def lighter_body():
    canvas = Canvas(120, 96)
    canvas.box(58, 44, 52, 51, radius=5)
    canvas.box(69, 22, 28, 20, radius=2)
    canvas.disc(104, 35, 6)
    canvas.disc(104, 35, 2, ERASE)
    for x in (75, 83, 91):
        for y in (28, 36):
            canvas.disc(x, y, 2.2, ERASE)
    with canvas.at(84, 70):
        canvas.polygon(star_points(12, 5, 5), ERASE)
    with canvas.at(56, 45, turn=-0.42):
        canvas.box(0, -28, 46, 28, radius=5)
    return canvas.image()


def pictures():
    return {
        "vantrel5.ico": partial(emblems.icon, emblems.twin_peaks, AMBER, ("#2C4658", "#10181E")),
        **backgrounds("vt5", vt5_scenes.MAIN, vt5_scenes.SCENES),
        **keycaps(KeyStyle("#F4F1EA", "#8E8A82", "#1A1A1A", radius=5), "", (ENTER, DELETE)),
        **marks.common_textures("", AMBER),
        "Textures/tx_backdrop.png": backdrop,
        "Textures/tx_mainmenu_header_1.png": header_emblem,
        "Textures/tx_top_line.png": partial(line, 1540, 10, 0.02),
        "Textures/tx_center_line.png": partial(line, 670, 8, 0.14),
        "Textures/tx_header_line.png": partial(line, 940, 8, 0.1),
        "Textures/tx_inventory_line_1.png": partial(line, 556, 8, 0.25),
        "Textures/tx_mainmenu_selector_3.png": selector,
        "Textures/tx_dialogbutton_1.png": dialog_frame,
        "Textures/tx_arrow_bg.png": arrow_tile,
        "Textures/tx_arrow_01.png": marks.triangle,
        **{f"Textures/tx_stamp_{number:02}.png": partial(stamp, number) for number in STAMPS},
        "Loading/spinner_layer1.png": partial(spinner_layer, 23, 5, 0.4),
        "Loading/spinner_layer2.png": partial(spinner_layer, 34, 3.5, 0.82),
        **{f"Loading/loadingicon_{frame:02}.png": partial(star_swirl, frame) for frame in range(1, 24)},
        **{f"Loading/lighter{frame:04}.png": partial(sparks, turns) for frame, turns in SPARKS.items()},
        **{f"Loading/lighter{frame:04}.png": partial(lighter_flame, step) for step, frame in enumerate(FLAME_FRAMES)},
        "Loading/lighter_empty.png": Canvas(68, 80).image,
        "Loading/tx_lighterbody.png": lighter_body,
    }
