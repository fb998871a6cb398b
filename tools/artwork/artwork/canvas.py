"""Vector drawing: a thin layer over cairo."""

from contextlib import contextmanager
from math import cos, sin, tau

import cairo
import numpy as np

from .fields import rgb, to_image

DISPLAY_FONT = "League Spartan"
LABEL_FONT = "Roboto Condensed"
ERASE = "erase"


def polar(radius, turn, x=0, y=0):
    """The point `radius` from (x, y), `turn` full turns clockwise from straight up."""
    return x + radius * sin(turn * tau), y - radius * cos(turn * tau)


def star_points(outer, inner, count):
    return [polar(inner if i % 2 else outer, i / count / 2) for i in range(count * 2)]


def curve(*controls, steps=24):
    """Points along the Bezier curve with the given control points."""
    t = np.linspace(0, 1, steps)[:, None]
    points = [np.array(point, float) for point in controls]
    while len(points) > 1:
        points = [a + (b - a) * t for a, b in zip(points, points[1:])]
    return points[0]


class Canvas:
    """A transparent picture. A colour is "#RRGGBB", three channels from 0 to 1, or ERASE."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self._surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
        self._pen = cairo.Context(self._surface)
        self._pen.set_line_cap(cairo.LINE_CAP_ROUND)
        self._pen.set_line_join(cairo.LINE_JOIN_ROUND)
        options = cairo.FontOptions()
        options.set_antialias(cairo.ANTIALIAS_GRAY)
        options.set_hint_style(cairo.HINT_STYLE_NONE)
        options.set_hint_metrics(cairo.HINT_METRICS_OFF)
        self._pen.set_font_options(options)

    @contextmanager
    def at(self, x=0, y=0, scale=1, turn=0):
        """Moves, turns and scales whatever is drawn inside the block."""
        self._pen.save()
        self._pen.translate(x, y)
        self._pen.rotate(turn * tau)
        self._pen.scale(scale, scale)
        yield
        self._pen.restore()

    def polygon(self, points, colour="#FFFFFF", alpha=1):
        self._trace(points)
        self._paint(colour, alpha)

    def outline(self, points, width, colour="#FFFFFF", alpha=1):
        self._trace(points)
        self._pen.close_path()
        self._paint(colour, alpha, width)

    def line(self, points, width, colour="#FFFFFF", alpha=1):
        self._trace(points)
        self._paint(colour, alpha, width)

    def taper(self, points, widths, colour="#FFFFFF", alpha=1):
        """A stroke whose width passes through `widths` from one end to the other."""
        points = np.array(points, float)
        heading = np.gradient(points, axis=0)
        half = np.interp(np.linspace(0, 1, len(points)), np.linspace(0, 1, len(widths)), widths) / 2
        side = heading[:, ::-1] * (1, -1) * (half / (np.hypot(*heading.T) + 1e-9))[:, None]
        self.polygon([*(points + side), *(points - side)[::-1]], colour, alpha)

    def disc(self, x, y, radius, colour="#FFFFFF", alpha=1):
        self._pen.arc(x, y, radius, 0, tau)
        self._paint(colour, alpha)

    def arc(self, x, y, radius, width, colour="#FFFFFF", alpha=1, start=0, end=1):
        """Part of a ring, from `start` to `end` in turns clockwise from the top."""
        self._pen.arc(x, y, radius, (start - 0.25) * tau, (end - 0.25) * tau)
        self._paint(colour, alpha, width)

    def box(self, x, y, width, height, colour="#FFFFFF", alpha=1, radius=0, stroke=None):
        left, top, right, bottom = x + radius, y + radius, x + width - radius, y + height - radius
        for quarter, corner in enumerate(((right, bottom), (left, bottom), (left, top), (right, top))):
            self._pen.arc(*corner, radius, quarter * tau / 4, (quarter + 1) * tau / 4)
        self._pen.close_path()
        self._paint(colour, alpha, stroke)

    def text(self, text, x, y, size, colour="#FFFFFF", alpha=1, font=LABEL_FONT, spacing=0):
        """Bold text with its capitals centred on (x, y)."""
        x -= self.text_width(text, size, font, spacing) / 2
        self._pen.move_to(x, y + self._pen.text_extents("H").height / 2)
        for letter in text:
            self._pen.text_path(letter)
            self._pen.rel_move_to(spacing, 0)
        self._paint(colour, alpha)

    def text_width(self, text, size, font=LABEL_FONT, spacing=0):
        self._pen.select_font_face(font, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
        self._pen.set_font_size(size)
        return self._pen.text_extents(text).x_advance + spacing * (len(text) - 1)

    def premultiplied(self):
        self._surface.flush()
        data = np.frombuffer(self._surface.get_data(), np.uint8).reshape(self.height, self.width, 4)
        return data[..., [2, 1, 0, 3]].astype(np.float32) / 255

    def alpha(self):
        return self.premultiplied()[..., 3]

    def image(self):
        field = self.premultiplied()
        field[..., :3] /= np.maximum(field[..., 3:], 1e-6)
        return to_image(field)

    def _trace(self, points):
        for x, y in points:
            self._pen.line_to(x, y)

    def _paint(self, colour, alpha, stroke=None):
        erasing = colour is ERASE
        self._pen.set_operator(cairo.OPERATOR_DEST_OUT if erasing else cairo.OPERATOR_OVER)
        channels = (0, 0, 0) if erasing else rgb(colour) if isinstance(colour, str) else colour
        self._pen.set_source_rgba(*channels, alpha)
        if stroke is None:
            self._pen.fill()
        else:
            self._pen.set_line_width(stroke)
            self._pen.stroke()
