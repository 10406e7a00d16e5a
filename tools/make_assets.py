#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonavista developers

"""Draw Sonavista's pictures and icons from scratch into assets/.

Run from the repository root with no arguments:

    tools/make_assets.py

It writes room_corner.jpg, speaker_diagram.jpg, surround_set.jpg and
emblem.gif, each also drawn at twice the resolution as name@2x.ext for
screens that scale by two; the speaker diagram, which has words drawn in,
again for each language the program speaks, as LANGUAGE/speaker_diagram.jpg; no_smoking.ico, the program's 16-colour icon;
and the same sign for the desktop's icon theme as no_smoking_16.png,
no_smoking_32.png, no_smoking_48.png and no_smoking.svg.  The output is
byte-for-byte the same on every run.  Needs Debian's python3-pil and
librsvg2-bin (rsvg-convert).
"""

import io
import math
import struct
import subprocess
from pathlib import Path

from PIL import Image, ImageDraw, ImageFilter, ImageFont

REPO_ROOT = Path(__file__).resolve().parent.parent
ASSETS_DIR = REPO_ROOT / "assets"

DEJAVU_DIR = Path("/usr/share/fonts/truetype/dejavu")
BOLD_FONT = DEJAVU_DIR / "DejaVuSans-Bold.ttf"
# The condensed face fits the crowded diagram; it lives in fonts-dejavu-extra,
# so fall back to the ordinary bold face when it is missing.
CONDENSED_BOLD_FONT = DEJAVU_DIR / "DejaVuSansCondensed-Bold.ttf"

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
BRIGHT_GREEN = (0, 255, 0)

# Pixels per design pixel.  The pictures are designed at 1; a screen that
# scales by two gets every one of them drawn afresh at 2, never enlarged.
PICTURE_SCALES = (1, 2)


# ---------------------------------------------------------------- helpers

def scaled_name(name, scale):
    """room_corner.jpg at scale 1, room_corner@2x.jpg at scale 2."""
    if scale == 1:
        return name
    stem, dot, extension = name.rpartition(".")
    return f"{stem}@{scale}x{dot}{extension}"


def scaled_point(point, scale):
    return (point[0] * scale, point[1] * scale)


def bold_font(size_px, condensed=False):
    path = CONDENSED_BOLD_FONT if condensed else BOLD_FONT
    if not path.exists():
        path = BOLD_FONT
    return ImageFont.truetype(str(path), size_px)


def render_svg(svg_text, width_px, height_px):
    """Rasterise SVG markup with rsvg-convert; returns an RGBA image."""
    result = subprocess.run(
        ["rsvg-convert", "--format=png",
         "--width", str(width_px), "--height", str(height_px)],
        input=svg_text.encode("utf-8"), capture_output=True, check=True)
    return Image.open(io.BytesIO(result.stdout)).convert("RGBA")


def svg_document(width_px, height_px, body, background="#000"):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" '
            f'width="{width_px}" height="{height_px}" '
            f'viewBox="0 0 {width_px} {height_px}">'
            f'<rect width="100%" height="100%" fill="{background}"/>'
            f'{body}</svg>')


def points_attr(points):
    return " ".join(f"{x:.2f},{y:.2f}" for x, y in points)


def draw_label(image, text, centre, size_px, fill, outline=BLACK,
               outline_px=2, extra_weight_px=0, condensed=False, anchor="mm"):
    """Bold text with a dark outline so it reads over busy lines.

    extra_weight_px thickens the glyphs beyond the font's own bold, for
    labels that must be spotted at a glance.
    """
    draw = ImageDraw.Draw(image)
    font = bold_font(size_px, condensed)
    draw.text(centre, text, font=font, fill=outline, anchor=anchor,
              stroke_width=outline_px + extra_weight_px, stroke_fill=outline)
    draw.text(centre, text, font=font, fill=fill, anchor=anchor,
              stroke_width=extra_weight_px, stroke_fill=fill)


def save_jpeg_near_size(image, path, target_bytes, subsampling):
    """Baseline JPEG at the quality whose file size is nearest the target.

    Searching the quality keeps each picture at a predictable weight however
    much detail its drawing happens to have.
    """
    rgb = image.convert("RGB")
    best = None
    for quality in range(30, 97):
        buffer = io.BytesIO()
        rgb.save(buffer, "JPEG", quality=quality, progressive=False,
                 optimize=False, subsampling=subsampling)
        data = buffer.getvalue()
        if best is None or abs(len(data) - target_bytes) < abs(
                len(best) - target_bytes):
            best = data
    path.write_bytes(best)


# ------------------------------------------------------------ room corner

ROOM_SIZE_PX = (364, 274)
ROOM_JPEG_TARGET_BYTES = 46_000
ROOM_CORNER_PX = (182.0, 100.0)    # where the two walls meet the floor
ROOM_STEP_X_PX = (-20.5, 8.4)      # one grid square along the X wall edge
ROOM_STEP_Z_PX = (20.5, 8.4)       # one grid square along the Z wall edge
ROOM_STEP_UP_PX = (0.0, -19.0)     # one grid square up a wall
ROOM_FLOOR_SQUARES = 8
ROOM_WALL_SQUARES = 4
ROOM_GRID_LINE_PX = 1.1
ROOM_AXIS_LINE_PX = 3.0
ROOM_LABEL_PX = 30


def room_point(x_squares, z_squares, up_squares):
    cx, cy = ROOM_CORNER_PX
    return (cx + x_squares * ROOM_STEP_X_PX[0] + z_squares * ROOM_STEP_Z_PX[0]
            + up_squares * ROOM_STEP_UP_PX[0],
            cy + x_squares * ROOM_STEP_X_PX[1] + z_squares * ROOM_STEP_Z_PX[1]
            + up_squares * ROOM_STEP_UP_PX[1])


def room_line(a, b, width_px):
    return (f'<line x1="{a[0]:.2f}" y1="{a[1]:.2f}" x2="{b[0]:.2f}" '
            f'y2="{b[1]:.2f}" stroke-width="{width_px}"/>')


def room_grid_lines():
    n, h = ROOM_FLOOR_SQUARES, ROOM_WALL_SQUARES
    lines = []
    for i in range(1, n + 1):
        lines.append((room_point(i, 0, 0), room_point(i, n, 0)))   # floor
        lines.append((room_point(0, i, 0), room_point(n, i, 0)))
        lines.append((room_point(i, 0, 0), room_point(i, 0, h)))   # X wall
        lines.append((room_point(0, i, 0), room_point(0, i, h)))   # Z wall
    for j in range(1, h + 1):
        lines.append((room_point(0, 0, j), room_point(n, 0, j)))
        lines.append((room_point(0, 0, j), room_point(0, n, j)))
    return lines


def room_axis_lines():
    n, h = ROOM_FLOOR_SQUARES, ROOM_WALL_SQUARES
    origin = room_point(0, 0, 0)
    return [(origin, room_point(n, 0, 0)), (origin, room_point(0, n, 0)),
            (origin, room_point(0, 0, h))]


def make_room_corner(scale):
    """Green wire-frame of a room corner; the user reads X, Z and 0 off it."""
    width, height = ROOM_SIZE_PX
    grid = "".join(room_line(a, b, ROOM_GRID_LINE_PX)
                   for a, b in room_grid_lines())
    axes = "".join(room_line(a, b, ROOM_AXIS_LINE_PX)
                   for a, b in room_axis_lines())
    ox, oy = ROOM_CORNER_PX
    body = (f'<g stroke="#00c800" stroke-linecap="round">{grid}</g>'
            f'<g stroke="#00ff00" stroke-linecap="round">{axes}</g>'
            f'<circle cx="{ox}" cy="{oy}" r="4" fill="#00ff00"/>')
    lines = render_svg(svg_document(width, height, body, "none"),
                       width * scale, height * scale)
    # A soft halo under the lines gives the phosphor-screen look.
    glow = lines.filter(ImageFilter.GaussianBlur(3 * scale))
    picture = Image.new("RGBA", lines.size, BLACK + (255,))
    picture.alpha_composite(glow)
    picture.alpha_composite(glow)
    picture.alpha_composite(lines)

    n = ROOM_FLOOR_SQUARES
    x_end, z_end = room_point(n, 0, 0), room_point(0, n, 0)
    label_style = dict(size_px=ROOM_LABEL_PX * scale, fill=BRIGHT_GREEN,
                       outline_px=3 * scale, extra_weight_px=1 * scale)
    for text, centre in (("0", (ox, oy + 27)),
                         ("X", (x_end[0] + 5, x_end[1] + 25)),
                         ("Z", (z_end[0] - 5, z_end[1] + 25))):
        draw_label(picture, text, scaled_point(centre, scale), **label_style)
    # Four times the pixels get four times the bytes, so that the dense
    # picture is not compressed harder than the plain one.
    save_jpeg_near_size(picture,
                        ASSETS_DIR / scaled_name("room_corner.jpg", scale),
                        ROOM_JPEG_TARGET_BYTES * scale ** 2, subsampling=0)


# -------------------------------------------------------- speaker diagram

DIAGRAM_SIZE_PX = (300, 250)
DIAGRAM_JPEG_TARGET_BYTES = 27_000
# The plate is 2 x 2 world units, x to the right, z away from the viewer,
# y up; the camera sits in front of it and above, looking down at it.
CAMERA_HEIGHT = 3.6
CAMERA_DISTANCE = 4.2
CAMERA_AIM_Z = 0.15
DIAGRAM_SCALE_PX = 620.0
DIAGRAM_CENTRE_PX = (150.0, 124.0)
RIM_HEIGHT = 0.05
RIM_WIDTH = 0.07
PLATE_THICKNESS = 0.09
ARROW_RED = "#ff1010"
RESULT_BLUE_VIOLET = (150, 150, 255)
DIAGRAM_LABEL_PX = 13


def project(x, y, z):
    """Where the camera sees a world point, in diagram pixels."""
    pitch = math.atan2(CAMERA_HEIGHT, CAMERA_AIM_Z + CAMERA_DISTANCE)
    dy, dz = y - CAMERA_HEIGHT, z + CAMERA_DISTANCE
    depth = dz * math.cos(pitch) - dy * math.sin(pitch)
    up = dy * math.cos(pitch) + dz * math.sin(pitch)
    cx, cy = DIAGRAM_CENTRE_PX
    return (cx + DIAGRAM_SCALE_PX * x / depth,
            cy - DIAGRAM_SCALE_PX * up / depth)


def polygon(points, fill, extra=""):
    return f'<polygon points="{points_attr(points)}" fill="{fill}" {extra}/>'


def quad(corners3d, fill, extra=""):
    return polygon([project(*c) for c in corners3d], fill, extra)


def box_faces(x0, x1, y0, y1, z0, z1, top, front, side):
    """The three faces of a box the camera can see, far faces omitted."""
    # The camera is centred, so a box left of centre shows its right side.
    side_x = x1 if (x0 + x1) / 2 < 0 else x0
    return (quad([(side_x, y0, z0), (side_x, y0, z1), (side_x, y1, z1),
                  (side_x, y1, z0)], side)
            + quad([(x0, y0, z0), (x1, y0, z0), (x1, y1, z0), (x0, y1, z0)],
                   front)
            + quad([(x0, y1, z0), (x1, y1, z0), (x1, y1, z1), (x0, y1, z1)],
                   top))


def speaker_box(x0, x1, y0, y1, z0, z1, drivers):
    """A dark speaker cabinet; drivers are (height fraction, radius) pairs."""
    parts = [box_faces(x0, x1, y0, y1, z0, z1, "#6a6e78", "#34363d",
                       "#1c1d22")]
    for height_fraction, radius in drivers:
        cx, cy = project((x0 + x1) / 2, y0 + (y1 - y0) * height_fraction, z0)
        r_px = radius * abs(project(x1, y0, z0)[0] - project(x0, y0, z0)[0])
        parts.append(f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r_px:.2f}" '
                     f'fill="#0c0c0f" stroke="#80848c" stroke-width="0.8"/>')
    return "".join(parts)


def plate_svg():
    outer = 1.0
    inner = outer - RIM_WIDTH
    rim_y, base_y = RIM_HEIGHT, RIM_HEIGHT - PLATE_THICKNESS
    parts = [
        # front and side walls of the plate
        quad([(-outer, rim_y, -outer), (outer, rim_y, -outer),
              (outer, base_y, -outer), (-outer, base_y, -outer)], "#009a00"),
        quad([(-outer, rim_y, -outer), (-outer, rim_y, outer),
              (-outer, base_y, outer), (-outer, base_y, -outer)], "#007800"),
        quad([(outer, rim_y, -outer), (outer, rim_y, outer),
              (outer, base_y, outer), (outer, base_y, -outer)], "#007800"),
        # top of the rim
        quad([(-outer, rim_y, -outer), (outer, rim_y, -outer),
              (outer, rim_y, outer), (-outer, rim_y, outer)], "url(#rim)"),
        # the sunken floor, with the inner walls of the far and side rims
        quad([(-inner, rim_y, inner), (inner, rim_y, inner),
              (inner, 0, inner), (-inner, 0, inner)], "#00b400"),
        quad([(-inner, rim_y, -inner), (-inner, rim_y, inner),
              (-inner, 0, inner), (-inner, 0, -inner)], "#00c800"),
        quad([(inner, rim_y, -inner), (inner, rim_y, inner),
              (inner, 0, inner), (inner, 0, -inner)], "#00c800"),
        quad([(-inner, 0, -inner), (inner, 0, -inner),
              (inner, 0, inner), (-inner, 0, inner)], "url(#floor)"),
    ]
    steps = 8
    lines = []
    for i in range(1, steps):
        t = -inner + 2 * inner * i / steps
        for a, b in (((t, 0, -inner), (t, 0, inner)),
                     ((-inner, 0, t), (inner, 0, t))):
            (ax, ay), (bx, by) = project(*a), project(*b)
            lines.append(f'<line x1="{ax:.2f}" y1="{ay:.2f}" x2="{bx:.2f}" '
                         f'y2="{by:.2f}"/>')
    parts.append('<g stroke="#00a000" stroke-width="0.7">'
                 + "".join(lines) + "</g>")
    return "".join(parts)


def screen_svg():
    x0, x1, y0, y1, z = -0.44, 0.44, 0.36, 0.74, 1.06
    frame = quad([(x0, y0, z), (x1, y0, z), (x1, y1, z), (x0, y1, z)],
                 "#8a8e98")
    inset = 0.03
    glass = quad([(x0 + inset, y0 + inset, z), (x1 - inset, y0 + inset, z),
                  (x1 - inset, y1 - inset, z), (x0 + inset, y1 - inset, z)],
                 "url(#glass)")
    return frame + glass


def arrow_svg(start, end, head_px=6.0, width_px=2.0):
    """Red double-headed arrow between two pixel points, dark-edged."""
    (sx, sy), (ex, ey) = start, end
    length = math.hypot(ex - sx, ey - sy)
    ux, uy = (ex - sx) / length, (ey - sy) / length
    nx, ny = -uy, ux
    half = head_px * 0.55

    def head(tip_x, tip_y, dx, dy):
        base_x, base_y = tip_x - dx * head_px, tip_y - dy * head_px
        return [(tip_x, tip_y), (base_x + nx * half, base_y + ny * half),
                (base_x - nx * half, base_y - ny * half)]

    shaft_start = (sx + ux * head_px * 0.8, sy + uy * head_px * 0.8)
    shaft_end = (ex - ux * head_px * 0.8, ey - uy * head_px * 0.8)
    shaft = (f'x1="{shaft_start[0]:.2f}" y1="{shaft_start[1]:.2f}" '
             f'x2="{shaft_end[0]:.2f}" y2="{shaft_end[1]:.2f}"')
    heads = [head(ex, ey, ux, uy), head(sx, sy, -ux, -uy)]
    outline = (f'<line {shaft} stroke="#000" stroke-width="{width_px + 2}"/>'
               + "".join(polygon(h, "#000", 'stroke="#000" stroke-width="2" '
                                 'stroke-linejoin="round"') for h in heads))
    red = (f'<line {shaft} stroke="{ARROW_RED}" stroke-width="{width_px}"/>'
           + "".join(polygon(h, ARROW_RED) for h in heads))
    return outline + red


DIAGRAM_DEFS = """
<defs>
  <linearGradient id="rim" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#7dff7d"/>
    <stop offset="1" stop-color="#20f020"/>
  </linearGradient>
  <linearGradient id="floor" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#00d200"/>
    <stop offset="1" stop-color="#10f810"/>
  </linearGradient>
  <linearGradient id="glass" x1="0" y1="0" x2="1" y2="1">
    <stop offset="0" stop-color="#4a5a7a"/>
    <stop offset="0.45" stop-color="#1c2438"/>
    <stop offset="1" stop-color="#0a0e18"/>
  </linearGradient>
  <radialGradient id="seat" cx="0.36" cy="0.32" r="0.7">
    <stop offset="0" stop-color="#f4fff4"/>
    <stop offset="0.22" stop-color="#7cff7c"/>
    <stop offset="0.7" stop-color="#00b000"/>
    <stop offset="1" stop-color="#003a00"/>
  </radialGradient>
</defs>
"""

# World positions of the things standing on the plate.
TOWER_X = (0.70, 0.88)             # inner and outer faces, mirrored for L/R
TOWER_Z = (0.70, 0.86)
TOWER_HEIGHT = 0.78
CENTRE_BOX = (-0.28, 0.28, 0.0, 0.15, 0.74, 0.88)
SEAT_CENTRE = (0.0, 0.18, -0.02)
SEAT_RADIUS = 0.18
SUB_BOX = (0.33, 0.51, 0.0, 0.18, -0.09, 0.09)
SURROUND_X = (0.46, 0.62)
SURROUND_Y = (0.20, 0.36)
SURROUND_Z = (-0.72, -0.58)
RESULT3_X = 0.37                   # the upright arrow beside each surround
LABEL_MARGIN_PX = 4
LABEL_GAP_PX = 4                   # two labels' outlines may touch
DIAGRAM_LINE_PX = 15


def seat_svg():
    cx, cy, cz = SEAT_CENTRE
    sx, sy = project(cx, cy, cz)
    r_px = (project(cx + SEAT_RADIUS, cy, cz)[0] - sx)
    shadow_x, shadow_y = project(cx + 0.05, 0, cz + 0.05)
    return (f'<ellipse cx="{shadow_x:.2f}" cy="{shadow_y:.2f}" '
            f'rx="{r_px * 1.15:.2f}" ry="{r_px * 0.6:.2f}" fill="#005000" '
            f'opacity="0.6"/>'
            f'<circle cx="{sx:.2f}" cy="{sy:.2f}" r="{r_px:.2f}" '
            f'fill="url(#seat)" stroke="#003000" stroke-width="0.8"/>')


def surround_svg(side):
    x0, x1 = sorted(side * x for x in SURROUND_X)
    y0, y1 = SURROUND_Y
    z0, z1 = SURROUND_Z
    mid_x, mid_z = (x0 + x1) / 2, (z0 + z1) / 2
    stand = box_faces(mid_x - 0.012, mid_x + 0.012, 0, y0, mid_z - 0.012,
                      mid_z + 0.012, "#555", "#2a2a2a", "#1a1a1a")
    return stand + speaker_box(x0, x1, y0, y1, z0, z1, [(0.45, 0.3)])


def seat_outline_point(towards):
    """Where a line from the seat's centre towards a pixel leaves the seat."""
    sx, sy = project(*SEAT_CENTRE)
    r_px = project(SEAT_CENTRE[0] + SEAT_RADIUS, *SEAT_CENTRE[1:])[0] - sx
    dx, dy = towards[0] - sx, towards[1] - sy
    length = math.hypot(dx, dy)
    return (sx + dx * r_px / length, sy + dy * r_px / length)


def diagram_arrows():
    cz = SEAT_CENTRE[2]
    tower_mid_x = sum(TOWER_X) / 2
    towers = [project(side * tower_mid_x, 0, TOWER_Z[0]) for side in (-1, 1)]
    mid_x, mid_z = sum(SURROUND_X) / 2, sum(SURROUND_Z) / 2
    inner = 1.0 - RIM_WIDTH
    arrows = [(seat_outline_point(tower), tower) for tower in towers]
    arrows.append((project(0, 0, cz - SEAT_RADIUS), project(0, 0, -inner)))
    for side in (-1, 1):
        arrows.append((project(side * (mid_x - 0.02), 0, mid_z),
                       project(side * inner, 0, mid_z)))
        arrows.append((project(side * RESULT3_X, 0, mid_z),
                       project(side * RESULT3_X, sum(SURROUND_Y) / 2, mid_z)))
    return "".join(arrow_svg(a, b) for a, b in arrows)


# The diagram's words in each language the program speaks; the channel
# letters (L, C, R, Ls, Rs) read the same in all of them.  English is the
# picture of the program's own windows and writes its words as they always
# stood.  A language added to the program's translations gets its words here
# and its pictures from a run of this script.
DIAGRAM_WORDS = {
    "en": dict(subwoofer="Sub-woofer", result="Result {}",
               results_1_2="Result1&2"),
    "de": dict(subwoofer="Subwoofer", result="Ergebnis {}",
               results_1_2="Ergebnis 1&2"),
    "fr": dict(subwoofer="Caisson", result="Résultat {}",
               results_1_2="Résultat 1&2"),
    "es": dict(subwoofer="Subwoofer", result="Resultado {}",
               results_1_2="Resultado 1&2"),
}


def diagram_path(language, scale):
    """assets/speaker_diagram.jpg in English, assets/de/... in German."""
    folder = ASSETS_DIR if language == "en" else ASSETS_DIR / language
    folder.mkdir(exist_ok=True)
    return folder / scaled_name("speaker_diagram.jpg", scale)


def make_speaker_diagram(scale, language):
    """The plate with its speakers and where each Result is measured."""
    words = DIAGRAM_WORDS[language]
    width, height = DIAGRAM_SIZE_PX
    tower_drivers = [(0.42, 0.34), (0.22, 0.34), (0.58, 0.16)]
    body = [DIAGRAM_DEFS, plate_svg(), screen_svg()]
    for side in (-1, 1):
        x0, x1 = sorted(side * x for x in TOWER_X)
        body.append(speaker_box(x0, x1, 0, TOWER_HEIGHT, *TOWER_Z,
                                tower_drivers))
    body.append(speaker_box(*CENTRE_BOX, drivers=[]))
    body.append(box_faces(*SUB_BOX, "#4a4c54", "#22232a", "#141519"))
    body.append(seat_svg())
    body += [surround_svg(-1), surround_svg(1), diagram_arrows()]
    picture = render_svg(svg_document(width, height, "".join(body)),
                         width * scale, height * scale)

    def label(text, centre, colour, anchor):
        draw_label(picture, text, scaled_point(centre, scale),
                   DIAGRAM_LABEL_PX * scale, colour, outline_px=2 * scale,
                   condensed=True, anchor=anchor)

    def label_width(text):
        """The letters' width in design pixels, outline left out."""
        left, _, right, _ = bold_font(DIAGRAM_LABEL_PX,
                                      condensed=True).getbbox(text)
        return right - left

    def mark(text, point3d, dx=0, dy=0, colour=WHITE, anchor="mm"):
        x, y = project(*point3d)
        label(text, (x + dx, y + dy), colour, anchor)

    tower_mid_x = sum(TOWER_X) / 2
    mid_z = sum(SURROUND_Z) / 2
    mark("L", (-tower_mid_x, TOWER_HEIGHT * 0.84, TOWER_Z[0]))
    mark("R", (tower_mid_x, TOWER_HEIGHT * 0.84, TOWER_Z[0]))
    mark("C", (0, CENTRE_BOX[3] / 2, CENTRE_BOX[4]))
    mark(words["subwoofer"], ((SUB_BOX[0] + SUB_BOX[1]) / 2, 0, SUB_BOX[4]), dy=9)
    result = dict(colour=RESULT_BLUE_VIOLET)
    mark(words["result"].format(5), (0, 0, 0.5), **result)
    mark(words["result"].format(4), (0, RIM_HEIGHT - PLATE_THICKNESS, -1.0), dy=11,
         **result)
    for side, name in ((-1, "Ls"), (1, "Rs")):
        mark(name, (side * SURROUND_X[1], sum(SURROUND_Y) / 2, SURROUND_Z[0]),
             dx=side * 3, anchor="lm" if side > 0 else "rm")
        # Wider than its short arrow, so it hangs out past the plate edge;
        # where it would run into Result 3's label it goes a line lower.
        arrow_y = project(0, 0, mid_z)[1]
        edge_x = LABEL_MARGIN_PX if side < 0 else width - LABEL_MARGIN_PX
        result3_x = project(side * RESULT3_X, 0, mid_z)[0]
        room_px = abs(result3_x - edge_x) - label_width(
            words["result"].format(3)) / 2 - LABEL_GAP_PX
        line_y = arrow_y + 11
        if label_width(words["results_1_2"]) > room_px:
            line_y += DIAGRAM_LINE_PX
        label(words["results_1_2"], (edge_x, line_y), RESULT_BLUE_VIOLET,
              anchor="lm" if side < 0 else "rm")
        mark(words["result"].format(3), (side * RESULT3_X, 0, mid_z), dy=11,
             **result)
    save_jpeg_near_size(picture, diagram_path(language, scale),
                        DIAGRAM_JPEG_TARGET_BYTES * scale ** 2, subsampling=0)


# ----------------------------------------------------------- surround set

SET_SIZE_PX = (120, 116)
SET_JPEG_TARGET_BYTES = 5_800
SET_BACK_WALL_PX = (26, 8, 94, 44)       # left, top, right, bottom
SET_RING_CENTRE_PX = (60.0, 95.0)
SET_RING_RADII_PX = (37.0, 12.5)

SET_DEFS = """
<defs>
  <linearGradient id="floor" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#1d2030"/>
    <stop offset="1" stop-color="#07080c"/>
  </linearGradient>
  <linearGradient id="wall" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#0a0b12"/>
    <stop offset="1" stop-color="#191b27"/>
  </linearGradient>
  <linearGradient id="side" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#050508"/>
    <stop offset="1" stop-color="#11121a"/>
  </linearGradient>
  <radialGradient id="picture" cx="0.45" cy="0.4" r="0.75">
    <stop offset="0" stop-color="#cfe2ff"/>
    <stop offset="0.45" stop-color="#5a7fc4"/>
    <stop offset="1" stop-color="#1b2850"/>
  </radialGradient>
  <radialGradient id="spill" cx="0.5" cy="0" r="0.9">
    <stop offset="0" stop-color="#6f8fd0" stop-opacity="0.35"/>
    <stop offset="1" stop-color="#6f8fd0" stop-opacity="0"/>
  </radialGradient>
  <linearGradient id="chair" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#4a4650"/>
    <stop offset="0.25" stop-color="#2a2830"/>
    <stop offset="1" stop-color="#121116"/>
  </linearGradient>
  <linearGradient id="cabinet" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#3a3d48"/>
    <stop offset="1" stop-color="#15161c"/>
  </linearGradient>
  <filter id="glow" x="-30%" y="-60%" width="160%" height="220%">
    <feGaussianBlur stdDeviation="2.2"/>
  </filter>
</defs>
"""


def set_room_svg():
    width, height = SET_SIZE_PX
    left, top, right, bottom = SET_BACK_WALL_PX
    return (
        polygon([(left, bottom), (right, bottom), (width + 30, height),
                 (-30, height)], "url(#floor)")
        + polygon([(0, 0), (left, top), (left, bottom), (0, 70)],
                  "url(#side)")
        + polygon([(width, 0), (right, top), (right, bottom), (width, 70)],
                  "url(#side)")
        + f'<rect x="{left}" y="{top}" width="{right - left}" '
          f'height="{bottom - top}" fill="url(#wall)"/>'
        + polygon([(left + 10, bottom), (right - 10, bottom),
                   (right + 22, height), (left - 22, height)], "url(#spill)"))


def set_speakers_svg():
    def cabinet(x, y, w, h):
        return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="0.8" '
                f'fill="url(#cabinet)" stroke="#4c505c" stroke-width="0.5"/>'
                f'<circle cx="{x + w / 2}" cy="{y + h * 0.35}" r="{w * 0.28}"'
                f' fill="#050506"/>'
                f'<circle cx="{x + w / 2}" cy="{y + h * 0.7}" r="{w * 0.3}"'
                f' fill="#050506"/>')

    screen = ('<rect x="37" y="12" width="46" height="25" fill="#2e3038"/>'
              '<rect x="38.5" y="13.5" width="43" height="22" '
              'fill="url(#picture)"/>')
    centre = ('<rect x="47" y="38.5" width="26" height="4.5" rx="0.8" '
              'fill="#26282f" stroke="#4c505c" stroke-width="0.5"/>')
    sides = (polygon([(4, 56), (11, 54), (11, 66), (4, 69)], "#2a2c34",
                     'stroke="#4c505c" stroke-width="0.5"')
             + polygon([(116, 56), (109, 54), (109, 66), (116, 69)],
                       "#2a2c34", 'stroke="#4c505c" stroke-width="0.5"'))
    return (screen + centre + cabinet(28, 17, 7, 28) + cabinet(85, 17, 7, 28)
            + sides)


def set_ring_arc(front):
    """Half of the glowing floor ring: the back half goes behind the seat."""
    cx, cy = SET_RING_CENTRE_PX
    rx, ry = SET_RING_RADII_PX
    # From left to right, sweeping clockwise on screen passes over the top.
    sweep = 0 if front else 1
    arc = f'M {cx - rx} {cy} A {rx} {ry} 0 0 {sweep} {cx + rx} {cy}'
    return (f'<path d="{arc}" fill="none" stroke="#00ff40" stroke-width="4" '
            f'filter="url(#glow)"/>'
            f'<path d="{arc}" fill="none" stroke="#7dff9a" '
            f'stroke-width="1.3"/>')


def set_seat_svg():
    return (
        '<ellipse cx="60" cy="100" rx="24" ry="6" fill="#000" opacity="0.7"/>'
        # arm rests, then the back of the chair seen from behind
        '<path d="M 37 101 L 37 85 Q 37 80 42 80 Q 47 80 47 85 L 47 101 Z" '
        'fill="url(#chair)" stroke="#4a4652" stroke-width="0.5"/>'
        '<path d="M 83 101 L 83 85 Q 83 80 78 80 Q 73 80 73 85 L 73 101 Z" '
        'fill="url(#chair)" stroke="#4a4652" stroke-width="0.5"/>'
        '<path d="M 44 102 L 45 70 Q 45 62 54 62 L 66 62 Q 75 62 75 70 '
        'L 76 102 Z" fill="url(#chair)" stroke="#5a5662" '
        'stroke-width="0.6"/>'
        '<path d="M 48 66 Q 60 62.5 72 66" fill="none" stroke="#8a8592" '
        'stroke-width="1" opacity="0.8"/>')


def make_surround_set(scale):
    """Small night-time view of a home cinema from behind the seat."""
    width, height = SET_SIZE_PX
    body = (SET_DEFS + set_room_svg() + set_speakers_svg()
            + set_ring_arc(front=False) + set_seat_svg()
            + set_ring_arc(front=True))
    picture = render_svg(svg_document(width, height, body),
                         width * scale, height * scale)
    save_jpeg_near_size(picture,
                        ASSETS_DIR / scaled_name("surround_set.jpg", scale),
                        SET_JPEG_TARGET_BYTES * scale ** 2, subsampling=0)


# ----------------------------------------------------------------- emblem

EMBLEM_SIZE_PX = 80
EMBLEM_FRAME_DELAY_CS = 300        # GIF delays count hundredths of a second
EMBLEM_TRANSPARENT_INDEX = 252
EMBLEM_OPAQUE_ALPHA = 110          # rendered edge pixels below this vanish
GIF_MAX_CODE = 4095

EMBLEM_DEFS = """
<defs>
  <linearGradient id="metal" x1="0.2" y1="0" x2="0.6" y2="1">
    <stop offset="0" stop-color="#fbfcff"/>
    <stop offset="0.38" stop-color="#aab1be"/>
    <stop offset="0.5" stop-color="#8c94a2"/>
    <stop offset="0.52" stop-color="#565e6c"/>
    <stop offset="0.8" stop-color="#c3c9d3"/>
    <stop offset="1" stop-color="#5a6170"/>
  </linearGradient>
  <radialGradient id="hollow" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#1c2029" stop-opacity="0.55"/>
    <stop offset="1" stop-color="#1c2029" stop-opacity="0"/>
  </radialGradient>
  <linearGradient id="roundness" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#000" stop-opacity="0.65"/>
    <stop offset="0.22" stop-color="#000" stop-opacity="0"/>
    <stop offset="0.78" stop-color="#000" stop-opacity="0"/>
    <stop offset="1" stop-color="#000" stop-opacity="0.7"/>
  </linearGradient>
  <radialGradient id="sheen" cx="0.36" cy="0.2" r="0.4">
    <stop offset="0" stop-color="#fff" stop-opacity="0.85"/>
    <stop offset="1" stop-color="#fff" stop-opacity="0"/>
  </radialGradient>
  <radialGradient id="halo" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#8fd8ff" stop-opacity="0.9"/>
    <stop offset="1" stop-color="#2f8cf0" stop-opacity="0"/>
  </radialGradient>
  <linearGradient id="socket" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#161a22"/>
    <stop offset="1" stop-color="#4a5160"/>
  </linearGradient>
  <radialGradient id="iris" cx="0.5" cy="0.45" r="0.6">
    <stop offset="0" stop-color="{iris_core}"/>
    <stop offset="0.45" stop-color="{iris_mid}"/>
    <stop offset="1" stop-color="#08267a"/>
  </radialGradient>
  <filter id="blur" x="-50%" y="-50%" width="200%" height="200%">
    <feGaussianBlur stdDeviation="{glow_px}"/>
  </filter>
  <clipPath id="face"><path d="{face_path}"/></clipPath>
</defs>
"""

EMBLEM_FACE_PATH = ("M 40 4 C 58 4 68 17 68 35 C 68 51 62 63 52 71 "
                    "C 47 75 43 77 40 77 C 37 77 33 75 28 71 "
                    "C 18 63 12 51 12 35 C 12 17 22 4 40 4 Z")


def emblem_eye(cx, cy, mirror, glow_opacity, halo):
    """Almond eye in a dark socket; mirror flips it for the other side."""
    s = -1 if mirror else 1

    def at(dx, dy):
        return f"{cx + s * dx:.1f} {cy + dy:.1f}"

    socket = (f'<path d="M {at(-11, 1)} Q {at(-3, -7)} {at(10, -2)} '
              f'Q {at(8, 6)} {at(-1, 6)} Q {at(-9, 6)} {at(-11, 1)} Z" '
              f'fill="url(#socket)"/>')
    almond = (f'M {at(-8, 1)} Q {at(-2, -4.5)} {at(7, -1)} '
              f'Q {at(1, 4.5)} {at(-8, 1)} Z')
    halo_svg = (f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="12.5" ry="8" '
                f'fill="url(#halo)"/>' if halo else "")
    return (socket + halo_svg
            + f'<path d="{almond}" fill="#3fa9ff" filter="url(#blur)" '
              f'opacity="{glow_opacity}"/>'
            + f'<path d="{almond}" fill="url(#iris)"/>')


def emblem_svg(bright):
    """The metallic face; bright=True is the second, glinting frame."""
    defs = (EMBLEM_DEFS.replace("{face_path}", EMBLEM_FACE_PATH)
            .replace("{iris_core}", "#ffffff" if bright else "#a8dcff")
            .replace("{iris_mid}", "#7fd4ff" if bright else "#2a84ec")
            .replace("{glow_px}", "2.6" if bright else "1.2"))
    glow = 1.0 if bright else 0.55
    body = [
        defs,
        f'<path d="{EMBLEM_FACE_PATH}" fill="url(#metal)"/>',
        '<g clip-path="url(#face)">',
        '<rect width="80" height="80" fill="url(#roundness)"/>',
        '<rect width="80" height="80" fill="url(#sheen)"/>',
        # brow ridge catching the light above the eyes
        '<path d="M 15 30 Q 27 20 39 29 Q 40 30 41 29 Q 53 20 65 30 '
        'L 65 33 Q 53 25 40 33 Q 27 25 15 33 Z" fill="#e9edf4"/>',
        # nose: a lit left plane and a shaded right plane
        '<path d="M 40 32 L 35 52 Q 37 55 40 55 Z" fill="#dde2ea"/>',
        '<path d="M 40 32 L 45 52 Q 43 55 40 55 Z" fill="#5a6270"/>',
        # hollow cheeks under lit cheekbones give the mask its sculpted look
        '<ellipse cx="24" cy="56" rx="8" ry="10" fill="url(#hollow)"/>',
        '<ellipse cx="56" cy="56" rx="8" ry="10" fill="url(#hollow)"/>',
        '<ellipse cx="25" cy="46" rx="7" ry="2.6" fill="url(#sheen)"/>',
        '<ellipse cx="55" cy="46" rx="7" ry="2.6" fill="url(#sheen)"/>',
        # a firm, closed mouth with a lit lower lip
        '<path d="M 31 62 Q 40 60.5 49 62" fill="none" stroke="#14171d" '
        'stroke-width="1.6" stroke-linecap="round"/>',
        '<path d="M 34 65 Q 40 66.5 46 65" fill="none" stroke="#eef1f6" '
        'stroke-width="1"/>',
        emblem_eye(29, 38, False, glow, bright),
        emblem_eye(51, 38, True, glow, bright),
        '</g>',
        f'<path d="{EMBLEM_FACE_PATH}" fill="none" stroke="#262a33" '
        'stroke-width="1"/>',
    ]
    if bright:
        body.append(
            '<path d="M 27 9 L 28.2 13.8 L 33 15 L 28.2 16.2 L 27 21 '
            'L 25.8 16.2 L 21 15 L 25.8 13.8 Z" fill="#ffffff"/>'
            '<circle cx="27" cy="15" r="2.2" fill="#ffffff"/>')
    size = EMBLEM_SIZE_PX
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" '
            f'height="{size}" viewBox="0 0 80 80">{"".join(body)}</svg>')


def emblem_palette(frames_rgb):
    """A shared palette of the frames' own colours, with 252 kept free."""
    width, height = frames_rgb[0].size
    both = Image.new("RGB", (width * len(frames_rgb), height))
    for n, frame in enumerate(frames_rgb):
        both.paste(frame, (n * width, 0))
    quantised = both.quantize(colors=EMBLEM_TRANSPARENT_INDEX,
                              method=Image.Quantize.MEDIANCUT,
                              dither=Image.Dither.NONE)
    colours = quantised.getpalette()[:EMBLEM_TRANSPARENT_INDEX * 3]
    colours += colours[:3] * (EMBLEM_TRANSPARENT_INDEX - len(colours) // 3)
    return colours


def over_black(rgba):
    picture = Image.new("RGB", rgba.size, BLACK)
    picture.paste(rgba, mask=rgba)
    return picture


def emblem_indices(frame_rgba, colours):
    """Palette indices of one frame; see-through pixels become 252."""
    mapper = Image.new("P", (1, 1))
    # The spare slots repeat colour 0; a pixel landing on one is folded
    # back to 0 below, so only the transparent pixels ever use 252.
    mapper.putpalette(colours + colours[:3] * 4)
    mapped = over_black(frame_rgba).quantize(palette=mapper,
                                             dither=Image.Dither.NONE)
    indices = bytearray()
    for index, alpha in zip(mapped.getdata(),
                            frame_rgba.getchannel("A").getdata()):
        if alpha < EMBLEM_OPAQUE_ALPHA:
            indices.append(EMBLEM_TRANSPARENT_INDEX)
        else:
            indices.append(index if index < EMBLEM_TRANSPARENT_INDEX else 0)
    return bytes(indices)


def lzw_compress(indices, min_code_size):
    """GIF-flavoured LZW: variable code width, least significant bit first."""
    clear_code = 1 << min_code_size
    end_code = clear_code + 1
    output = bytearray()
    bit_buffer = bit_count = 0

    def emit(code, width):
        nonlocal bit_buffer, bit_count
        bit_buffer |= code << bit_count
        bit_count += width
        while bit_count >= 8:
            output.append(bit_buffer & 0xFF)
            bit_buffer >>= 8
            bit_count -= 8

    def fresh_table():
        return {}, min_code_size + 1, end_code + 1

    table, code_width, next_code = fresh_table()
    emit(clear_code, code_width)
    prefix = indices[0]
    for value in indices[1:]:
        key = (prefix, value)
        if key in table:
            prefix = table[key]
            continue
        emit(prefix, code_width)
        if next_code >= GIF_MAX_CODE:
            # Start over rather than run past 12-bit codes.
            emit(clear_code, code_width)
            table, code_width, next_code = fresh_table()
        else:
            table[key] = next_code
            # A decoder learns each new code one step later, so widen as
            # soon as the code just added no longer fits.
            if next_code == 1 << code_width:
                code_width += 1
            next_code += 1
        prefix = value
    emit(prefix, code_width)
    emit(end_code, code_width)
    if bit_count:
        output.append(bit_buffer & 0xFF)
    return bytes(output)


def gif_sub_blocks(data):
    blocks = bytearray()
    for start in range(0, len(data), 255):
        chunk = data[start:start + 255]
        blocks += bytes([len(chunk)]) + chunk
    return bytes(blocks) + b"\x00"


def write_looping_gif(path, size_px, palette, frames, delay_cs,
                      transparent_index):
    """Full-frame animated GIF with a 256-colour global table."""
    width, height = size_px
    colour_table = bytes(palette) + bytes(768 - len(palette))
    # Global table present, 8-bit colour resolution, 2^(7+1) entries.
    screen_flags = 0x80 | 0x70 | 0x07
    out = bytearray(b"GIF89a")
    out += struct.pack("<HHBBB", width, height, screen_flags,
                       transparent_index, 0)
    out += colour_table
    out += b"\x21\xff\x0bNETSCAPE2.0" + struct.pack("<BBHB", 3, 1, 0, 0)
    disposal_keep = 1 << 2
    transparency_flag = 0x01
    for indices in frames:
        out += b"\x21\xf9\x04" + struct.pack(
            "<BHBB", disposal_keep | transparency_flag, delay_cs,
            transparent_index, 0)
        out += b"\x2c" + struct.pack("<HHHHB", 0, 0, width, height, 0)
        min_code_size = 8
        out += bytes([min_code_size])
        out += gif_sub_blocks(lzw_compress(indices, min_code_size))
    out += b"\x3b"
    path.write_bytes(bytes(out))


def make_emblem(scale):
    """Two-frame metallic face; the eyes flare up on the second frame."""
    size = EMBLEM_SIZE_PX * scale
    frames_rgba = [render_svg(emblem_svg(bright), size, size)
                   for bright in (False, True)]
    colours = emblem_palette([over_black(f) for f in frames_rgba])
    frames = [emblem_indices(f, colours) for f in frames_rgba]
    palette = colours + list(BLACK)     # entry 252: black, see-through
    write_looping_gif(ASSETS_DIR / scaled_name("emblem.gif", scale),
                      (size, size), palette,
                      frames, EMBLEM_FRAME_DELAY_CS, EMBLEM_TRANSPARENT_INDEX)


# ------------------------------------------------------------ no smoking

# The standard 16-colour Windows palette, in its usual order.
WINDOWS_16_COLOURS = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
TRANSPARENT = "."
# Pixel-art letters to palette entries.  See-through pixels are black
# underneath, as the mask alone decides that they are not drawn.
PIXEL_ART_KEY = {TRANSPARENT: 0, "K": 0, "G": 8, "R": 9, "Y": 11, "W": 15}
SIGN_SUPERSAMPLING = 4

# The sign's geometry in pixels of its 32-pixel drawing.  Every other size,
# and the scalable outline, are drawn from these same numbers.
SIGN_DESIGN_PX = 32
SIGN_RING_RADII_PX = (12.2, 15.6)          # inner, outer
SIGN_BAR_HALF_WIDTH_PX = 2.2
CIGARETTE_EDGES_PX = (4, 14, 26, 19)       # left, top, right, bottom
CIGARETTE_FILTER_RIGHT_PX = 9
CIGARETTE_TIP_PX = 2                       # the glowing end, inside the outline
# Wavy lines of smoke: x of the centre line, top, bottom, amplitude, phase.
SMOKE_WISPS_PX = ((23.5, 5, 14, 1.2, 0.0), (20.5, 8, 14, 1.0, 2.0))
SMOKE_RADIANS_PER_PX = 0.8


def round_half_up(value):
    return math.floor(value + 0.5)


def smoke_wisp(x_centre, y_top, y_bottom, amplitude_px, phase, scale):
    """Pixels of one wavy line of smoke, one per row."""
    return {(math.floor(scale * (x_centre + amplitude_px * math.sin(
        SMOKE_RADIANS_PER_PX * (y + 0.5) / scale + phase))), y)
        for y in range(round_half_up(y_top * scale),
                       round_half_up(y_bottom * scale))}


def no_smoking_pixels(size_px):
    """Pixel art computed from the sign's geometry, at any size."""
    scale = size_px / SIGN_DESIGN_PX
    centre = size_px / 2
    ring_inner_px, ring_outer_px = (r * scale for r in SIGN_RING_RADII_PX)
    bar_half_width_px = SIGN_BAR_HALF_WIDTH_PX * scale
    cig_left, cig_top, cig_right, cig_bottom = (
        round_half_up(edge * scale) for edge in CIGARETTE_EDGES_PX)
    filter_right = round_half_up(CIGARETTE_FILTER_RIGHT_PX * scale)
    tip_px = round_half_up(CIGARETTE_TIP_PX * scale)
    smoke = set().union(*(smoke_wisp(*wisp, scale) for wisp in SMOKE_WISPS_PX))

    def red_coverage(px, py):
        n = SIGN_SUPERSAMPLING
        hits = 0
        for sy in range(n):
            for sx in range(n):
                dx = px + (sx + 0.5) / n - centre
                dy = py + (sy + 0.5) / n - centre
                radius = math.hypot(dx, dy)
                on_ring = ring_inner_px <= radius <= ring_outer_px
                on_bar = (radius < ring_inner_px and
                          abs(dx - dy) / math.sqrt(2) <= bar_half_width_px)
                hits += on_ring or on_bar
        return hits / (n * n)

    def cigarette(px, py):
        if not (cig_left <= px < cig_right and cig_top <= py < cig_bottom):
            return None
        if px in (cig_left, cig_right - 1) or py in (cig_top, cig_bottom - 1):
            return "K"
        if px >= cig_right - 1 - tip_px:
            return "R"                     # the glowing end
        return "Y" if px < filter_right else "W"

    rows = []
    for py in range(size_px):
        row = ""
        for px in range(size_px):
            if red_coverage(px, py) >= 0.5:
                row += "R"
            else:
                row += (cigarette(px, py)
                        or ("G" if (px, py) in smoke else TRANSPARENT))
        rows.append(row)
    return rows


# The sizes the desktop's icon theme gets as pixel art, besides the outline.
ICON_THEME_SIZES_PX = (16, 32, 48)

# Drawn by hand: at this size every pixel of the sign has to count.
NO_SMOKING_16 = [
    ".....RRRRRR.....",
    "...RRRRRRRRRR...",
    "..RRRR....RRRR..",
    ".RRRR......GRRR.",
    ".RRRRR......GRR.",
    "RRR.RRR....G.RRR",
    "RR...RRR....G.RR",
    "RRKKKKRRRKKKKKRR",
    "RRKYYWWRRRWWRKRR",
    "RRKKKKKKRRRKKKRR",
    "RRR......RRR.RRR",
    ".RR.......RRRRR.",
    ".RRR.......RRRR.",
    "..RRRR....RRRR..",
    "...RRRRRRRRRR...",
    ".....RRRRRR.....",
]


def ico_bitmap(rows):
    """One icon image: header, palette, 4-bit colour rows and 1-bit mask."""
    size = len(rows)
    xor_row_bytes = (size * 4 + 31) // 32 * 4
    and_row_bytes = (size + 31) // 32 * 4
    xor = bytearray()
    mask = bytearray()
    for row in reversed(rows):            # bitmaps are stored bottom-up
        nibbles = [PIXEL_ART_KEY[ch] for ch in row]
        packed = bytes((nibbles[i] << 4) | nibbles[i + 1]
                       for i in range(0, size, 2))
        xor += packed + bytes(xor_row_bytes - len(packed))
        bits = 0
        for ch in row:
            bits = (bits << 1) | (ch == TRANSPARENT)
        mask_bytes = bits.to_bytes(size // 8, "big")
        mask += mask_bytes + bytes(and_row_bytes - len(mask_bytes))
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0,
                         len(xor) + len(mask), 0, 0, 0, 0)
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in WINDOWS_16_COLOURS)
    return header + palette + bytes(xor) + bytes(mask)


def write_ico(path, images):
    directory_size = 6 + 16 * len(images)
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    bitmaps = [ico_bitmap(rows) for rows in images]
    offset = directory_size
    for rows, bitmap in zip(images, bitmaps):
        size = len(rows)
        out += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4,
                           len(bitmap), offset)
        offset += len(bitmap)
    for bitmap in bitmaps:
        out += bitmap
    path.write_bytes(bytes(out))


def no_smoking_rows(size_px):
    return NO_SMOKING_16 if size_px == 16 else no_smoking_pixels(size_px)


def write_png_icon(path, rows):
    """Pixel art in its 16 colours, see-through where the icon's mask is."""
    size = len(rows)
    image = Image.new("RGBA", (size, size))
    image.putdata([WINDOWS_16_COLOURS[PIXEL_ART_KEY[ch]]
                   + (0 if ch == TRANSPARENT else 255,)
                   for row in rows for ch in row])
    image.save(path, "PNG")


def hex_colour(pixel_art_letter):
    red, green, blue = WINDOWS_16_COLOURS[PIXEL_ART_KEY[pixel_art_letter]]
    return f"#{red:02x}{green:02x}{blue:02x}"


def no_smoking_svg():
    """The sign as outlines, from the geometry its pixel art is computed from.

    The pixel art paints a pixel red when at least half of it lies on the
    ring or the bar, so those edges run where the pixel art's do; its smoke,
    one pixel a row, becomes a line one pixel wide.
    """
    size = SIGN_DESIGN_PX
    centre = size / 2
    ring_inner_px, ring_outer_px = SIGN_RING_RADII_PX
    left, top, right, bottom = CIGARETTE_EDGES_PX
    filter_right = CIGARETTE_FILTER_RIGHT_PX
    tip_left = right - 1 - CIGARETTE_TIP_PX
    steps_per_px = 4
    wisps = []
    for x_centre, y_top, y_bottom, amplitude_px, phase in SMOKE_WISPS_PX:
        steps = (y_bottom - y_top) * steps_per_px
        ys = [y_top + i / steps_per_px for i in range(steps + 1)]
        wisps.append(points_attr(
            (x_centre + amplitude_px * math.sin(SMOKE_RADIANS_PER_PX * y
                                                + phase), y) for y in ys))
    red = hex_colour("R")

    def rect(x, y, width, height, colour):
        return (f'<rect x="{x}" y="{y}" width="{width}" height="{height}" '
                f'fill="{hex_colour(colour)}"/>')

    inner_top, inner_height = top + 1, bottom - top - 2
    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" '
        f'height="{size}" viewBox="0 0 {size} {size}">',
        f'<defs><clipPath id="inside"><circle cx="{centre}" cy="{centre}" '
        f'r="{ring_inner_px}"/></clipPath></defs>',
        f'<g fill="none" stroke="{hex_colour("G")}" stroke-width="1">',
        *(f'<polyline points="{points}"/>' for points in wisps),
        '</g>',
        rect(left, top, right - left, bottom - top, "K"),
        rect(left + 1, inner_top, filter_right - left - 1, inner_height, "Y"),
        rect(filter_right, inner_top, tip_left - filter_right, inner_height,
             "W"),
        rect(tip_left, inner_top, right - 1 - tip_left, inner_height, "R"),
        f'<circle cx="{centre}" cy="{centre}" '
        f'r="{(ring_inner_px + ring_outer_px) / 2:.2f}" fill="none" '
        f'stroke="{red}" stroke-width="{ring_outer_px - ring_inner_px:.2f}"/>',
        # The bar runs from top left to bottom right, inside the ring only.
        f'<line x1="0" y1="0" x2="{size}" y2="{size}" stroke="{red}" '
        f'stroke-width="{2 * SIGN_BAR_HALF_WIDTH_PX:.2f}" '
        'clip-path="url(#inside)"/>',
        '</svg>',
    ]
    return "\n".join(parts) + "\n"


def make_no_smoking():
    """A red prohibition sign over a smoking cigarette: the program's icon
    at 32 and 16 px, and the same sign for the desktop's icon theme."""
    write_ico(ASSETS_DIR / "no_smoking.ico",
              [no_smoking_rows(32), no_smoking_rows(16)])
    for size in ICON_THEME_SIZES_PX:
        write_png_icon(ASSETS_DIR / f"no_smoking_{size}.png",
                       no_smoking_rows(size))
    (ASSETS_DIR / "no_smoking.svg").write_text(no_smoking_svg())


def main():
    ASSETS_DIR.mkdir(exist_ok=True)
    for scale in PICTURE_SCALES:
        make_room_corner(scale)
        for language in DIAGRAM_WORDS:
            make_speaker_diagram(scale, language)
        make_surround_set(scale)
        make_emblem(scale)
    make_no_smoking()


if __name__ == "__main__":
    main()
