"""What the air does to the light between a thing and the eye."""

import numpy as np
from scipy import ndimage

from ..fields import blend, blur, lighten, pixels, resize, rgb, smoothstep
from ..noise import rolling, rough, sample
from .sky import clear_sky, sun_distance


def veil(scene, view, x, altitude, z):
    """The share of a point's own colour that arrives, and the light that haze and mist add to it."""
    light = scene.light
    column, row = view.column(x, z), view.row(altitude, z)
    sky = clear_sky(light, view, column, np.minimum(row * 0.6 + view.horizon * 0.4, view.horizon))
    altitude = np.maximum(altitude, 0)

    haze = 1 - np.exp(-z / light.visibility * (0.55 + 0.75 * np.exp(-altitude / 500)))
    nearness = np.exp(-sun_distance(light, view, column, row) / 0.16) * light.glow
    haze_colour = blend(rgb(light.haze), sky, np.clip(haze**2.4 * 0.9 + nearness * 0.7, 0, 1))

    banks = sample(rolling(), x / 5000 + 0.3, z / 7000) + 0.5 * sample(rough(), x / 4000, (z + altitude * 9) / 9000)
    thickness = (22 + z * 0.016) * np.exp(banks * 0.3)
    mist = 1 - np.exp(-light.mist * np.maximum(z - 200, 0) / 1700 * np.exp(-altitude / thickness))
    mist_colour = blend(haze_colour, sky, 0.62)

    added = blend(haze_colour * haze[..., None], mist_colour, mist)
    return (1 - haze) * (1 - mist), added


def shine(picture, scene, view, open_sky):
    """Adds the shafts that fan out from the sun past whatever stands before it, and a soft bloom."""
    light = scene.light
    width, height = view.width // 4, view.height // 4
    small = resize(picture, width, height)
    column, row = pixels(width, height)
    distance = sun_distance(light, view, column * 4, row * 4)
    source = resize(open_sky, width, height) * smoothstep(0.55, 1, small.mean(2)) * np.exp(-distance / 0.12)
    sun_x, sun_y = light.sun_at[0] * width, light.sun_at[1] * height
    shafts = np.mean(
        [
            ndimage.map_coordinates(source, (sun_y + (row - sun_y) * t, sun_x + (column - sun_x) * t), order=1)
            for t in np.linspace(0.05, 1, 64)
        ],
        axis=0,
    )
    picture = lighten(picture, rgb(light.sun), resize(shafts, view.width, view.height) * 0.5 * light.glow)
    bloom = resize(blur(np.maximum(small - 0.6, 0), width / 70), view.width, view.height)
    return 1 - (1 - picture) * (1 - bloom * 0.4)
