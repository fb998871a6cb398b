"""The marks of Kelvane and of its editions. Each fills the square from (-1, -1) to (1, 1)."""

import numpy as np

from .canvas import ERASE, Canvas, curve, polar, star_points
from .fields import pixels, ramp, tinted

ICON_SIZE = 256


def vane(canvas, colour):
    """Kelvane: a K whose arms are the blades of a weather vane."""
    canvas.polygon([(-0.72, -0.72), (-0.53, -1), (-0.34, -0.72), (-0.34, 0.9), (-0.72, 0.9)], "#FFFFFF")
    canvas.polygon([(-0.24, 0), (0.36, -0.8), (0.9, -0.8), (0.28, 0)], colour)
    canvas.polygon([(-0.24, 0.1), (0.28, 0.1), (0.9, 0.9), (0.36, 0.9)], colour)


def savanna_sun(canvas, colour):
    canvas.disc(0, 0, 0.96, colour)
    canvas.box(-1, 0.5, 2, 0.09, ERASE)
    for x in (-0.42, -0.05, 0.4):
        canvas.taper(curve((0.02, 0.55), (0.04, 0.05), (x, -0.2)), (0.15, 0.08, 0.05), ERASE)
    canvas.polygon([*curve((-0.74, -0.14), (-0.4, -0.52), (0.4, -0.56), (0.74, -0.14))], ERASE)


def compass(canvas, colour):
    for quarter in range(4):
        canvas.arc(0, 0, 0.74, 0.08, colour, start=quarter / 4 + 0.04, end=quarter / 4 + 0.21)
        with canvas.at(turn=quarter / 4):
            canvas.polygon([(0, -1), (0.19, -0.19), (0, 0)], colour)
            canvas.outline([(0, -0.95), (-0.17, -0.18), (0, 0)], 0.035, colour)
            canvas.polygon([(0.44, -0.44), (0.29, -0.16), (0.16, -0.29)], colour)


def summit(canvas, colour):
    canvas.outline(star_points(0.93, 0.93, 2), 0.11, colour)
    canvas.polygon([(-0.56, 0.14), (-0.3, -0.16), (-0.2, -0.06), (0.04, -0.52), (0.56, 0.14)], colour)
    canvas.polygon([(0.04, -0.3), (0.16, -0.06), (0.06, 0.02), (0.14, 0.16), (-0.08, 0.16), (0.02, -0.08)], ERASE)
    for y, half in ((0.29, 0.34), (0.46, 0.17)):
        canvas.line([(-half, y), (half, y)], 0.08, colour)


def spiral_sun(canvas, colour):
    canvas.taper([polar(0.03 + 0.5 * t, t * 2.4) for t in np.linspace(0, 1, 120)], (0.07, 0.13, 0.13, 0.04), colour)
    for ray in range(11):
        turn = ray / 11
        flare = curve(polar(0.66, turn), polar(0.8, turn - 0.008), polar(0.98 - ray % 2 * 0.06, turn + 0.012))
        canvas.taper(flare, (0.17, 0.13, 0.02), colour)


def twin_peaks(canvas, colour):
    canvas.arc(0, 0, 0.92, 0.1, colour)
    canvas.disc(0.36, -0.34, 0.17, colour)
    canvas.polygon([(-0.74, 0.3), (-0.2, -0.56), (0.16, 0.02), (0.34, -0.1), (0.74, 0.3)], colour)
    canvas.polygon([(-0.2, -0.36), (-0.06, -0.1), (-0.16, 0), (-0.02, 0.32), (-0.34, -0.02), (-0.24, -0.12)], ERASE)
    for y, half in ((0.44, 0.48), (0.6, 0.26)):
        canvas.line([(-half, y), (half, y)], 0.075, colour)


def water_lily(canvas, colour):
    petal = curve((0, 0), (0.42, -0.45), (0.2, -0.85), (0, -1.12))
    for turn, scale in ((-0.2, 0.88), (0.2, 0.88), (-0.1, 0.98), (0.1, 0.98), (0, 1.1)):
        with canvas.at(0, 0.34, scale, turn):
            shape = [*petal, *(petal[::-1] * (-1, 1))]
            canvas.outline(shape, 0.11, ERASE)
            canvas.polygon(shape, colour)
    for y, half in ((0.58, 0.78), (0.8, 0.42)):
        canvas.taper([(x * half, y + 0.03 * np.sin(x * 7)) for x in np.linspace(-1, 1, 40)], (0.02, 0.12, 0.02), colour)


def island_palm(canvas, colour):
    canvas.outline([polar(0.93, corner / 6) for corner in range(6)], 0.1, colour)
    crown = (0.06, -0.26)
    canvas.taper(curve((-0.1, 0.46), (-0.14, 0.05), crown), (0.15, 0.06), colour)
    for bend, tip in (((0.3, -0.34), (0.4, 0.14)), ((0.38, -0.56), (0.6, -0.18)), ((0.12, -0.56), (0.36, -0.6))):
        leaf = curve(crown, bend, tip)
        for side in (leaf, leaf * (-1, 1) + (crown[0] * 2, 0)):
            canvas.taper(side, (0.03, 0.12, 0.12, 0.005), colour)
    canvas.taper(curve((-0.52, 0.5), (0, 0.34), (0.52, 0.5)), (0.01, 0.13, 0.01), colour)
    canvas.line([(-0.16, 0.62), (0.16, 0.62)], 0.06, colour)


def badge(emblem, colour, width, height=None):
    """An emblem alone, as large as fits."""
    canvas = Canvas(width, height or width)
    with canvas.at(width / 2, canvas.height / 2, min(width, canvas.height) * 0.49):
        emblem(canvas, colour)
    return canvas.image()


def icon(emblem, colour, ground):
    """A window icon: an emblem on a rounded tile that shades through the colours of `ground`."""
    tile = Canvas(ICON_SIZE, ICON_SIZE)
    tile.box(6, 6, 244, 244, radius=52)
    image = tinted(tile.alpha(), ramp(ground, pixels(ICON_SIZE, ICON_SIZE)[1] / ICON_SIZE))
    image.alpha_composite(badge(emblem, colour, 188), (34, 34))
    return image
