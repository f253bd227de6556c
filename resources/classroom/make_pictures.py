#!/usr/bin/env python3
"""Draws the pictures of the class windows as SVG files (run from this folder;
classroom_windows.qrc lists them under the names the windows use)."""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
WHITE = '#ffffff'
ACCENT = '#3a8ee6'
FRAME_DARK = '#26282c'
PANEL_TOP = '#3b3e44'
PANEL_BOTTOM = '#222429'


def write(group, name, width, height, body, view=None):
    folder = os.path.join(HERE, group)
    os.makedirs(folder, exist_ok=True)
    view = view or f'0 0 {width} {height}'
    with open(os.path.join(folder, name + '.svg'), 'w') as out:
        out.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                  f'viewBox="{view}" preserveAspectRatio="none">{body}</svg>\n')


def line_icon(paths, size=50, stroke=WHITE, width=3.2, scale=None):
    s = scale if scale else size / 50.0
    return (f'<g transform="scale({s})" fill="none" stroke="{stroke}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round">{paths}</g>')


# --- The class list window and picker: a nine-piece dark frame -------------
# One colour, so that the stretched edge pieces meet the corners seamlessly;
# only the ring is painted, the panel inside is the background picture's.
MASTER = (
    f'<path fill-rule="evenodd" fill="{FRAME_DARK}" stroke="#7b7f86" stroke-width="1.5" '
    'd="M28 4h744a24 24 0 0 1 24 24v544a24 24 0 0 1-24 24H28a24 24 0 0 1-24-24V28A24 24 0 0 1 28 4z '
    'M36 29h728a9 9 0 0 1 9 9v524a9 9 0 0 1-9 9H36a9 9 0 0 1-9-9V38a9 9 0 0 1 9-9z"/>'
)
for name, view in {
    'topLeft': (0, 0, 59, 57), 'topCenter': (59, 0, 10, 57), 'topRight': (741, 0, 59, 57),
    'middleLeft': (0, 57, 59, 10), 'middleRight': (741, 57, 59, 10),
    'bottomLeft': (0, 541, 59, 59), 'bottomCenter': (59, 541, 10, 59), 'bottomRight': (741, 541, 59, 59),
}.items():
    x, y, w, h = view
    write('classManager', name, w, h, MASTER, f'{x} {y} {w} {h}')

write('classManager', 'background_800x600', 751, 541,
      '<defs><linearGradient id="b" x1="0" y1="0" x2="0" y2="1">'
      f'<stop offset="0" stop-color="{PANEL_TOP}"/><stop offset="1" stop-color="{PANEL_BOTTOM}"/></linearGradient>'
      '<radialGradient id="g" cx="0.5" cy="0" r="0.8"><stop offset="0" stop-color="#ffffff" stop-opacity="0.10"/>'
      '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient></defs>'
      '<rect width="751" height="541" rx="8" fill="url(#b)"/><rect width="751" height="541" rx="8" fill="url(#g)"/>')

# Toolbar of the class list window.
write('classManager', 'icon_new', 50, 50, line_icon(
    '<circle cx="25" cy="25" r="17"/><path d="M25 16v18M16 25h18"/>'))
write('classManager', 'icon_cloudStorage', 50, 50, line_icon(
    '<path d="M15 34h21a8 8 0 0 0 0-16 11 11 0 0 0-21-2 8 8 0 0 0 0 18z"/><path d="M25 22v12M20 28l5 6 5-6"/>'))
write('classManager', 'icon_teacher', 50, 50, line_icon(
    '<rect x="22" y="10" width="20" height="14" rx="1.5"/><circle cx="14" cy="18" r="5"/>'
    '<path d="M5 40c0-7 4-12 9-12s9 5 9 12M20 30l6-6"/>'))
write('mainFrame', 'icon_exit', 50, 50, line_icon(
    '<path d="M22 12h-9v26h9"/><path d="M21 25h18M33 18l7 7-7 7"/>'))
write('mainFrame', 'icon_sort', 25, 25, line_icon(
    '<path d="M8 6v13M4 15l4 4 4-4M17 19V6M13 10l4-4 4 4"/>', size=25, width=2.2, scale=1))
write('classManager', 'icon_cofirm', 32, 32, line_icon('<path d="M7 17l6 6 12-13"/>', width=3.4, scale=1))
write('classManager', 'icon_del', 32, 32, line_icon('<path d="M9 9l14 14M23 9L9 23"/>', width=3.4, scale=1))
write('classManager', 'propertynormal', 18, 18,
      '<circle cx="9" cy="9" r="8" fill="#000" fill-opacity="0.55" stroke="#cfd3d8" stroke-width="1"/>'
      '<path d="M5.5 7.5L9 11l3.5-3.5" fill="none" stroke="#fff" stroke-width="1.6" stroke-linecap="round"/>')
write('classManager', 'propertyselect', 18, 18,
      f'<circle cx="9" cy="9" r="8" fill="{ACCENT}" stroke="#ffffff" stroke-width="1"/>'
      '<path d="M5.5 7.5L9 11l3.5-3.5" fill="none" stroke="#fff" stroke-width="1.6" stroke-linecap="round"/>')

# Class pictures: a book of four colours, 63 x 82.
for number, (cover, band) in enumerate([('#3a8ee6', '#1d5fa8'), ('#e0873a', '#a85a1d'),
                                         ('#4cae5b', '#2b7a37'), ('#b65ad1', '#7d349a')], start=1):
    write('classManager', f'class_{number}', 63, 82,
          f'<rect x="9" y="8" width="45" height="62" rx="4" fill="{cover}" stroke="#ffffff" stroke-width="2"/>'
          f'<rect x="9" y="8" width="9" height="62" rx="3" fill="{band}"/>'
          '<rect x="24" y="18" width="24" height="12" rx="2" fill="#ffffff" fill-opacity="0.9"/>'
          '<path d="M14 70v6l3-2 3 2v-6" fill="#ffffff"/>')
write('classManager', 'class_0', 63, 82,
      '<rect x="9" y="8" width="45" height="62" rx="4" fill="#6b7078" stroke="#ffffff" stroke-width="2"/>')


def person(width, height, shirt, hair, long_hair=False):
    s = min(width / 80.0, height / 96.0)
    hair_path = ('<path d="M22 44c-4-22 8-32 18-32s22 10 18 32c-2-8-4-14-6-16-6 4-18 4-24 0-2 2-4 8-6 16z" '
                 f'fill="{hair}"/>')
    if long_hair:
        hair_path = ('<path d="M20 60c-6-30 6-46 20-46s26 16 20 46c-2-14-4-24-8-28-8 4-16 4-24 0-4 4-6 14-8 28z" '
                     f'fill="{hair}"/>')
    return (f'<rect width="{width}" height="{height}" fill="#dfe6ee"/>'
            f'<g transform="translate({(width - 80 * s) / 2} {(height - 96 * s) / 2}) scale({s})">'
            f'<path d="M8 96c0-20 14-30 32-30s32 10 32 30z" fill="{shirt}"/>'
            '<rect x="34" y="56" width="12" height="12" fill="#f1c7a1"/>'
            '<ellipse cx="40" cy="40" rx="17" ry="20" fill="#f6d2b0"/>'
            f'{hair_path}</g>')


for prefix, w, h in (('', 80, 96), ('small_', 63, 82)):
    write('classManager', prefix + 'boy', w, h, person(w, h, '#3a8ee6', '#4a3524'))
    write('classManager', prefix + 'girl', w, h, person(w, h, '#e05a8a', '#6b3b1e', long_hair=True))
write('classManager', 'teacher', 80, 96,
      person(80, 96, '#3f5a78', '#3a3a3a') .replace('</g>', '<path d="M30 72l10 10 10-10" fill="#ffffff"/></g>', 1))
write('classManager', 'icon_allStudents', 63, 82,
      '<g fill="#ffffff">'
      '<circle cx="18" cy="34" r="7" fill-opacity="0.75"/><path d="M5 60c0-9 6-14 13-14s13 5 13 14z" fill-opacity="0.75"/>'
      '<circle cx="45" cy="34" r="7" fill-opacity="0.75"/><path d="M32 60c0-9 6-14 13-14s13 5 13 14z" fill-opacity="0.75"/>'
      '<circle cx="31.5" cy="28" r="9"/><path d="M15 62c0-12 8-18 16.5-18S48 50 48 62z"/></g>')

# --- The student window -------------------------------------------------------
write('mainFrame', 'icon_add', 32, 32, line_icon(
    '<circle cx="12" cy="11" r="5"/><path d="M3 27c0-6 4-10 9-10s9 4 9 10M25 9v10M20 14h10"/>', width=2.4, scale=1))
write('mainFrame', 'icon_class', 36, 36, line_icon(
    '<rect x="5" y="6" width="11" height="11" rx="2"/><rect x="20" y="6" width="11" height="11" rx="2"/>'
    '<rect x="5" y="20" width="11" height="11" rx="2"/><rect x="20" y="20" width="11" height="11" rx="2"/>',
    width=2.4, scale=1))
write('mainFrame', 'icon_report', 36, 36, line_icon(
    '<path d="M5 31h26M9 31V19M16 31V9M23 31V15M30 31V23"/>', width=3, scale=1))
write('mainFrame', 'background_1440x900', 1440, 900,
      '<defs><linearGradient id="b" x1="0" y1="0" x2="0" y2="1">'
      '<stop offset="0" stop-color="#34373c"/><stop offset="1" stop-color="#1d1f23"/></linearGradient></defs>'
      '<rect width="1440" height="900" fill="url(#b)"/>')

FRAME_BUTTONS = {
    'minimize': '<path d="M7 15h11"/>',
    'shrinksrc': '<rect x="7" y="6" width="11" height="10" rx="1"/>',
    'restore': '<rect x="6" y="8" width="9" height="8" rx="1"/><path d="M9 8V5h10v8h-4"/>',
    'close': '<path d="M8 6l9 10M17 6L8 16"/>',
}
STATES = {'up': ('#000000', '0.0', '#d8d8d8'), 'over': ('#ffffff', '0.18', '#ffffff'),
          'select': ('#000000', '0.35', '#bfbfbf')}
for name, glyph in FRAME_BUTTONS.items():
    for state, (fill, opacity, stroke) in STATES.items():
        hover_fill = '#d9453b' if (name == 'close' and state != 'up') else fill
        hover_opacity = '0.9' if (name == 'close' and state != 'up') else opacity
        body = (f'<rect x="1" y="1" width="23" height="20" rx="4" fill="{hover_fill}" fill-opacity="{hover_opacity}"/>'
                f'<g fill="none" stroke="{stroke}" stroke-width="1.8" stroke-linecap="round">{glyph}</g>')
        write('mainFrame', f'{name}_{state}', 25, 22, body)
        if name == 'close':
            write('StudentInfo', f'close_{state}', 25, 22, body)

# --- Editors, cropper, name tiles ------------------------------------------------
write('StudentInfo', 'bg', 60, 60,
      '<defs><linearGradient id="b" x1="0" y1="0" x2="0" y2="1">'
      '<stop offset="0" stop-color="#44474d"/><stop offset="0.45" stop-color="#2f3136"/>'
      '<stop offset="1" stop-color="#25272b"/></linearGradient></defs>'
      '<rect x="1" y="1" width="58" height="58" rx="9" fill="url(#b)" stroke="#7b7f86" stroke-width="1.2"/>')
write('StudentInfo', 'button', 20, 20,
      '<defs><linearGradient id="b" x1="0" y1="0" x2="0" y2="1">'
      '<stop offset="0" stop-color="#fdfdfd"/><stop offset="1" stop-color="#c9ccd1"/></linearGradient></defs>'
      '<rect x="0.5" y="0.5" width="19" height="19" rx="4" fill="url(#b)" stroke="#7e838a"/>')
write('StudentInfo', 'button_down', 20, 20,
      '<defs><linearGradient id="b" x1="0" y1="0" x2="0" y2="1">'
      '<stop offset="0" stop-color="#b9bdc3"/><stop offset="1" stop-color="#e4e6e9"/></linearGradient></defs>'
      '<rect x="0.5" y="0.5" width="19" height="19" rx="4" fill="url(#b)" stroke="#6a6f76"/>')
write('StudentInfo', 'bg_unselectStudent', 150, 113,
      '<rect x="1" y="1" width="148" height="111" rx="10" fill="#000000" fill-opacity="0.35" '
      'stroke="#8a8f96" stroke-opacity="0.7" stroke-width="1.2"/>')
write('StudentInfo', 'bg_selectStudent', 150, 113,
      f'<rect x="1" y="1" width="148" height="111" rx="10" fill="{ACCENT}" fill-opacity="0.75" '
      'stroke="#ffffff" stroke-width="2"/>')
write('StudentInfo', 'bg_report_evalution', 51, 41,
      '<rect x="2" y="2" width="47" height="37" rx="18" fill="#e6a23a" stroke="#ffffff" stroke-width="2"/>')
write('StudentInfo', 'icon_reveal', 16, 16,
      '<path d="M1.5 8C3.5 4.5 5.5 3.5 8 3.5s4.5 1 6.5 4.5c-2 3.5-4 4.5-6.5 4.5S3.5 11.5 1.5 8z" fill="none" '
      'stroke="#303030" stroke-width="1.3"/><circle cx="8" cy="8" r="2.2" fill="#303030"/>')
write('picCut', 'icon_reduction', 16, 16,
      '<g fill="none" stroke="#ffffff" stroke-width="1.6" stroke-linecap="round">'
      '<circle cx="7" cy="7" r="5"/><path d="M11 11l4 4M4.5 7h5"/></g>')
write('picCut', 'icon_enlarge', 16, 16,
      '<g fill="none" stroke="#ffffff" stroke-width="1.6" stroke-linecap="round">'
      '<circle cx="7" cy="7" r="5"/><path d="M11 11l4 4M4.5 7h5M7 4.5v5"/></g>')

# --- Reports: the period strip and the period list ----------------------------------
SEGMENTS = {'today': (20, 85), 'pastWeek': (105, 100), 'pastMonth': (205, 100)}
for name, (x, w) in SEGMENTS.items():
    write('Report', f'btn_corvik2_class_report_{name}', 308, 35,
          '<rect x="1" y="1" width="306" height="33" rx="16" fill="#000000" fill-opacity="0.45" '
          'stroke="#6f747b" stroke-width="1.2"/>'
          f'<rect x="{x}" y="4" width="{w}" height="27" rx="13" fill="{ACCENT}"/>')
write('Report', 'bg_corvik2_class_report_text_up', 95, 20,
      '<rect width="95" height="20" fill="#26282c" fill-opacity="0.96"/>', )
write('Report', 'bg_corvik2_class_report_text_over', 95, 20, f'<rect width="95" height="20" fill="{ACCENT}"/>')

# --- The resource file -----------------------------------------------------------------
entries = []
for group in sorted(os.listdir(HERE)):
    folder = os.path.join(HERE, group)
    if not os.path.isdir(folder):
        continue
    for file in sorted(os.listdir(folder)):
        if file.endswith('.svg'):
            alias = f'classManagement/pics/{group}/{file[:-4]}.png'
            entries.append(f'    <file alias="{alias}">{group}/{file}</file>')
with open(os.path.join(HERE, 'classroom_windows.qrc'), 'w') as qrc:
    qrc.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n  <qresource prefix="/">\n' + '\n'.join(entries)
              + '\n  </qresource>\n</RCC>\n')
