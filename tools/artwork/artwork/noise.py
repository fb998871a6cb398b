"""Seeded noise. Every texture tiles, has mean 0 and deviation 1 unless it says otherwise."""

from functools import cache

import numpy as np
from scipy import fft

from .fields import pixels

SIZE = 2048


def noise(width, height, seed, largest, smallest=2, falloff=1.0, stretch=1.0):
    """Noise with features from `largest` down to `smallest` pixels, `stretch` times as wide as high.

    A higher `falloff` makes the small features fainter.
    """
    white = np.random.default_rng(seed).standard_normal((height, width), np.float32)
    frequency = np.hypot(fft.rfftfreq(width)[None] * stretch, fft.fftfreq(height)[:, None]) + 1e-9
    band = (1 - np.exp(-((frequency * largest) ** 4))) * np.exp(-((frequency * smallest) ** 2))
    field = fft.irfft2(fft.rfft2(white) * (band / frequency**falloff).astype(np.float32), (height, width))
    return field / field.std()


def sample(texture, u, v):
    """Reads a square texture, whose side is a power of two, at coordinates that repeat every 1."""
    size = len(texture)
    x, y = np.asarray(u * size, np.float32), np.asarray(v * size, np.float32)
    left, top = np.floor(x), np.floor(y)
    across, down = x - left, y - top
    x0, y0 = left.astype(np.int32) & (size - 1), top.astype(np.int32) & (size - 1)
    x1, row0, row1 = (x0 + 1) & (size - 1), y0 * size, ((y0 + 1) & (size - 1)) * size
    upper, lower = texture.take(row0 + x0), texture.take(row1 + x0)
    upper += (texture.take(row0 + x1) - upper) * across
    lower += (texture.take(row1 + x1) - lower) * across
    return upper + (lower - upper) * down


@cache
def rolling():
    """Soft swells, about five to a tile."""
    return noise(1024, 1024, 1, 256, 12, 2.3)


@cache
def rough():
    """Detail at every scale, as in clouds and rock."""
    return noise(1024, 1024, 2, 200, 2, 1.65)


@cache
def billows():
    """Rounded lumps upon lumps."""
    field = sum(np.abs(noise(1024, 1024, 30 + i, 128 / 2**i, 100 / 2**i)) * 0.52**i for i in range(5))
    return (field - field.mean()) / field.std()


@cache
def mountains():
    """Heights from 0 to 1 of sharp ridges whose flanks are cut by gullies."""
    height = 0.22 * noise(SIZE, SIZE, 9, 700, 400)
    weight = 1
    for octave in range(3):
        wave = noise(SIZE, SIZE, 10 + octave, 620 / 2.1**octave, 560 / 2.1**octave)
        crest = np.exp(-np.sqrt(wave * wave + 0.002) * 0.8)
        height += crest * weight * 0.42**octave
        weight = 0.35 + 0.65 * crest
    for cells in (24, 48, 96, 192):
        height += _gullies(height, cells) * 1.25 / cells
    height += noise(SIZE, SIZE, 19, 60, 3, 1.8) * 0.006
    return (height - height.min()) / np.ptp(height)


def _gullies(height, cells):
    """Grooves that run straight downhill: a stripe pattern per grid corner, blended across each cell."""
    dx = np.roll(height, -4, 1) - np.roll(height, 4, 1)
    dy = np.roll(height, -4, 0) - np.roll(height, 4, 0)
    slope = np.hypot(dx, dy) + 1e-6
    x, y = (axis * np.float32(cells / SIZE) for axis in pixels(SIZE, SIZE))
    column, row = x.astype(np.int32), y.astype(np.int32)
    phases = np.random.default_rng(cells).random((cells, cells), np.float32)
    grooves = np.zeros_like(height)
    for right, below in ((0, 0), (0, 1), (1, 0), (1, 1)):
        u, v = x % 1 - right, y % 1 - below
        phase = (u * dy - v * dx) / slope + phases[(row + below) % cells, (column + right) % cells]
        weight = (np.cos(u * np.pi / 2) * np.cos(v * np.pi / 2)) ** 2
        grooves += weight * (0.64 - np.abs(np.sin(phase * np.pi)))
    return grooves * np.tanh(slope / slope.mean())
