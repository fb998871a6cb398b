"""The land as a height field, and how it is seen and lit."""

import numpy as np
from scipy import ndimage

from ..fields import blend, pixels, ramp, rgb, smoothstep
from ..noise import mountains, rolling, rough, sample

NEAR, FAR = 40, 40000
SKY_DEPTH = 1e7


class Terrain:
    def __init__(self, scene, view):
        self._land, self._light, self._view = scene.land, scene.light, view
        self._u, self._v, self._phase = (float(value) for value in np.random.default_rng(scene.seed).random(3))
        bearing, elevation = np.radians((scene.light.bearing, scene.light.elevation))
        self._sun = np.array([np.sin(bearing), np.tan(elevation), np.cos(bearing)], np.float32)
        self._sun_column = view.x(scene.light.sun_at[0] * view.width, 1)
        self._sunlight = self._cast_shadows()

    def altitude(self, x, z):
        land = self._land
        bends = np.sin(z / 520 + self._phase * 6.3) + 0.5 * np.sin(z / 210 + self._phase * 17)
        swell = self.patches(x, z, 3800)
        aside = np.abs(x - land.drift * z - land.meander * bends * np.minimum(z / 1200, 1))
        inland = np.maximum(aside - land.valley, (z - land.reach) * 0.5)
        inland += self.patches(x, z, max(3800, land.valley * 11.5)) * land.valley * 0.3
        foothills = smoothstep(-80, 420, inland) * land.hills * (1 + 0.42 * np.maximum(swell, -2))
        bank = smoothstep(-90, 50, inland) * (max(-land.floor, 0) + 4)

        crests = sample(mountains(), x / 23000 + self._u, z / 23000 + self._v)
        crags = sample(mountains(), z / 4300 + self._v, x / 4300 + self._u) - 0.5
        rise = smoothstep(0, 1, np.maximum(inland * land.flanks / (900 + z * 0.2), (z - land.reach) / 4500))
        # The ranges dip towards the sun, so that they frame it rather than hide it.
        gap = 1 - 0.5 * np.exp(-(((x / z - self._sun_column) / 0.17) ** 2))
        ranges = rise * gap * land.peaks * np.minimum(z / 9000, 1 + z / 90000) * np.tanh(crests**1.4 * 1.4)
        ledges = sample(mountains(), x / 1500 + self._v, z / 1500 + self._u) - 0.5
        ranges += (crags + ledges * 0.36) * np.minimum(ranges * 0.55, 210) + crags * foothills * 0.5
        if land.terraces:
            steps = ranges / land.terraces
            ranges = land.terraces * (np.floor(steps) + 0.4 * (steps % 1) + 0.6 * smoothstep(0.6, 0.78, steps % 1))
        if land.dunes:
            wave = ((x * 0.75 + z * 0.66) / 330 + self.patches(z, x, 5200) * 0.55) % 1
            crest = -np.logaddexp(-wave / 0.68 * 14, (wave - 1) / 0.32 * 14) / 14
            foothills += land.dunes * np.maximum(crest, 0) ** 1.5 * (1 + 0.3 * swell)
        return land.floor + bank + foothills + ranges

    def patches(self, x, z, tile):
        return sample(rolling(), x / tile + self._v, z / tile + self._u)

    def normal(self, x, z):
        step = 1.5 + z * 0.0007
        here = self.altitude(x, z)
        slopes = here - self.altitude(x + step, z), step, here - self.altitude(x, z + step)
        normal = np.stack(slopes, -1)
        return normal / np.linalg.norm(normal, axis=-1, keepdims=True)

    def sunlight(self, x, z):
        """From 0 in the shadow of other land to 1 in the open."""
        rows, columns = self._sunlight.shape
        place = np.log(z / NEAR) / np.log(FAR / NEAR) * (rows - 1), self._view.column(x, z) / self._view.width * columns
        return ndimage.map_coordinates(self._sunlight, place, order=1, mode="nearest")

    def depth(self):
        """The distance of the land or water that each pixel shows; SKY_DEPTH where there is none."""
        view = self._view
        # The clean crest of a dune would show the steps that rock and trees hide.
        steps_per_row = 6 if self._land.dunes else 1.3
        x, z = self._fan(view.width, int(view.height * steps_per_row))
        skyline = np.minimum.accumulate(view.row(np.maximum(self.altitude(x, z), 0), z), axis=0)
        rows = np.arange(view.height) + 0.5
        columns = []
        for line in skyline.T:
            hit = np.searchsorted(-line, -rows).clip(1, len(line) - 1)
            share = ((line[hit - 1] - rows) / np.maximum(line[hit - 1] - line[hit], 1e-6)).clip(0, 1)
            distance = z[hit - 1, 0] + (z[hit, 0] - z[hit - 1, 0]) * share
            columns.append(np.where(rows < min(line[-1], view.horizon), SKY_DEPTH, distance))
        return np.array(columns, np.float32).T.copy()

    def points(self, depth):
        """The x, altitude and z of every pixel that is not sky."""
        view, solid = self._view, depth < SKY_DEPTH
        column, row = (axis[solid] for axis in pixels(view.width, view.height))
        z = depth[solid]
        return view.x(column, z), view.eye - (row - view.horizon) * z / view.focal, z

    def colour(self, x, altitude, z):
        land, light = self._land, self._light
        normal = self.normal(x, z)
        if not land.dunes:
            normal[..., 0] += 0.22 * (1 - normal[..., 1]) * sample(rough(), x / 1500, (z + altitude) / 2200)
        grain = sample(rough(), x / 900, z / 900)
        surface = ramp(land.ground, 0.5 + 0.2 * self.patches(z, x, 1500) + 0.1 * grain)
        if not land.dunes:
            surface *= 1 + 0.06 * sample(rough(), x / 45, z / 110)[..., None]
            strata = sample(rough(), x / 40000, (altitude + grain * 4) / 1800) * (0.13 if land.terraces else 0.04)
            bare = smoothstep(0.72, 0.62, normal[..., 1] + grain * 0.04 - altitude / 4500)
            bare *= 1 if land.terraces else smoothstep(200, 480, altitude + grain * 50)
            surface = blend(surface, rgb(land.rock) * (1 + strata[..., None]), bare)
        snow = smoothstep(-40, 40, altitude - land.snow + grain * 60 + (normal[..., 1] - 0.8) * 900)
        surface = blend(surface, rgb("#FFFFFF"), snow * smoothstep(0.5, 0.68, normal[..., 1] + grain * 0.03))

        direct = np.tanh(np.maximum(normal @ self._sun, 0) * 1.7) * self.sunlight(x, z)
        ambient = rgb(light.shade) * (0.55 + 0.45 * normal[..., 1:2])
        return surface * (ambient + (1.12 - ambient * 0.8) * rgb(light.sun) * direct[..., None])

    def _fan(self, columns, rows):
        """Points of the ground that spread out with the view, ever further apart."""
        z = np.geomspace(NEAR, FAR, rows, dtype=np.float32)[:, None]
        x = self._view.x((np.arange(columns, dtype=np.float32) + 0.5) * self._view.width / columns, z)
        return x, np.broadcast_to(z, x.shape)

    def _cast_shadows(self):
        x, z = self._fan(self._view.width // 6, self._view.height // 2)
        ground = np.maximum(self.altitude(x, z), 0)
        clearance = np.ones_like(x)
        for distance in np.geomspace(30, 5000, 20).tolist():
            blocker = self.altitude(x + self._sun[0] * distance, np.maximum(z + self._sun[2] * distance, NEAR))
            clearance = np.minimum(clearance, (ground - blocker) / distance + self._sun[1])
        clouds = smoothstep(-0.9, 0.3, self.patches(z, x, 7000) + 1.3 - self._light.cover * 2.2)
        return smoothstep(-0.04, 0.05, clearance) * (0.25 + 0.75 * clouds)
