"""VTOK: ochre daubed on rock, by firelight."""

from dataclasses import replace
from functools import partial

import numpy as np

from .. import emblems, marks
from ..canvas import Canvas, curve
from ..fields import blur, pixels, ramp, smoothstep, tinted
from ..flames import flame
from ..keycaps import DELETE, ENTER, ESCAPE, KeyStyle, keycaps
from ..noise import noise
from . import worlds
from .backgrounds import backgrounds

FOLDER = "src/Editions/VTOKKelvane/Resources"
OCHRE, BONE = "#D98B2C", "#EADCC0"
PLATE_HEIGHT, PLATE_CAP = 42, 8
DRAWING_FRAMES = (155, 156, 160, 163, 166, 169, 172, 173, 176, 177, 181, 182, 186, 191, 195, 197, 199)
FADING_FRAMES = (313, 317, 321)

# Amber text could not be read against the sun itself.
AFTERGLOW = replace(worlds.EMBER_VALLEY, light=replace(worlds.EMBER_VALLEY.light, sun_size=0, glow=0.55))

# A stag, as one stroke per drawing frame: the curve's control points and its widths.
STAG = (
    (((52, 116), (85, 106), (128, 118)), (20, 30, 27, 34)),
    (((120, 124), (140, 108), (147, 82)), (30, 19, 13)),
    (((141, 80), (154, 80), (170, 92)), (13, 14, 5)),
    (((58, 108), (44, 112), (56, 146)), (12, 24, 8)),
    (((57, 141), (36, 156), (42, 186)), (8, 5, 3)),
    (((70, 120), (82, 148), (58, 150), (72, 184)), (18, 6, 3)),
    (((118, 122), (120, 150), (112, 186)), (15, 6, 3)),
    (((128, 122), (160, 146), (160, 146), (146, 170)), (15, 6, 3)),
    (((50, 110), (40, 106), (36, 96)), (8, 7, 1)),
    (((144, 78), (134, 76), (126, 70)), (4, 8, 1)),
    (((146, 76), (112, 60), (106, 30)), (5, 4, 1)),
    (((148, 76), (172, 56), (166, 26)), (5, 4, 1)),
    (((130, 66), (134, 54), (130, 42)), (4, 1)),
    (((116, 53), (102, 54), (92, 46)), (4, 1)),
    (((159, 63), (150, 54), (149, 40)), (4, 1)),
    (((166, 49), (178, 48), (185, 36)), (4, 1)),
    (((26, 194), (100, 187), (176, 194)), (1, 5, 1)),
)


def _daubed(shape, seed, colour=OCHRE):
    """Roughens a clean shape as if it had been painted on stone."""
    height, width = shape.shape
    edge = smoothstep(0.3, 0.6, blur(shape, 1) * (1 + 0.2 * noise(width, height, seed, 8)))
    return tinted(edge * marks.wear(width, height, seed + 1, 0.55), colour)


def backdrop():
    return tinted(marks.torn(840 - pixels(1600, 840)[1], 7, 51, stretch=3), "#080402")


def emblem():
    canvas = Canvas(240, 240)
    with canvas.at(120, 120, 116):
        emblems.spiral_sun(canvas, OCHRE)
    return _daubed(canvas.alpha(), 52)


def painted_line(width, height):
    canvas = Canvas(width, height)
    x = np.linspace(4, width - 4, 200)
    spine = np.stack([x, height / 2 + 0.8 * np.sin(x / 83) + 0.5 * np.sin(x / 31)], 1)
    canvas.taper(spine, (1, 4, 3.2, 4.6, 3.4, 4.4, 3, 4, 1))
    return _daubed(canvas.alpha(), width)


def plate(columns, height):
    """Columns of the buttons' plate. It shares its colour with the caption, so it is only an outline."""
    width = 560 + 2 * PLATE_CAP
    canvas = Canvas(width, 63)
    canvas.box(3, 2.5, width - 6, PLATE_HEIGHT - 5, alpha=0.1, radius=4)
    canvas.box(3, 2.5, width - 6, PLATE_HEIGHT - 5, alpha=0.9, radius=4, stroke=2)
    grain = 1 - 0.5 * smoothstep(0, 2, noise(width, 63, 54, 14, 2, stretch=4))
    return tinted((canvas.alpha() * grain)[:height, columns])


def category_band():
    stone = ramp(("#3C1C0C", "#7C3C14", "#A8601C"), 0.45 + 0.17 * marks.bristles(560, 65, 55))
    return tinted(marks.brush_stroke(560, 65, 56) * 0.9, stone)


def arrowhead():
    """Knapped flint, pointing right."""
    canvas = Canvas(48, 70)
    canvas.polygon([(8, 13), (26, 21), (43, 35), (17, 35)], BONE)
    canvas.polygon([(8, 57), (27, 48), (43, 35), (17, 35)], "#B8A080")
    return canvas.image()


def torch():
    canvas = Canvas(160, 280)
    canvas.taper(curve((80, 90), (76, 150), (81, 212)), (17, 13, 12, 9), "#8C5424")
    canvas.taper(curve((84, 90), (80, 150), (83, 208)), (4, 3, 1), "#C07C38")
    canvas.box(65, 70, 30, 42, "#4C2C14", radius=9)
    for y in (82, 92, 102):
        canvas.line([(66, y + 3), (94, y - 3)], 4, BONE)
    return canvas.image()


def _tongues(phase):
    tongues = ((70, 66, 30, -0.25), (86, 78, 30, 0.2), (78, 112, 44, 0))
    return [
        flame(160, 140, (x, 132), length, girth, phase + index * 0.37, lean, 0.11)
        for index, (x, length, girth, lean) in enumerate(tongues)
    ]


def fire(phase):
    shape = np.max(_tongues(phase), 0)
    heat = blur(shape, 9) * (0.35 + 0.75 * pixels(160, 140)[1] / 140)
    return tinted(blur(shape, 0.8), ramp(("#B02808", "#E85C10", "#FFA828", "#FFF4C0"), heat))


def fire_glow():
    x, y = pixels(160, 140)
    return tinted(0.45 * smoothstep(62, 0, np.hypot(x - 80, y - 76)), "#F07818")


def stag(strokes, opacity=1.0):
    canvas = Canvas(220, 220)
    for controls, widths in STAG[:strokes]:
        canvas.taper(curve(*controls), widths)
    flaking = smoothstep(-0.5, 0.5, noise(220, 220, 57, 24) + 7 * opacity - 3)
    return _daubed(canvas.alpha() * flaking, 58)


def pictures():
    return {
        "vantrelokarun.ico": partial(emblems.icon, emblems.spiral_sun, "#F0A038", ("#54301C", "#1C100A")),
        **backgrounds("vtok", AFTERGLOW),
        **keycaps(KeyStyle(BONE, "#8C6C44", "#301C0C", radius=13), "_vtok", (ESCAPE, ENTER, DELETE)),
        **marks.common_textures("_vtok", OCHRE),
        "Textures/tx_backdrop_ok.png": backdrop,
        "Textures/okarun_icon.png": emblem,
        "Textures/tx_top_line_ok.png": partial(painted_line, 1600, 54),
        "Textures/tx_bottomline.png": partial(painted_line, 600, 25),
        "Textures/title_mask.png": lambda: tinted(marks.wear(1200, 70, 59, 0.6)),
        "Textures/tx_hint_bg.png": lambda: tinted(marks.brush_stroke(300, 55, 60), "#000000"),
        "Textures/row_mask.png": lambda: tinted(marks.brush_stroke(560, 40, 61)),
        "Textures/menulegend_left.png": partial(plate, np.s_[:PLATE_CAP], 62),
        "Textures/menulegend_middle.png": partial(plate, np.s_[PLATE_CAP:-PLATE_CAP], 63),
        "Textures/menulegend_right.png": partial(plate, np.s_[-PLATE_CAP:], 62),
        "Textures/tx_category_bg.png": category_band,
        "Textures/arrow.png": arrowhead,
        "Textures/tx_arrow_01.png": marks.triangle,
        "Loading/tx_fire_18.png": torch,
        "Loading/tx_fire_03.png": fire_glow,
        **{f"Loading/fire_{step + 1}.png": partial(fire, step / 4) for step in range(4)},
        **{f"Loading/{frame:04}.png": partial(stag, step + 1) for step, frame in enumerate(DRAWING_FRAMES)},
        **{
            f"Loading/{frame:04}.png": partial(stag, len(STAG), 0.55 - step * 0.13)
            for step, frame in enumerate(FADING_FRAMES)
        },
        "Loading/lighter_empty.png": Canvas(220, 220).image,
    }
