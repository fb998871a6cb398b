"""Hours, lands and woods that scenes start from."""

from .figures import broadleaf, conifer
from .scene import Grove, Land, Light

GOLDEN_HOUR = Light(
    ("#1F3A54", "#51707F", "#C99A6C", "#FFC670"), "#FFC47A", "#56667E", "#4C6474", ("#4F5566", "#FFD09A")
)
DAWN = Light(
    ("#2C4466", "#7884A0", "#E0A894", "#FFD9A6"),
    "#FFCFA0",
    "#646E94",
    "#66759A",
    ("#74718F", "#FFD2B0"),
    cover=0.28,
    mist=1.2,
)
MORNING = Light(
    ("#24558A", "#5A8DB8", "#A5C2D2", "#EBE3CC"),
    "#FFEDCB",
    "#5C7699",
    "#5F88AC",
    ("#8298B4", "#FFF8EA"),
    sun_at=(0.98, 0.05),
    sun_size=0,
    glow=0.5,
    bearing=95,
    elevation=26,
    visibility=14000,
    mist=0.25,
)
SUNSET = Light(
    ("#221F44", "#5E3F62", "#CC624C", "#FFAE4E"),
    "#FFA458",
    "#584C74",
    "#574468",
    ("#463454", "#FF9C5C"),
    sun_at=(0.66, 0.44),
    elevation=12,
    cirrus=0.7,
)
STORM = Light(
    ("#141C26", "#2C3A46", "#66726E", "#D6BE84"),
    "#FFDC96",
    "#46566A",
    "#33444F",
    ("#1C2530", "#A8A496"),
    sun_at=(0.74, 0.42),
    sun_size=0,
    cover=0.78,
    bearing=80,
)
MOONLIGHT = Light(
    ("#050B1C", "#0C1C3A", "#1E3A5E", "#4A6C8C"),
    "#8CA8CC",
    "#263858",
    "#162A48",
    ("#111D34", "#8098B8"),
    sun_at=(0.72, 0.24),
    sun_size=0.014,
    glow=0.6,
    cover=0.25,
    cirrus=0.2,
    stars=0.9,
)

LAKE = Land(("#4E6A34", "#7C8640", "#A89650"), snow=950, eye=45, valley=330, reach=2600)
RIVER = Land(("#54703A", "#86904A", "#B0A058"), snow=1150, eye=150, valley=55, reach=6000, flanks=0.55, hills=45)
HIGHLANDS = Land(("#3E5A36", "#667A40"), eye=330, floor=5, valley=120, hills=150, peaks=1500, flanks=0.7)
PLAIN = Land(
    ("#6E7E38", "#B09A48", "#D8B45C"), eye=62, floor=5, valley=200, hills=34, peaks=1250, flanks=0.05, reach=5500
)
ALPS = Land(("#4A5E44", "#7A7E58"), "#77747A", eye=190, snow=520, peaks=2500, reach=3400, valley=190)
TABLE_LAND = Land(
    ("#A8683C", "#C88C54"), "#C06E44", eye=170, valley=60, reach=7000, hills=25, peaks=1500, flanks=1.5, terraces=170
)
WETLAND = Land(("#4E6236", "#8A8446"), eye=24, floor=-3, valley=260, meander=260, hills=8, peaks=800, flanks=0.05)
COAST = Land(
    ("#4A7440", "#96A05C"), eye=36, valley=900, drift=0.42, reach=90000, meander=60, hills=45, peaks=1000, flanks=0.6
)

PINES = Grove(conifer, ("#24452E", "#3E6236", "#66783A"))
OAKS = Grove(broadleaf, ("#3E5E2C", "#6C8236", "#9A9440"), height=17, cover=0.3, spacing=15)
