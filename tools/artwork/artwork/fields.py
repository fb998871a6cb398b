"""Colours and arithmetic on whole pictures, held as float arrays with values from 0 to 1."""

import numpy as np
from PIL import Image
from scipy import ndimage


def rgb(colour):
    """The channels of "#RRGGBB"."""
    return np.array([int(colour[i : i + 2], 16) / 255 for i in (1, 3, 5)], np.float32)


def smoothstep(low, high, value):
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def blend(under, over, amount):
    """Lays one colour or picture over another; `amount` has no channel axis."""
    return under + (over - under) * np.asarray(amount, np.float32)[..., None]


def lighten(picture, colour, amount):
    """Adds light without ever passing white."""
    return 1 - (1 - picture) * (1 - np.clip(colour * amount[..., None], 0, 1))


def ramp(colours, position):
    """The colour at `position` (0 to 1) on a smooth gradient through evenly spaced colours."""
    stops = np.array([rgb(colour) for colour in colours])
    table = ndimage.zoom(stops, (1024 / len(stops), 1), order=1)
    table = ndimage.gaussian_filter1d(table, 160 / len(stops), axis=0, mode="nearest")
    return table[(np.clip(position, 0, 1) * (len(table) - 1)).astype(np.int32)]


def pixels(width, height):
    """The x and the y of every pixel's centre."""
    y, x = np.mgrid[:height, :width].astype(np.float32)
    return x + 0.5, y + 0.5


def blur(field, radius):
    return ndimage.gaussian_filter(field, (radius, radius, 0)[: field.ndim], mode="nearest")


def resize(field, width, height, method=Image.BICUBIC):
    if field.ndim == 3:
        return np.dstack([resize(field[..., i], width, height, method) for i in range(field.shape[2])])
    return np.asarray(Image.fromarray(field.astype(np.float32)).resize((width, height), method))


def to_image(field):
    return Image.fromarray((np.clip(field, 0, 1) * 255 + 0.5).astype(np.uint8))


def tinted(alpha, colour="#FFFFFF"):
    """A picture with the given opacity, in one named colour or in a colour per pixel."""
    channels = rgb(colour) if isinstance(colour, str) else colour
    return to_image(np.dstack([np.broadcast_to(channels, (*alpha.shape, 3)), alpha]))
