"""Still water: it mirrors what has been painted beyond it."""

import numpy as np
from scipy import ndimage

from ..fields import blend, lighten, pixels, rgb, smoothstep
from ..noise import rolling, rough, sample


def paint_water(picture, scene, view, depth, wet):
    """The colour of water at every pixel; `wet` tells where there is some."""
    light = scene.light
    column, row = pixels(view.width, view.height)
    z = view.eye * view.focal / np.maximum(row - view.horizon, 1)
    x = view.x(column, z)
    breeze = smoothstep(-0.3, 1.4, sample(rolling(), x / 2600, z / 900))
    ripples = sample(rough(), x / 170, z / 46) * 0.6 + sample(rough(), x / 60, z / 11)
    nearness = np.clip((row - view.horizon) / (view.height - view.horizon), 0, 1)

    mirror = ndimage.gaussian_filter(_mirror(picture, view, depth, wet), (view.height / 420, 0.6, 0))
    sway = ripples * (0.15 + nearness) * (0.5 + breeze) * view.height / 260
    place = row - 0.5 + sway, column - 0.5 + sway * 0.35
    mirror = np.dstack([ndimage.map_coordinates(mirror[..., i], place, order=1, mode="nearest") for i in range(3)])

    water = blend(mirror * 0.94, rgb(light.haze) * rgb(light.shade), 0.1 + 0.5 * nearness)
    water = blend(water, rgb(light.sky[-2]), breeze * (0.13 + 0.03 * ripples))
    if light.sun_size:
        path = np.exp(-(((column / view.width - light.sun_at[0]) / (0.012 + 0.05 * nearness)) ** 2))
        glitter = path * smoothstep(0.3, 2.2, ripples) * smoothstep(0.3, 0.7, mirror.mean(2))
        water = lighten(water, rgb(light.sun), glitter * 0.8)
    return water


def _mirror(picture, view, depth, wet):
    """Every stretch of water in a column shows the nearest thing above it whose image falls that low."""
    rows = np.arange(view.height)
    image_row = 2 * view.row(0, depth) - rows[:, None]
    source = np.repeat(rows[:, None], view.width, 1)
    for column in range(view.width):
        shores = np.flatnonzero(np.diff(wet[:, column], prepend=False, append=False))
        for top, bottom in shores.reshape(-1, 2):
            reach = np.maximum.accumulate(image_row[top - 1 :: -1, column])
            source[top:bottom, column] = top - 1 - np.searchsorted(reach, rows[top:bottom]).clip(0, top - 1)
    # The banks take the colour of the water next to them, so that ripples do not drag land into it.
    nearest = ndimage.distance_transform_edt(~wet, return_distances=False, return_indices=True)
    return picture[source[tuple(nearest)], nearest[1]]
