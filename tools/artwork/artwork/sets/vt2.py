"""VT2: a traveller's notebook, lying open in the savanna."""

from dataclasses import replace
from functools import partial

import numpy as np
from PIL import Image

from .. import emblems, marks
from ..canvas import DISPLAY_FONT, Canvas, curve, polar
from ..fields import blend, blur, pixels, rgb, smoothstep, tinted
from ..landscape.figures import acacia
from ..landscape.painter import paint
from ..noise import noise
from . import worlds

FOLDER = "src/Editions/VT2Kelvane/Resources"
INK, STAIN = "#261A12", "#8C6430"
PAGE, NOTE, CARD = "#DDD2B8", "#EEDCAC", "#E8E0CC"
GREEN_PEN, RED_PEN = "#2C7C2C", "#B81C14"


def _sheet(size, area, colour, tear, seed):
    """The colours and the opacity of an aged sheet of paper that fills `area` (left, top, right, bottom)."""
    x, y = pixels(*size)
    left, top, right, bottom = area
    inside = np.minimum(np.minimum(x - left, right - x), np.minimum(y - top, bottom - y))
    mottle = noise(*size, seed, 260, 9, 1.35)
    age = 0.34 * np.exp(-np.maximum(inside, 0) / 20) * (1 + 0.3 * mottle) + 0.05 + 0.022 * mottle
    return blend(rgb(colour), rgb(STAIN), age), marks.torn(inside, tear, seed + 1)


def _with_shadow(colours, shape, radius):
    shadow = np.roll(blur(shape, radius), (radius // 2, radius // 3), (0, 1)) * 0.55
    alpha = shape + shadow * (1 - shape)
    return tinted(alpha, colours * (shape / np.maximum(alpha, 1e-4))[..., None])


def savanna():
    """Like a worn strip of film."""
    random = np.random.default_rng(21)
    scratches = Canvas(1600, 900)
    for x in random.uniform(0, 1600, 60):
        top = random.uniform(-300, 700)
        scratches.taper(
            curve((x, top), (x + 4, top + 200), (x - 3, top + 480)), (0, 1.4, 0), CARD, random.uniform(0.1, 0.3)
        )
    image = paint(worlds.SAVANNA, 1600, 900).convert("RGBA")
    return Image.alpha_composite(image, scratches.image()).convert("RGB")


def clouds():
    smoke = noise(512, 512, 22, 220, 6, 1.8)
    return tinted((0.52 + 0.13 * smoke).clip(0.1, 0.9), "#1C140C")


def notebook():
    size = 1630, 1340
    colours, shape = _sheet(size, (64, 8, 1586, 1300), PAGE, 3, 23)
    x, y = pixels(*size)
    colours = blend(colours, rgb("#54708C"), ((y % 34 < 1) & (y > 140)) * 0.13)
    ring = np.hypot(x - 1490, y - 760) - 66
    colours = blend(
        colours, rgb(STAIN), np.exp(-((ring / 3.5) ** 2)) * smoothstep(-1.5, 1.5, noise(*size, 25, 90, 12)) * 0.3
    )

    sketch = Canvas(*size)
    with sketch.at(1270, 868, 190):
        acacia(sketch, np.random.default_rng(2))
    sketch.taper(curve((1060, 870), (1270, 862), (1500, 871)), (0, 3, 0))
    colours = blend(colours, rgb(INK), sketch.alpha() * 0.09)

    holes, wire = Canvas(*size), Canvas(*size)
    for row in range(52, 1290, 51):
        holes.disc(94, row, 7.5)
        for width, colour in ((6, "#282420"), (2.2, "#B8B4A8")):
            wire.line(curve((94, row), (72, row - 20), (26, row - 8), (48, row + 9)), width, colour)
    image = _with_shadow(colours, shape * (1 - holes.alpha()), 9)
    image.alpha_composite(wire.image())
    return image


def note():
    """The paper ends well above the picture's foot, so that it is whole both in the window and in a dialog."""
    return _with_shadow(*_sheet((770, 1150), (16, 14, 690, 716), NOTE, 2, 26), 7)


def scrap():
    """Its paper reaches almost to the foot of the picture: the tool menu lies on it over the title, whose letters
    stand clear below it."""
    return _with_shadow(*_sheet((480, 160), (6, 4, 470, 154), CARD, 4, 28), 4)


def tape():
    x, y = pixels(50, 200)
    length = 62 - np.abs(y - 100) + np.abs(x % 6 - 3)
    shape = smoothstep(0, 1, length) * smoothstep(0, 1, 18 - np.abs(x - 25))
    return tinted(shape * (0.55 + 0.04 * noise(50, 200, 30, 30, 3)), "#E4CC8C")


def title_card():
    """A photograph with a white border and the game's name across it."""
    image = _with_shadow(*_sheet((660, 191), (40, 12, 600, 152), CARD, 1, 31), 5)
    image.paste(paint(replace(worlds.SAVANNA, foreground=None), 536, 302).crop((0, 98, 536, 216)), (52, 23))
    title = Canvas(660, 191)
    title.text("VANTREL 2", 320, 66, 62, font=DISPLAY_FONT, spacing=5)
    image.alpha_composite(tinted(title.alpha() * marks.wear(660, 191, 33, 0.5), INK))
    return image


def paperclip():
    """A small clip in the upper part of the picture's left end. Both places turn that end to an edge of paper: the
    foot of the note, below the package list, and the top right corner of the tool menu, beside its "?"."""

    def bend(x, y, radius, start):
        return [polar(radius, start + turn, x, y) for turn in np.linspace(0, 0.5, 16)]

    wire = [(85, 59), *bend(138, 50, 9, 0)[::-1], *bend(62, 53, 12, 0.5)[::-1], *bend(150, 49, 16, 0)[::-1], (80, 33)]
    # The clip drawn at full size lies between 46 and 166 across and 33 and 66 down; here it is 55 long, centred at 22.
    scale = 0.46
    small = (np.array(wire) - (46, 49.5)) * scale + (3, 22)
    canvas = Canvas(200, 100)
    for shift, width, colour, alpha in ((1, 2.6, "#000000", 0.25), (0, 2.0, "#58585C", 1), (-0.3, 0.8, "#E4E4E8", 1)):
        canvas.line(small + (shift, shift), width, colour, alpha)
    return canvas.image()


def halftone_bar():
    """Solid behind the caption, breaking up into dots towards both ends."""
    x, y = pixels(300, 30)
    dots = (np.cos((x + y) * np.pi / 3) + np.cos((x - y) * np.pi / 3)) / 4 + 0.5
    return tinted(smoothstep(-0.15, 0.15, np.minimum(x, 300 - x) / 34 - 0.1 - dots))


def pen_line(colour):
    canvas = Canvas(700, 90)
    canvas.taper(curve((5, 60), (180, 56), (360, 63), (550, 58)), (1.2, 2.6, 2.2, 2.5, 0.6))
    canvas.taper(curve((40, 63), (200, 60), (420, 62)), (0.3, 1.5, 0.3))
    return tinted(canvas.alpha() * marks.wear(700, 90, 34, 0.5) * 0.9, colour)


def pen_arrow(size):
    """Points left."""
    canvas = Canvas(size, size)
    with canvas.at(0, 0, size / 100):
        for foot in ((66, 28), (68, 71)):
            canvas.taper(curve((30, 50), (48, (foot[1] + 52) / 2), foot), (9, 8, 3), INK)
        canvas.disc(31, 50, 4.6, INK)
    return canvas.image()


def ink_blot():
    x, y = pixels(80, 80)
    return tinted(marks.torn(21 - np.hypot(x - 40, y - 40), 3, 35), INK)


def wash(width, height, seed, endless=False):
    """Thin enough to read black text on."""
    stroke = marks.brush_stroke(width, height, seed, endless)
    return stroke * (0.3 + 0.04 * marks.bristles(width, height, seed + 1))


def loading_symbol():
    canvas = Canvas(110, 112)
    canvas.arc(55, 56, 17, 8)
    for ray in range(12):
        canvas.taper([polar(28, ray / 12, 55, 56), polar(53 - ray % 2 * 9, ray / 12, 55, 56)], (10, 2))
    return canvas.image()


def pictures():
    return {
        "vantrel2.ico": partial(emblems.icon, emblems.savanna_sun, "#F4C060", ("#7C4C24", INK)),
        "Backgrounds/frame_color_scratch.jpg": savanna,
        "Backgrounds/clouds.png": clouds,
        **marks.common_textures("_vt2", INK, GREEN_PEN, RED_PEN),
        "Textures/notebook.png": notebook,
        "Textures/note.png": note,
        "Textures/ctbtnbg.png": scrap,
        "Textures/tape.png": tape,
        "Textures/logo_new_01.png": title_card,
        "Textures/paperclip.png": paperclip,
        "Textures/halftone_title_bar.png": halftone_bar,
        "Textures/red_line.png": partial(pen_line, "#7C3420"),
        "Textures/red_line_green.png": partial(pen_line, GREEN_PEN),
        "Textures/red_line_red.png": partial(pen_line, RED_PEN),
        "Textures/pc_arrow.png": partial(pen_arrow, 100),
        "Textures/slider_arrow.png": partial(pen_arrow, 60),
        "Textures/slider_knob.png": ink_blot,
        # A text field lays it end to end from its left edge to its right: one stroke across the field.
        "Textures/brush_stroke.png": lambda: tinted(wash(300, 40, 36, endless=True), STAIN),
        "Textures/brush_stroke_.png": lambda: tinted(wash(320, 33, 38)[:, 32:288].T, STAIN),
        "Loading/loading_symbol.png": loading_symbol,
    }
