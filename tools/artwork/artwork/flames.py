"""Flames for the loading pictures."""

import numpy as np

from .canvas import Canvas


def flame(width, height, foot, length, girth, phase, lean=0.0, flicker=0.07):
    """The opacity of one tongue of fire standing on `foot`; `phase` runs through one flicker from 0 to 1."""
    t = np.linspace(0, 1, 40)
    wave = phase * 2 * np.pi
    heading = lean * t**0.6 + flicker * 4 * t * np.sin(wave - t * 5)
    step = length * (1 + flicker * np.sin(wave * 2 + 1)) / len(t)
    spine = foot + np.cumsum(np.stack([np.sin(heading), -np.cos(heading)], 1) * step, 0)
    canvas = Canvas(width, height)
    canvas.taper(spine, girth * 2.3 * np.sqrt(t) * (1 - t) ** 0.95)
    return canvas.alpha()
