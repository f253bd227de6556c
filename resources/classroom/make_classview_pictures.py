#!/usr/bin/env python3
"""Draws the pictures of the live class view, the class panel and the roll
call: SVG icons and two small GIF animations (run with a Python that has
PIL, e.g. Debian's /usr/bin/python3; classroom_classview.qrc lists the files
under the names the widgets use)."""

import math
import os

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, 'panelClass')
WHITE = '#ffffff'
ACCENT = '#3a8ee6'
GREEN = '#00ff06'
GOLD = '#f5b82e'
ORANGE = '#ff9a00'


def write(name, width, height, body):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + '.svg'), 'w') as out:
        out.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                  f'viewBox="0 0 {width} {height}">{body}</svg>\n')


def strokes(paths, colour=WHITE, width=2.4):
    return (f'<g fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" '
            f'stroke-linejoin="round">{paths}</g>')


# Students online: two people in the counters' green.
write('icon_onlineStudents_green', 53, 39, strokes(
    '<circle cx="20" cy="13" r="6"/><path d="M8 35a12 12 0 0 1 24 0"/>'
    '<circle cx="35" cy="11" r="4.5"/><path d="M30 22a9 9 0 0 1 15 9"/>', GREEN, 3))

# The teacher's computer on the network, for the address list.
write('img_ip', 172, 167,
      '<rect x="26" y="22" width="120" height="82" rx="8" fill="#1d2330" stroke="#ffffff" stroke-width="5"/>'
      f'<rect x="38" y="34" width="96" height="58" rx="3" fill="{ACCENT}"/>'
      '<path d="M74 104v18M98 104v18M58 124h56" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>'
      + strokes('<path d="M86 124v18M40 142h92M40 142v10M86 142v10M132 142v10"/>', WHITE, 4)
      + '<circle cx="40" cy="155" r="7" fill="#ffffff"/><circle cx="86" cy="155" r="7" fill="#ffffff"/>'
      '<circle cx="132" cy="155" r="7" fill="#ffffff"/>'
      + strokes('<path d="M62 63a34 34 0 0 1 48 0M70 72a22 22 0 0 1 32 0"/>', WHITE, 5)
      + '<circle cx="86" cy="80" r="5" fill="#ffffff"/>')

# The three action buttons of the counts row and their markers: 26 x 35.
MEDAL = ('<path d="M8 2l5 9 5-9" fill="none" stroke="#e0483a" stroke-width="3" stroke-linejoin="round"/>'
         f'<circle cx="13" cy="21" r="11" fill="{GOLD}" stroke="#ffffff" stroke-width="1.6"/>'
         '<path d="M13 13.5l2.2 4.6 5 .6-3.7 3.4 1 5-4.5-2.5-4.5 2.5 1-5-3.7-3.4 5-.6z" fill="#ffffff"/>')
write('btn_evaluate', 26, 35, MEDAL)
write('btn_lock', 26, 35,
      strokes('<path d="M7 16v-5a6 6 0 0 1 12 0v5"/>', WHITE, 2.6)
      + f'<rect x="3.5" y="15" width="19" height="16" rx="3" fill="{ORANGE}" stroke="#ffffff" stroke-width="1.6"/>'
      '<circle cx="13" cy="22" r="2.3" fill="#ffffff"/><path d="M13 23v4" stroke="#ffffff" stroke-width="2"/>')
write('btn_reset', 26, 35, strokes(
    '<path d="M21 18a8 8 0 1 1-3-6.2"/><path d="M19 6v6h-6"/>', WHITE, 2.6))

# Switch class: a class book with two arrows turning round it.
SWITCH = ('<rect x="11" y="7" width="12" height="16" rx="2" fill="{accent}" stroke="#ffffff" stroke-width="1.5"/>'
          '<path d="M5 11a12 12 0 0 1 6-6M5 5v6h6M28 19a12 12 0 0 1-6 6M28 25v-6h-6" fill="none" '
          'stroke="#ffffff" stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round"/>')
write('btn_switchClass', 33, 30,
      f'<g transform="translate(0 0)">{SWITCH.format(accent=ACCENT)}</g>')
write('btn_switchClass_text', 22, 20,
      f'<g transform="scale(0.667)">{SWITCH.format(accent=ACCENT)}</g>')

# The student card: a rounded dark card with a blue header band. Its
# transparent corners become the card window's mask.
write('icon_studentProfile', 284, 209,
      '<defs><linearGradient id="c" x1="0" y1="0" x2="0" y2="1">'
      '<stop offset="0" stop-color="#3b3e44"/><stop offset="1" stop-color="#1c1e22"/></linearGradient></defs>'
      '<rect x="1" y="1" width="282" height="207" rx="14" fill="url(#c)" stroke="#8a9099" stroke-width="2"/>'
      f'<path d="M15 1h254a14 14 0 0 1 14 14v9H1v-9A14 14 0 0 1 15 1z" fill="{ACCENT}"/>'
      '<path d="M12 150h260" stroke="#5a5f68" stroke-width="1"/>')
write('photo', 100, 100,
      '<rect x="1" y="1" width="98" height="98" rx="6" fill="#2a2d33" stroke="#8a9099" stroke-width="2"/>'
      '<circle cx="50" cy="40" r="17" fill="#8a9099"/><path d="M18 92a32 28 0 0 1 64 0z" fill="#8a9099"/>')


# --- Animations --------------------------------------------------------------
# GIF has one transparent colour only: each frame is drawn 4x larger on a
# solid badge, scaled down, and everything outside the badge made fully
# transparent, so that edges blend with the badge, not with a guessed backdrop.

def gif(name, size, frames, delay):
    images = []
    for frame in frames:
        big, mask = frame(size * 4)
        small = big.resize((size, size), Image.LANCZOS)
        alpha = mask.resize((size, size), Image.LANCZOS).point(lambda v: 255 if v >= 128 else 0)
        paletted = small.convert('RGB').quantize(colors=255, method=Image.MEDIANCUT, dither=Image.NONE)
        palette = paletted.getpalette()[:255 * 3]
        paletted.putpalette(palette + [0, 0, 0])
        pixels = paletted.load()
        a = alpha.load()
        for y in range(size):
            for x in range(size):
                if a[x, y] == 0:
                    pixels[x, y] = 255
        images.append(paletted)
    images[0].save(os.path.join(OUT, name + '.gif'), save_all=True, append_images=images[1:], duration=delay,
                   loop=0, transparency=255, disposal=2, optimize=False)


def badge(side, colour):
    image = Image.new('RGB', (side, side), colour)
    mask = Image.new('L', (side, side), 0)
    ImageDraw.Draw(mask).ellipse((side * 0.04, side * 0.04, side * 0.96, side * 0.96), fill=255)
    return image, mask


def reset_frame(index, count):
    def draw(side):
        image, mask = badge(side, (28, 30, 36))
        d = ImageDraw.Draw(image)
        centre = side / 2
        radius = side * 0.30
        width = int(side * 0.09)
        start = index * 360 / count
        d.arc((centre - radius, centre - radius, centre + radius, centre + radius), start + 30, start + 330,
              fill=(255, 255, 255), width=width)
        angle = math.radians(start + 330)
        tip = (centre + radius * math.cos(angle), centre + radius * math.sin(angle))
        head = side * 0.13
        forward = angle + math.pi / 2
        points = [(tip[0] + head * math.cos(forward), tip[1] + head * math.sin(forward)),
                  (tip[0] + head * 0.9 * math.cos(angle), tip[1] + head * 0.9 * math.sin(angle)),
                  (tip[0] - head * 0.9 * math.cos(angle), tip[1] - head * 0.9 * math.sin(angle))]
        d.polygon(points, fill=(255, 255, 255))
        return image, mask
    return draw


def connect_frame(index, count):
    def draw(side):
        image, mask = badge(side, (28, 30, 36))
        d = ImageDraw.Draw(image)
        centre = side / 2
        d.ellipse((centre - side * 0.07, centre - side * 0.07, centre + side * 0.07, centre + side * 0.07),
                  fill=(58, 142, 230))
        # Rings travel outward and fade into the badge.
        for ring in range(3):
            phase = ((index / count) + ring / 3) % 1.0
            radius = side * (0.12 + 0.30 * phase)
            level = int(255 * (1 - phase) + 28 * phase)
            d.ellipse((centre - radius, centre - radius, centre + radius, centre + radius),
                      outline=(level, level, 255 if level > 58 else level), width=int(side * 0.035))
        return image, mask
    return draw


gif('ani_reset', 50, [reset_frame(i, 12) for i in range(12)], 80)
gif('ani_connect', 70, [connect_frame(i, 15) for i in range(15)], 80)
