"""Header pictures of the sample packages."""

from dataclasses import replace
from functools import partial

import numpy as np

from .. import emblems, marks
from ..canvas import ERASE, Canvas, curve, polar
from ..fields import blend, blur, pixels, ramp, rgb, smoothstep, to_image
from ..landscape.painter import paint
from ..noise import mountains, noise, sample
from . import vt5_scenes, worlds

FOLDER = "tools/SampleGames/Pictures"
WIDTH, HEIGHT = 610, 344
STEEL, BRASS, WALNUT, INK = "#56606C", "#B08838", "#3C2012", "#4C3420"

SCENES = {
    "sky": replace(vt5_scenes.SCENES["prairie"], light=replace(vt5_scenes.MAIN.light, cover=0.46), horizon=0.8),
    "water": worlds.DAYLIT_ISLANDS,
    "forest": vt5_scenes.SCENES["pines"],
    "night": vt5_scenes.SCENES["moonrise"],
}


def _lay_on(picture, canvas):
    layer = canvas.premultiplied()
    return picture * (1 - layer[..., 3:]) + layer[..., :3]


def _rifle(canvas):
    stock = [(-255, -8), (-165, -6), (-140, -16), (120, -16), (120, -4), (-110, 8), (-140, 26), (-160, 16), (-250, 46)]
    canvas.polygon(stock, "#84502A")
    canvas.line([(-255, -7), (-250, 45)], 6, WALNUT)
    canvas.box(-120, -25, 110, 15, STEEL, radius=4)
    canvas.box(-20, -22, 280, 7, STEEL)
    canvas.arc(-98, 10, 13, 3, STEEL, start=0.2, end=0.8)
    canvas.line([(-96, -18), (-106, 0)], 5, "#B8C0C8")
    canvas.taper(np.linspace((-135, -42), (25, -42), 9), (19, 19, 11, 11, 11, 11, 13, 24, 24), "#30363E")
    for x in (-90, -35):
        canvas.box(x, -50, 8, 27, STEEL)


def _things_on_the_bench():
    canvas = Canvas(WIDTH, HEIGHT)
    with canvas.at(305, 150, 1.05, -0.022):
        _rifle(canvas)
    for round_ in range(5):
        with canvas.at(300 + round_ * 19, 250, turn=0.02 * (round_ % 3 - 1)):
            canvas.taper(np.linspace((0, 28), (0, -28), 8), (10, 10, 10, 10, 9, 6, 6, 1), BRASS)
    with canvas.at(490, 250, turn=-0.08):
        canvas.line([(-55, 0), (45, 0)], 12, STEEL)
        canvas.disc(50, 0, 18, STEEL)
        canvas.box(47, -7, 30, 14, ERASE)
    for x, y in ((150, 290), (182, 272), (205, 298)):
        canvas.polygon([polar(10, corner / 6, x, y) for corner in range(6)], STEEL)
        canvas.disc(x, y, 4.5, ERASE)
    return canvas


def bench():
    x, y = pixels(WIDTH, HEIGHT)
    grain = noise(WIDTH, HEIGHT, 1, 26, 1.5, 1.0, 22)
    picture = ramp(("#241610", "#4C3020", "#6C4830"), 0.5 + 0.13 * grain + 0.12 * np.sin(y // 86 * 2.4))
    picture *= (0.35 + 0.65 * smoothstep(0, 3, y % 86))[..., None]
    things = _things_on_the_bench()
    shape = things.alpha()
    picture *= 1 - 0.75 * np.roll(blur(shape, 4), (7, 4), (0, 1))[..., None]
    bevel = np.gradient(blur(shape, 1.8), axis=0) * shape
    picture = _lay_on(picture, things) * (1 + 2.6 * bevel[..., None])
    lamp = np.exp(-(((x - 290) / 360) ** 2) - ((y - 140) / 240) ** 2)
    return to_image(picture * (0.35 + lamp[..., None] * rgb("#FFE8C8")))


def chart():
    x, y = pixels(WIDTH, HEIGHT)
    height = sample(mountains(), x / 1500, y / 1500) + 0.2 - ((x - 290) / 420) ** 2 - ((y - 172) / 240) ** 2
    height -= np.median(height)
    slope_y, slope_x = np.gradient(height)
    steepness = np.hypot(slope_x, slope_y) + 1e-5
    land = ramp(("#B8BC84", "#E0D0A0", "#F0E4C8"), height * 2.2) * (1 + 9 * (slope_x + slope_y))[..., None]
    picture = blend(ramp(("#9CC0B8", "#5C8C98"), -height * 2), land, smoothstep(-0.5, 0.5, height / steepness))
    contours = smoothstep(1, 0, np.abs((height + 0.04) % 0.08 - 0.04) / steepness)
    graticule = (x % 61 < 1) | (y % 61 < 1)
    picture = blend(picture, rgb(INK), contours * np.where(np.abs(height) < 0.04, 0.8, 0.2) + graticule * 0.1)

    canvas = Canvas(WIDTH, HEIGHT)
    for dash in curve((170, 220), (230, 60), (310, 290), (390, 130), steps=60).reshape(-1, 4, 2):
        canvas.line(dash[:3], 3, "#A82818")
    canvas.arc(170, 220, 7, 3, "#A82818")
    for side in (-9, 9):
        canvas.line([(394 - side, 113), (394 + side, 131)], 4.5, "#A82818")
    with canvas.at(545, 280, 42):
        emblems.compass(canvas, INK)
    aged = 0.45 * smoothstep(40, -10, marks.inset(WIDTH, HEIGHT) + 7 * noise(WIDTH, HEIGHT, 2, 80))
    return to_image(blend(_lay_on(picture, canvas), rgb(INK), aged))


def pictures():
    landscapes = {f"{name}.jpg": partial(paint, scene, WIDTH, HEIGHT) for name, scene in SCENES.items()}
    return landscapes | {"bench.jpg": bench, "map.jpg": chart}
