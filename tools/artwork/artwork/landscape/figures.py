"""Plants and buildings.

A figure stands on (0, 0), reaches up to y = -1 and is lit from the right. It is drawn without colour:
the red channel holds the sunlight on it, green how pale its surface is, blue the light it gives off.
"""

import numpy as np

from ..canvas import curve, polar

WOOD = (0.04, 0.25, 0)
LAMP = (0, 0, 1)


def conifer(canvas, random):
    canvas.taper([(0, 0), (0, -1)], (0.022, 0.003), WOOD)
    girth = random.uniform(0.17, 0.23)
    for level in np.linspace(random.uniform(0.12, 0.2), 0.985, 130):
        heading = random.uniform(-1, 1)
        length = girth * (1.02 - level) ** 0.85 * np.sign(heading) * abs(heading) ** 0.4 * random.uniform(0.7, 1.15)
        droop = abs(length) * (0.55 - 0.75 * level) + (1 - abs(heading)) * 0.03 * (1 - level)
        bough = curve((0, -level), (length * 0.6, droop - level), (length, droop * 0.8 - level), steps=14)
        for along, (x, y) in enumerate(bough):
            sun = np.clip(0.22 + x / (girth * (1.1 - level)) * 0.75, 0, 1) * (0.35 + along / 20)
            for _ in range(3):
                tuft = random.uniform(0.008, 0.03) * (1.25 - level) * (1.2 - along / 20)
                tip = polar(tuft, 0.5 - np.sign(length) * random.uniform(-0.04, 0.3), x, y)
                canvas.taper([(x, y), tip], (0.008, 0.001), (sun * random.uniform(0.6, 1.2), 0.6 + along / 35, 0))


def broadleaf(canvas, random):
    tips = _branch(canvas, random, (0, 0), 0, 0.25, 0.05, 5, 0.075)
    for side in (-1, 1):
        tips += _branch(canvas, random, (0, -0.2), side * 0.16, 0.14, 0.022, 3, 0.085)
    for x, y in random.permutation(tips):
        _foliage(canvas, random, x, y, 0.085, 0.075)


def acacia(canvas, random):
    for x, y in _branch(canvas, random, (0, 0), 0, 0.29, 0.045, 5, 0.105):
        if y < -0.55:
            _foliage(canvas, random, x * 1.08, y * 0.75 - 0.21, 0.14, 0.028)


def snag(canvas, random):
    _branch(canvas, random, (0, 0), 0, 0.26, 0.04, 7, 0.075)


def palm(canvas, random):
    crown = np.array([random.uniform(-0.2, 0.2), -0.76])
    canvas.taper(curve((0, 0), (crown[0] * 0.1, -0.45), crown), (0.036, 0.022, 0.018), WOOD)
    for turn in np.linspace(-0.36, 0.36, 15) + random.normal(0, 0.015, 15):
        reach = np.array(polar(random.uniform(0.26, 0.34), turn))
        spine = curve(crown, crown + reach * 0.7 - (0, 0.05), crown + reach + (0, 0.12), steps=30)
        tone = np.clip(0.4 + turn * 1.4, 0, 1), 0.8, 0
        canvas.taper(spine, (0.007, 0.002), tone)
        for along, (point, heading) in enumerate(zip(spine, np.gradient(spine, axis=0))):
            heading = heading / np.hypot(*heading)
            for side in (-1, 1):
                leaflet = (heading[::-1] * (side, -side) * 0.7 + heading * 0.5 + (0, 0.6)) * 0.055
                canvas.taper([point, point + leaflet * np.sin(0.3 + along / 11)], (0.009, 0.001), tone)


def barn(canvas, _random):
    canvas.box(0.42, -0.86, 0.2, 0.86, (0.4, 0.9, 0))
    canvas.box(0.54, -0.86, 0.08, 0.86, (0.9, 1, 0))
    canvas.disc(0.52, -0.86, 0.1, (0.3, 0.4, 0))
    canvas.polygon([(-0.7, 0), (-0.7, -0.34), (-0.1, -0.34), (-0.1, 0)], (0.1, 0.7, 0))
    canvas.polygon([(-0.73, -0.32), (-0.62, -0.56), (-0.45, -0.68), (0.15, -0.68), (-0.1, -0.32)], (0.1, 0.3, 0))
    gable = [(-0.12, -0.33), (-0.03, -0.55), (0.15, -0.68), (0.33, -0.55), (0.42, -0.33)]
    canvas.polygon([(-0.1, 0), *gable, (0.4, 0)], (0.8, 1, 0))
    canvas.line(gable, 0.025, WOOD)
    canvas.box(0.06, -0.24, 0.18, 0.24, WOOD)
    for x, y in ((0.12, -0.48), (-0.55, -0.22), (-0.33, -0.22)):
        canvas.box(x, y, 0.06, 0.08, LAMP)


def lookout(canvas, _random):
    _lattice(canvas, 0.17, 0.085, 0.72, 4, 0.012)
    canvas.box(-0.16, -0.735, 0.32, 0.018, WOOD)
    canvas.line([(-0.16, -0.785), (0.16, -0.785)], 0.005, WOOD)
    canvas.box(-0.11, -0.87, 0.22, 0.14, (0.2, 0.5, 0))
    for x in np.linspace(-0.16, 0.16, 9):
        canvas.line([(x, -0.73), (x, -0.785)], 0.004, WOOD)
    for x in (-0.095, -0.028, 0.039):
        canvas.box(x, -0.855, 0.056, 0.055, LAMP)
    canvas.polygon([(-0.17, -0.865), (0, -0.95), (0.17, -0.865)], WOOD)
    canvas.line([(0, -0.95), (0, -1)], 0.004, WOOD)


def pylon(canvas, _random):
    _lattice(canvas, 0.13, 0.012, 1, 9, 0.007)
    for y, arm in ((-0.62, 0.24), (-0.75, 0.19), (-0.88, 0.14)):
        canvas.outline([(-arm, y), (0, y - 0.045), (arm, y)], 0.006, WOOD)
        for x in (-arm, arm):
            canvas.line([(x, y), (x, y + 0.04)], 0.008, WOOD)


def shrine(canvas, _random):
    for storey in range(4):
        base, half = -0.2 * storey, 0.2 - 0.04 * storey
        canvas.box(-half, base - 0.16, half * 2, 0.16, (0.25, 0.8, 0))
        for x in (-0.55, 0, 0.55):
            canvas.box(half * x - 0.012, base - 0.085, 0.024, 0.045, LAMP)
        eave = curve((half * 0.5, base - 0.22), (half + 0.04, base - 0.12), (half + 0.14, base - 0.16))
        canvas.polygon([*eave, (half, base - 0.115), (-half, base - 0.115), *(eave[::-1] * (-1, 1))], WOOD)
    canvas.taper([(0, -0.8), (0, -1)], (0.06, 0.012, 0.002), WOOD)


def _branch(canvas, random, start, turn, length, width, forks, spread):
    """Draws a limb with all that grows from it and returns where its outer twigs end."""
    end = polar(length, turn, *start)
    bend = polar(length / 2, turn + random.normal(0, 0.035), *start)
    canvas.taper(curve(start, bend, end, steps=6), (width, width * 0.68), WOOD)
    tips = [end] if forks < 4 else []
    for side in (-1, 1) if forks else ():
        heading = turn * 0.9 + side * spread * random.uniform(0.4, 1.35)
        tips += _branch(
            canvas, random, end, heading, length * random.uniform(0.62, 0.84), width * 0.66, forks - 1, spread
        )
    return tips


def _foliage(canvas, random, x, y, width, height):
    for _ in range(260):
        across, down = polar(random.random() ** 0.6, random.random())
        sun = np.clip(0.12 + 0.3 * across - 0.42 * down + x * 0.7 - (y + 0.6) * 0.6 + random.normal(0, 0.08), 0, 1)
        leaf = x + across * width, y + down * height
        tip = polar(0.015, random.random(), *leaf)
        canvas.taper(np.linspace(leaf, tip, 3), (0.002, 0.009, 0.001), (sun, 0.8 - 0.2 * down, 0))


def _lattice(canvas, foot, top, height, bays, width):
    levels = [(foot + (top - foot) * t, -height * t) for t in np.linspace(0, 1, bays + 1) ** 0.85]
    for (low, y0), (high, y1) in zip(levels, levels[1:]):
        for side in (-1, 1):
            canvas.line([(side * low, y0), (side * high, y1)], width, WOOD)
            canvas.line([(side * low, y0), (-side * high, y1), (0, y1)], width / 2, WOOD)
