"""Puts figures into the picture: groves and landmarks on the land, and the foreground before it."""

from functools import cache
from typing import Callable, NamedTuple

import numpy as np
from PIL import Image

from ..canvas import Canvas, curve
from ..fields import ramp, resize, rgb, smoothstep
from .air import veil
from .terrain import NEAR

VARIANTS = 5
MASTER_HEIGHT = 320
FURTHEST_TREE = 6500
LAMPLIGHT = rgb("#FFC870")


class Placed(NamedTuple):
    z: float
    figure: Callable
    variant: int
    column: int
    row: int
    height: int
    tones: np.ndarray  # what each of the sprite's four channels adds to red, green and blue


@cache
def _sprite(figure, variant, height, mirrored):
    if height < MASTER_HEIGHT:
        master = _sprite(figure, variant, MASTER_HEIGHT, mirrored)
        width = max(round(master.shape[1] * height / MASTER_HEIGHT), 2)
        return resize(master, width, height, Image.BOX)
    canvas = Canvas(height * 2, height)
    with canvas.at(height, height, height):
        figure(canvas, np.random.default_rng(variant))
    sprite = canvas.premultiplied()
    half = np.abs(np.flatnonzero(sprite[..., 3].any(0)) - height).max() + 1
    return sprite[:, max(height - half, 0) : height + half][:, :: -1 if mirrored else 1]


def plant(picture, scene, view, terrain, depth, wet):
    """Paints far to near, and records in `depth` and `wet` what the figures now hide."""
    random = np.random.default_rng(scene.seed)
    placed = []
    for index, grove in enumerate(scene.groves):
        x, z = _scatter(grove, index, scene, view, terrain, random)
        heights = grove.height * random.uniform(0.55, 1.25, len(x))
        colours = ramp(grove.colours, 0.5 + 0.18 * terrain.patches(x, z, 700) + random.normal(0, 0.22, len(x)))
        placed += _place(grove.figure, x, z, heights, colours, scene, view, terrain, depth)
    for mark in scene.landmarks:
        z = np.array([mark.distance], np.float32)
        x = view.x(mark.across * view.width, z)
        placed += _place(mark.figure, x, z, mark.height, rgb(mark.colour)[None], scene, view, terrain, depth)

    land_depth = depth.copy()
    for item in sorted(placed, key=lambda item: -item.z):
        sprite = _sprite(item.figure, item.variant, item.height, scene.light.bearing < 0)
        area, sprite = _clip(sprite, item.column, item.row, view)
        sprite = sprite * (land_depth[area] > item.z * 0.97)[..., None]
        alpha = sprite[..., 3]
        picture[area] = picture[area] * (1 - alpha[..., None]) + sprite @ item.tones
        wet[area] *= 1 - alpha
        depth[area][alpha > 0.5] = item.z


def _scatter(grove, index, scene, view, terrain, random):
    count = int(FURTHEST_TREE**2 * 0.6 / grove.spacing**2)
    z = NEAR + FURTHEST_TREE * np.sqrt(random.random(count, np.float32))
    x = z * random.uniform(-0.6, 0.6, count).astype(np.float32)
    altitude = terrain.altitude(x, z)
    thicket = terrain.patches(x + index * 700, z, 1900) + random.normal(0, 0.3, count) > 2.2 - grove.cover * 4.4
    thinned = random.random(count) < smoothstep(FURTHEST_TREE * 1.15, 1200, z) * smoothstep(760, 380, altitude)
    keep = thicket & thinned & (altitude > 1) & (z > grove.height * 9)
    for mark in scene.landmarks:
        aside = np.abs(x / z - view.x(mark.across * view.width, 1)) * mark.distance
        keep &= (aside > mark.height * 1.1) | (z > mark.distance + 10) | (z < mark.distance * 0.55)
    x, z = x[keep], z[keep]
    level = terrain.normal(x, z)[:, 1] > 0.48
    return x[level], z[level]


def _place(figure, x, z, heights, colours, scene, view, terrain, depth):
    light = scene.light
    altitude = np.maximum(terrain.altitude(x, z), 0)
    column, row = view.column(x, z).astype(int), view.row(altitude, z).astype(int) + 1
    size = np.clip(heights * view.focal / z, 2, MASTER_HEIGHT).astype(int)
    in_sight = depth[(row - size).clip(0, view.height - 1), column.clip(0, view.width - 1)] > z * 0.97

    share, added = veil(scene, view, x, altitude + heights * 0.5, z)
    colours = colours * share[:, None]
    sun = colours * rgb(light.sun) * (0.12 + 1.25 * terrain.sunlight(x, z))[:, None]
    tones = np.stack([sun, colours * rgb(light.shade) * 0.85, LAMPLIGHT * share[:, None], added], 1).astype(np.float32)
    return [Placed(z[i], figure, i % VARIANTS, column[i], row[i], size[i], tones[i]) for i in np.flatnonzero(in_sight)]


def _clip(sprite, column, row, view):
    """The area of the picture that a sprite standing on a pixel covers, and the part of it that falls there."""
    top, left = row - sprite.shape[0], column - sprite.shape[1] // 2
    y0, y1 = max(top, 0), max(min(row, view.height), top, 0)
    x0, x1 = max(left, 0), max(min(left + sprite.shape[1], view.width), left, 0)
    return np.s_[y0:y1, x0:x1], sprite[y0 - top : y1 - top, x0 - left : x1 - left]


def paint_foreground(picture, scene, view):
    """Returns how much of each pixel the foreground covers."""
    bank, light = scene.foreground, scene.light
    colour = rgb(bank.colour)
    tones = np.stack(
        [colour * rgb(light.sun) * 0.7, colour * rgb(light.shade) * 0.55, LAMPLIGHT, rgb(light.haze) * 0.07]
    )

    def crest(across):
        height = bank.left * smoothstep(0.55, -0.1, across) + bank.right * smoothstep(0.5, 1.1, across)
        return view.height * (1.012 - height + 0.005 * np.sin(across * 23 + scene.seed))

    cover = np.zeros(picture.shape[:2], np.float32)
    layers = []
    for variant, (figure, across, height) in enumerate(bank.figures):
        sprite = _sprite(figure, variant + scene.seed, int(height * view.height), across > light.sun_at[0])
        area, sprite = _clip(sprite, int(across * view.width), int(crest(across) + view.height * 0.02), view)
        layers.append((area, sprite @ tones, sprite[..., 3]))
    grass = _grass(scene, view, crest, tones)
    layers.append((np.s_[:], grass[..., :3], grass[..., 3]))
    for area, paint, alpha in layers:
        picture[area] = picture[area] * (1 - alpha[..., None]) + paint
        cover[area] = np.maximum(cover[area], alpha)
    return cover


def _grass(scene, view, crest, tones):
    random = np.random.default_rng(scene.seed)
    canvas = Canvas(view.width, view.height)
    unit, flowers = view.height / 1000, scene.foreground.flowers
    skyline = [(across * view.width, crest(across)) for across in np.linspace(0, 1, 200)]
    canvas.polygon([*skyline, (view.width, view.height * 2), (0, view.height * 2)], (0, 0.6, 0, 1) @ tones)
    for below in np.sort(random.random(7000) ** 1.8):
        across = random.random()
        root = np.array([across * view.width, crest(across) + below * 190 * unit])
        length = unit * (10 + 48 * random.random() ** 3) * (1 + below)
        tip = root + (random.normal(0.15, 0.3) * length, -length)
        sun = random.random() ** 3 * (1 - below) ** 2
        canvas.taper(
            curve(root, root - (0, length * 0.7), tip, steps=6),
            (2.4 * unit, 0.3),
            (sun, 0.8 - below * 0.4, 0, 1) @ tones,
        )
        if flowers and random.random() < 0.11:
            petal = ramp(flowers, np.array(random.random())) * (0.85 - below * 0.5)
            for _ in range(5):
                canvas.disc(*(tip + random.normal(0, 1.7 * unit * (1 + below), 2)), unit * (1.3 + below * 1.5), petal)
    return canvas.premultiplied()
