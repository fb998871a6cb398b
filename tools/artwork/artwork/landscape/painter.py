"""Turns a scene into a picture."""

import numpy as np
from PIL import Image

from ..canvas import Canvas, curve
from ..fields import blend, pixels, resize, rgb, smoothstep, to_image
from .air import shine, veil
from .planting import paint_foreground, plant
from .scene import View
from .sky import paint_sky
from .terrain import SKY_DEPTH, Terrain
from .water import paint_water

OVERSAMPLING = 1.3
BRIGHTEST_MEAN = 0.42  # paler scenes are deepened, since white text stands on them


def paint(scene, width=1920, height=1080):
    rows = int(height * OVERSAMPLING)
    view = View(int(width * OVERSAMPLING), rows, rows * scene.horizon, scene.land.eye)
    terrain = Terrain(scene, view)
    depth = terrain.depth()

    picture = blend(paint_sky(scene, view), rgb(scene.light.haze) * 0.4, _birds(scene, view))
    wet = _paint_land(picture, scene, view, terrain, depth)
    plant(picture, scene, view, terrain, depth, wet)
    if wet.any():
        picture = blend(picture, paint_water(picture, scene, view, depth, wet > 0.5), wet * _clarity(scene, view))
    open_sky = (depth == SKY_DEPTH).astype(np.float32)
    if scene.foreground:
        open_sky *= 1 - paint_foreground(picture, scene, view)
    picture = shine(picture, scene, view, open_sky)
    return _develop(resize(picture, width, height, Image.LANCZOS))


def _paint_land(picture, scene, view, terrain, depth):
    """Returns which pixels lie on water."""
    solid = depth < SKY_DEPTH
    x, altitude, z = terrain.points(depth)
    share, added = veil(scene, view, x, altitude, z)
    wet = np.zeros_like(depth)
    wet[solid] = (terrain.altitude(x, z) < 0) & (altitude < 1)
    surface = blend(terrain.colour(x, altitude, z), rgb(scene.light.sky[-2]), wet[solid])
    picture[solid] = surface * share[:, None] + added
    return wet


def _clarity(scene, view):
    """How much of the water's surface shows through the mist that lies on it."""
    column, row = pixels(view.width, view.height)
    z = view.eye * view.focal / np.maximum(row - view.horizon, 1)
    return veil(scene, view, view.x(column, z), np.zeros_like(z), z)[0] ** 0.3


def _birds(scene, view):
    random = np.random.default_rng(scene.seed)
    canvas = Canvas(view.width, view.height)
    for _ in range(scene.birds):
        along = random.normal(0, 0.045)
        x, y = (0.55 + along) * view.width, (0.4 - along + random.normal(0, 0.035)) * view.horizon
        with canvas.at(x, y, view.width * random.uniform(0.0025, 0.005), random.normal(0, 0.03)):
            lift = random.uniform(-0.7, 0.2)
            for side in (-1, 1):
                canvas.taper(curve((0, 0.1), (side * 0.4, -0.5), (side, lift), steps=8), (0.28, 0.2, 0.03))
    return canvas.alpha() * 0.8


def _develop(picture):
    """Enriches the colours, darkens the corners, and adds the faint grain that keeps gradients from banding."""
    picture = blend(picture.mean(2, keepdims=True), picture, 1.14).clip(0, 1)
    picture = blend(picture, smoothstep(0, 1, picture**0.86), 0.4)
    picture **= max(1, picture.mean() / BRIGHTEST_MEAN) ** 1.2
    height, width = picture.shape[:2]
    x, y = pixels(width, height)
    vignette = 1 - 0.5 * ((x / width - 0.54) ** 2 + (y / height - 0.46) ** 2)
    grain = np.random.default_rng(0).normal(0, 0.004, (height, width, 1))
    return to_image(picture * vignette[..., None] + grain)
