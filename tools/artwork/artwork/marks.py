"""Small shapes and worn edges that several editions share."""

from functools import partial

import numpy as np

from .canvas import Canvas
from .fields import pixels, smoothstep, tinted
from .noise import noise


def inset(width, height):
    """Each pixel's distance from the nearest edge of the picture."""
    x, y = pixels(width, height)
    return np.minimum(np.minimum(x, width - x), np.minimum(y, height - y))


def torn(distance, depth, seed, stretch=1.0):
    """An opacity that ends raggedly, about `depth` pixels inside the line where `distance` is 0."""
    height, width = distance.shape
    tear = noise(width, height, seed, depth * 5, 2.5, 1.35, stretch)
    return smoothstep(-0.7, 0.7, distance - depth * (1 + 0.3 * tear.clip(-3, 3)))


def bristles(width, height, seed):
    """The long streaks of a brush drawn from side to side."""
    return noise(width, height, seed, 7, 1.5, 0.8, 28)


def brush_stroke(width, height, seed, endless=False):
    """The opacity of one broad stroke that runs dry towards its ends, or of a length of one without ends when it is
    `endless`: its bristles tile, so that copies laid end to end run on as one stroke."""
    x, y = pixels(width, height)
    body = np.minimum(y, height - y) / (height * 0.13)
    if not endless:
        body = np.minimum(body, np.minimum(x, width - x) / (width * 0.045))
    return smoothstep(0.75, 1.15, body + bristles(width, height, seed).clip(-2, 2) * 0.34)


def fading_ends(width, height, share):
    """An opacity that rises from nothing over `share` of the width at each end."""
    across = pixels(width, height)[0] / width
    return smoothstep(0, share, np.minimum(across, 1 - across))


def rule(width, height, thickness, share=0.12):
    """The opacity of a level line that fades out at both ends."""
    y = pixels(width, height)[1]
    return np.clip(thickness / 2 + 0.5 - np.abs(y - height / 2), 0, 1) * fading_ends(width, height, share)


def wear(width, height, seed, amount):
    """An opacity that is full but for specks and scuffs."""
    specks = noise(width, height, seed, 9, 1.6, 0.7) + 0.6 * noise(width, height, seed + 1, 60, 20)
    return 1 - amount * smoothstep(0.9, 2.0, specks)


def check_mark(colour="#FFFFFF"):
    canvas = Canvas(36, 36)
    canvas.line([(6, 19), (14.5, 28), (30, 8)], 5.5, colour)
    return canvas.image()


def cross(colour="#FFFFFF"):
    canvas = Canvas(43, 43)
    canvas.line([(9, 9), (34, 34)], 6.5, colour)
    canvas.line([(34, 9), (9, 34)], 6.5, colour)
    return canvas.image()


def triangle(size=20, colour="#FFFFFF", outline=None):
    """Points left."""
    canvas = Canvas(size, size)
    corners = np.array([(0.18, 0.5), (0.78, 0.14), (0.78, 0.86)]) * size
    if outline:
        canvas.outline(corners, size / 8, outline)
    canvas.polygon(corners, colour)
    return canvas.image()


def chevron(width, height, thickness, colour="#FFFFFF"):
    """Points left."""
    canvas = Canvas(width, height)
    canvas.line(np.array([(0.74, 0.18), (0.24, 0.5), (0.74, 0.82)]) * (width, height), thickness, colour)
    return canvas.image()


def viewer_mask():
    return tinted(torn(inset(1920, 1080), 19, 1))


def picture_frame(colour):
    canvas = Canvas(610, 344)
    canvas.box(2, 2, 606, 340, colour, 0.5, stroke=2)
    for x, dx in ((3, 34), (607, -34)):
        for y, dy in ((3, 34), (341, -34)):
            canvas.line([(x + dx, y), (x, y), (x, y + dy)], 5, colour)
    return canvas.image()


def common_textures(suffix, accent, done="#FFFFFF", refused="#FFFFFF"):
    """The textures that every edition has, by file name."""
    return {
        "Textures/ico_completed.png": partial(check_mark, done),
        "Textures/ico_disabled.png": partial(cross, refused),
        "Textures/viewer_mask.png": viewer_mask,
        f"Textures/tx_picture_outer{suffix}.png": partial(picture_frame, accent),
    }
