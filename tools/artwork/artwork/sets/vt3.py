"""VT3: steel blue and engraved lines, over islands at night."""

from functools import partial

import numpy as np

from .. import emblems, marks
from ..canvas import ERASE, Canvas, curve, polar
from ..fields import blend, pixels, ramp, rgb, smoothstep, tinted
from ..noise import noise
from . import worlds
from .backgrounds import backgrounds

FOLDER = "src/Editions/VT3Kelvane/Resources"
STEEL, PALE, DEEP = "#5A8997", "#B7C9D0", "#020E15"


def backdrop():
    """Dark, with the depth lines of a sea chart cut faintly into it."""
    x, y = pixels(1600, 840)
    depth = noise(1600, 840, 31, 520, 170, 2) * 3
    slope = np.hypot(*np.gradient(depth)) + 1e-4
    lines = smoothstep(1.1, 0.2, np.abs(depth % 1 - 0.5) / slope)
    shade = (0.74 + 0.14 * smoothstep(800, 500, x)) * smoothstep(840, 800, y)
    return tinted(shade, blend(rgb(DEEP), rgb(STEEL), lines * 0.11))


def divider():
    canvas = Canvas(256, 900)
    for end in (86, 836):
        canvas.taper([(128, 461 + np.sign(end - 461) * 22), (128, end)], (2.4, 0.4), STEEL, 0.8)
    canvas.outline([(128, 449), (134, 461), (128, 473), (122, 461)], 1.4, STEEL)
    return canvas.image()


def dialog(opened):
    """The dialog's band, `opened` of the way from a streak to its full size."""
    x, y = pixels(1310, 340)
    inside = 165 * opened**2 - np.abs(y - 170)
    ends = smoothstep(0, 170, 655 * (0.45 + 0.55 * opened) - np.abs(x - 655))
    body = ramp((DEEP, "#08202C", DEEP), y / 340 + 0.04 * marks.bristles(1310, 340, 32))
    edges = smoothstep(1.3, 0.4, np.abs(inside - 2)) + 0.35 * smoothstep(1, 0.3, np.abs(inside - 8))
    return tinted(smoothstep(0, 1, inside) * ends * 0.95, blend(body, rgb(STEEL), edges))


def butterfly_wing():
    """The left half of a butterfly; the dialog mirrors it for the right. Faint, since text stands on it."""
    canvas = Canvas(420, 500)
    root = np.array((404, 250))
    fore = [*curve(root, (330, 70), (90, 10), (24, 50)), *curve((24, 50), (70, 130), (40, 270), (230, 262))]
    hind = [*curve(root, (200, 250), (80, 300), (140, 400)), *curve((140, 400), (210, 520), (370, 440), root)]
    for wing in (np.array(fore), np.array(hind)):
        canvas.polygon(wing, STEEL, 0.2)
        canvas.outline(wing, 4, STEEL)
        canvas.outline(root + (wing - root) * 0.8, 2, STEEL)
        for rim in wing[12:42:3]:
            canvas.taper(curve(root, (root + rim) / 2 - (0, 14), root + (rim - root) * 0.8), (0.5, 3), STEEL)
            canvas.disc(*(root + (rim - root) * 0.9), 6, STEEL)
    canvas.taper(np.linspace((410, 190), (410, 370), 12), (8, 18, 16, 12, 2), STEEL)
    canvas.taper(curve((410, 192), (400, 110), (356, 76)), (3, 2, 5), STEEL)
    return tinted(canvas.alpha() * 0.3, STEEL)


def button_plate():
    return tinted(marks.brush_stroke(300, 40, 33) * 0.92, "#01080C")


def control_plate():
    canvas = Canvas(80, 80)
    canvas.box(3, 3, 74, 74, DEEP, 0.8, radius=6)
    canvas.box(3, 3, 74, 74, STEEL, 0.45, radius=6, stroke=2)
    return canvas.image()


def row(colours):
    """Pale, since a marked row's text turns dark."""
    shade = pixels(560, 40)[0] / 560 + 0.07 * marks.bristles(560, 40, 34)
    return tinted(marks.torn(marks.inset(560, 40), 1.3, 35, stretch=8), ramp(colours, shade))


def spinner():
    canvas = Canvas(280, 280)
    for third in np.arange(3) / 3:
        sweep = [polar(76 + 22 * t, third + t * 0.3, 140, 140) for t in np.linspace(0, 1, 40)]
        canvas.taper(sweep, (0.5, 6, 12, 1), PALE)
        canvas.disc(*polar(74, third + 0.25, 140, 140), 4.5, STEEL)
    return canvas.image()


def emblem_mask(step):
    """From all of the emblem at step 0 to only its heart at step 4."""
    x, y = pixels(190, 190)
    return tinted(smoothstep(14, -14, np.hypot(x - 95, y - 95) - (112 - step * 22)))


def _waves(canvas, colour):
    for y in (-0.45, 0, 0.45):
        canvas.taper(
            [(x, y + 0.12 * np.sin(x * 6)) for x in np.linspace(-0.9, 0.9, 50)], (0.02, 0.2, 0.2, 0.02), colour
        )


def _moon(canvas, colour):
    canvas.disc(0, 0, 0.85, colour)
    canvas.disc(0.36, -0.2, 0.72, ERASE)


def _fish(canvas, colour):
    canvas.taper(np.linspace((-0.95, 0), (0.55, 0), 20), (0.02, 0.56, 0.76, 0.7, 0.44, 0.1), colour)
    canvas.polygon([(0.48, 0), (0.95, -0.42), (0.8, 0), (0.95, 0.42)], colour)
    canvas.disc(-0.58, -0.06, 0.06, ERASE)
    canvas.arc(-0.75, 0, 0.42, 0.05, ERASE, start=0.12, end=0.38)


def _sailboat(canvas, colour):
    canvas.polygon([*curve((0.04, -0.95), (0.6, -0.4), (0.7, 0.36)), (0.04, 0.36)], colour)
    canvas.polygon([(-0.08, -0.7), (-0.08, 0.36), (-0.7, 0.36)], colour)
    canvas.polygon([(-0.85, 0.48), (0.85, 0.48), (0.55, 0.8), (-0.55, 0.8)], colour)


def _shell(canvas, colour):
    for turn in np.linspace(-0.15, 0.15, 7):
        with canvas.at(0, 0.7, 1.45 - abs(turn) * 2.4, turn):
            canvas.taper([(0, -0.08), (0, -0.95)], (0.01, 0.25), colour)
            canvas.disc(0, -0.95, 0.125, colour)
    canvas.polygon([(-0.26, 0.86), (0, 0.6), (0.26, 0.86)], colour)


def sea_icon(sign):
    canvas = Canvas(220, 220)
    with canvas.at(110, 110, 68):
        sign(canvas, PALE)
    return canvas.image()


def pictures():
    signs = (_waves, _fish, _sailboat, _shell, _moon)
    return {
        "vantrel3.ico": partial(emblems.icon, emblems.compass, PALE, ("#2C5C6C", DEEP)),
        **backgrounds("vt3", worlds.MOONLIT_ISLANDS),
        **marks.common_textures("_vt3", STEEL, DEEP, "#400808"),
        "Textures/tx_backdrop_vt3.png": backdrop,
        "Textures/tx_vert_vt3.png": divider,
        "Textures/tx_dialog.png": partial(dialog, 1),
        **{f"Textures/tx_dialog_a{step}.png": partial(dialog, step / 4) for step in (1, 2, 3)},
        "Textures/tx_popup_butterfly.png": butterfly_wing,
        "Textures/mask.png": lambda: tinted(marks.wear(1180, 60, 36, 0.45)),
        "Textures/tx_btn_bgdark.png": button_plate,
        "Textures/tx_btn_control.png": control_plate,
        "Textures/tx_list_row.png": partial(row, (PALE, "#94B0BC", "#6C98A8")),
        "Textures/tx_list_row_d.png": partial(row, ("#DC9C94", "#CC7870", "#BC5C54")),
        "Textures/tx_arrow_vt3.png": partial(marks.triangle, 40, STEEL, DEEP),
        "Textures/tx_arrow_01.png": partial(marks.triangle, colour=PALE),
        "Loading/tx_spinner.png": spinner,
        "Loading/tx_emblem.png": partial(emblems.badge, emblems.compass, PALE, 190),
        **{f"Loading/tx_emblem_m{step}.png": partial(emblem_mask, step) for step in range(5)},
        **{f"Loading/tx_icon{number}.png": partial(sea_icon, sign) for number, sign in enumerate(signs, 1)},
    }
