"""The sky: its gradient, the sun or moon, stars, aurora and two layers of cloud."""

import numpy as np

from ..fields import blend, blur, lighten, pixels, ramp, resize, rgb, smoothstep
from ..noise import billows, rolling, rough, sample

CLOUD_SLICES = 36


def sun_distance(light, view, column, row):
    """How far a pixel is from the sun, in picture widths."""
    return np.hypot(column - light.sun_at[0] * view.width, row - light.sun_at[1] * view.height) / view.width


def clear_sky(light, view, column, row):
    distance = sun_distance(light, view, column, row)
    glow = 0.55 * np.exp(-distance / 0.2) + 0.45 * np.exp(-distance / 0.05)
    colour = ramp(light.sky, row / view.horizon + 0.22 * (np.exp(-distance / 0.35) - 0.5))
    return lighten(colour, rgb(light.sun), glow * light.glow)


def paint_sky(scene, view):
    light = scene.light
    column, row = pixels(view.width, view.height)
    picture = clear_sky(light, view, column, row)
    if light.stars:
        picture = lighten(picture, rgb("#E6ECFF"), _stars(scene, view, column, row))
    if light.aurora:
        picture = _aurora(picture, scene, view, column, row)
    if light.sun_size:
        edge = (light.sun_size - sun_distance(light, view, column, row)) * view.width
        halo = np.exp(np.minimum(edge, 0) / (view.width * 0.016)) * light.glow
        picture = lighten(picture, 0.4 + 0.6 * rgb(light.sun), halo)
        picture = blend(picture, 0.88 + 0.12 * rgb(light.sun), smoothstep(-1.5, 1.5, edge))
    top = int(view.horizon)
    picture[:top] = _cirrus(picture[:top], scene, view, column[:top], row[:top])
    if light.cover:
        clouds = resize(_cumulus(scene, view), view.width, top)
        picture[:top] = picture[:top] * (1 - clouds[..., 3:]) + clouds[..., :3]
    return picture


def _stars(scene, view, column, row):
    band = np.exp(-(((column * 0.5 + row - view.width * 0.36) / (view.width * 0.07)) ** 2))
    dust = band * smoothstep(-1.6, 2.2, sample(rough(), column / view.width, row / view.width))
    random = np.random.default_rng(scene.seed)
    lit = random.random(row.shape) < 0.0016 * (1 + 5 * dust)
    points = blur(lit * (0.35 + 7 * random.random(row.shape, np.float32) ** 9), 0.75)
    return (points * 1.6 + dust * 0.2) * scene.light.stars * smoothstep(1, 0.35, row / view.horizon)


def _aurora(picture, scene, view, column, row):
    u, v = column / view.width, row / view.horizon
    for curtain in range(3):
        hem = 0.36 + 0.16 * curtain + 0.1 * np.sin(u * (5 + curtain) + curtain * 2.4) + 0.2 * (u - 0.5)
        above = (hem + 0.02 * sample(rolling(), u * 0.7, curtain * 0.3) - v) / 0.42
        rays = 0.7 + 0.2 * sample(rough(), (u + (u - 0.5) * above * 0.1) * 1.6, curtain * 0.3 + above * 0.01)
        strength = smoothstep(-0.07, 0.06, above) * np.exp(-np.abs(above) * 2.6) * rays
        strength *= 0.55 + 0.45 * np.sin(u * 5 + curtain * 2)
        picture = lighten(picture, ramp(scene.light.aurora, above * 1.4), strength)
    return picture


def _ceiling(view, column, row):
    """Where each pixel's ray meets a slightly domed ceiling at height 1, and the ray's slope."""
    slope = (view.horizon - row) / view.focal
    z = 1 / (slope + 0.045)
    return view.x(column, z), z, slope


def _cirrus(picture, scene, view, column, row):
    light = scene.light
    x, z, slope = _ceiling(view, column, row)
    u, v = (x + z * 0.35) * 0.035 + scene.seed * 0.173, (z - x * 0.5) * 0.085 + scene.seed * 0.311
    swirl = sample(rolling(), u * 1.3, v * 0.6) * 0.02
    wisps = sample(rough(), u + swirl, v + swirl * 2) + 0.25 * sample(billows(), x * 0.4, z * 0.3)
    nearness = np.exp(-sun_distance(light, view, column, row) / 0.45)
    colour = blend(rgb(light.sky[-2]), rgb(light.cloud[1]), 0.35 + 0.65 * nearness)
    return blend(picture, colour, smoothstep(-0.2, 2.4, wisps) * light.cirrus * smoothstep(0, 0.1, slope))


def _cumulus(scene, view):
    """Premultiplied clouds at half size, found by stepping each ray up through a slab of vapour."""
    light = scene.light
    width, height = view.width // 2, int(view.horizon) // 2
    column, row = (axis * 2 for axis in pixels(width, height))
    x, z, slope = _ceiling(view, column, row)
    nearness = np.exp(-sun_distance(light, view, column, row) / 0.3)
    towards_sun = np.sin(np.radians(light.bearing)) * 0.12, np.cos(np.radians(light.bearing)) * 0.12
    jitter = np.random.default_rng(scene.seed).random(x.shape, np.float32)

    def vapour(x, z, level):
        mass = sample(rolling(), x * 0.055 + scene.seed * 0.377, z * 0.055 + scene.seed * 0.619)
        # Two patterns that slide across each other with height make lumps instead of columns.
        lumps = sample(billows(), x * 0.15 + level * 0.05, z * 0.15) + sample(
            billows(), z * 0.15, level * 0.07 - x * 0.15
        )
        fray = sample(rough(), x * 0.6 - level * 0.05, z * 0.6 + level * 0.12)
        return (
            mass + lumps * 0.24 + fray * 0.19 + light.cover * 3.2 - 1.9 - level**1.5 * 1.8 - 0.6 * np.exp(-level * 12)
        )

    alpha, brightness = np.zeros_like(x), np.zeros_like(x)
    for step in range(CLOUD_SLICES):
        level = (step + jitter) / CLOUD_SLICES
        scale = 1 + level * 0.3
        here = vapour(x * scale, z * scale, level)
        sunward = vapour(x * scale + towards_sun[0], z * scale + towards_sun[1], level + 0.12)
        gain = (1 - alpha) * smoothstep(0, 0.45, here) * 0.45
        brightness += gain * np.exp(-np.maximum(sunward + 0.25, 0) * 1.5) * (0.75 + 0.7 * level)
        alpha += gain
    brightness = np.clip(brightness / (alpha + 1e-4) * (0.6 + 0.9 * nearness), 0, 1)
    air = clear_sky(light, view, column, row)
    colour = blend(rgb(light.cloud[0]), rgb(light.cloud[1]), brightness)
    colour = blend(colour, air, 0.15 + 0.8 * np.exp(-slope / 0.09))
    alpha *= smoothstep(0, 0.05, slope)
    return blur(np.dstack([colour * alpha[..., None], alpha]), 0.7)
