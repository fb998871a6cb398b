"""What a scene is made of. Lengths are metres; places on the picture are fractions of its size."""

from dataclasses import dataclass
from typing import Callable


@dataclass(frozen=True)
class Light:
    """The hour and the weather."""

    sky: tuple  # colours from the top of the picture down to the horizon
    sun: str
    shade: str  # the light that reaches what the sun does not
    haze: str  # the air in the middle distance
    cloud: tuple  # the shaded and the lit side
    sun_at: tuple = (0.68, 0.36)
    sun_size: float = 0.011  # 0 leaves only its glow
    glow: float = 0.8
    bearing: float = 60  # where the land is lit from, in degrees right of straight ahead
    elevation: float = 16
    cover: float = 0.4  # how much of the sky the low clouds take
    cirrus: float = 0.4
    visibility: float = 9000
    mist: float = 0.5
    stars: float = 0
    aurora: tuple = ()  # colours from its lower edge upwards


@dataclass(frozen=True)
class Land:
    """A valley that leads away from the viewer, between hills, towards mountains."""

    ground: tuple  # colours that alternate in patches
    rock: str = "#787470"
    eye: float = 70
    floor: float = -12  # below 0 the valley holds water
    valley: float = 260  # half its width
    reach: float = 4200  # where it ends
    drift: float = 0.12  # how far it leans to the right
    meander: float = 150
    hills: float = 70
    peaks: float = 1900
    flanks: float = 1.0  # how closely the mountains press on the valley
    snow: float = 9999  # the snow line
    terraces: float = 0  # the height of a step of table land
    dunes: float = 0


@dataclass(frozen=True)
class Grove:
    """One kind of plant, scattered in patches."""

    figure: Callable
    colours: tuple
    height: float = 22
    cover: float = 0.6
    spacing: float = 11


@dataclass(frozen=True)
class Landmark:
    """One figure that stands on the land, in column `across` at `distance`."""

    figure: Callable
    colour: str
    across: float
    distance: float
    height: float


@dataclass(frozen=True)
class Foreground:
    """The dark bank that the viewer stands on."""

    colour: str
    left: float = 0.16  # its height at each edge of the picture
    right: float = 0.08
    figures: tuple = ()  # (figure, across, height)
    flowers: tuple = ()


@dataclass(frozen=True)
class Scene:
    seed: int
    light: Light
    land: Land
    groves: tuple = ()
    landmarks: tuple = ()
    foreground: Foreground | None = None
    horizon: float = 0.58
    birds: int = 0


@dataclass(frozen=True)
class View:
    """A level camera at (0, eye, 0) that looks along z."""

    width: int
    height: int
    horizon: float  # a row
    eye: float

    @property
    def focal(self):
        return self.width * 0.9

    def row(self, altitude, z):
        return self.horizon + (self.eye - altitude) * self.focal / z

    def column(self, x, z):
        return self.width / 2 + x * self.focal / z

    def x(self, column, z):
        return (column - self.width / 2) * z / self.focal
