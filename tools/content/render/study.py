"""The study in 3D: a scholar's room at dusk, lit by a green-shaded desk lamp and the last light at the
window. Run by tools/content/render/render_scene.sh study (Blender, headless); writes the passes the scene
build cuts the study's layers from (see blendlib.render_passes).

Objects named like a layer of tools/content/scenes/study.scene (REQ-hourglass, HDN-coin-m1, BLK-...) become
that layer; everything else is the background."""

import math
import os
import random
import sys

import bpy
from mathutils import Vector

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import blendlib as B  # noqa: E402

R = random.Random(1907)

# An empty file first: the materials below must belong to the scene that is rendered.
bpy.ops.wm.read_factory_settings(use_empty=True)

# Shared materials: few of them, as each costs a shader compile.
WOOD = B.material("wood", (0.20, 0.09, 0.045), rough=0.45, wood=True)
WOOD_LIGHT = B.material("wood_light", (0.36, 0.19, 0.09), rough=0.5, wood=True)
FLOOR = B.material("floor", (0.22, 0.12, 0.06), rough=0.35, wood=True)
WALL = B.material("wallpaper", (0.16, 0.22, 0.15), rough=0.9, noise=0.25)


def wallpaper_stripes(mat):
    """Prints narrow lighter stripes with a row of dots between them on the wallpaper: a plain wall reads
    as empty screen."""
    nt = mat.node_tree
    p = nt.nodes["Principled BSDF"]
    plain = p.inputs["Base Color"].links[0].from_socket
    coord = nt.nodes.new("ShaderNodeTexCoord")
    sep = nt.nodes.new("ShaderNodeSeparateXYZ")
    nt.links.new(coord.outputs["Object"], sep.inputs["Vector"])
    stripes = nt.nodes.new("ShaderNodeTexWave")
    stripes.wave_profile = "SAW"
    stripes.inputs["Scale"].default_value = 9.0
    nt.links.new(coord.outputs["Object"], stripes.inputs["Vector"])
    band = nt.nodes.new("ShaderNodeValToRGB")
    band.color_ramp.interpolation = "CONSTANT"
    band.color_ramp.elements[0].color = (0, 0, 0, 1)
    band.color_ramp.elements[1].position = 0.82
    band.color_ramp.elements[1].color = (1, 1, 1, 1)
    nt.links.new(stripes.outputs["Fac"], band.inputs["Fac"])
    mix = nt.nodes.new("ShaderNodeMixRGB")
    mix.blend_type = "MIX"
    mix.inputs["Color2"].default_value = (0.3, 0.33, 0.2, 1)
    nt.links.new(band.outputs["Color"], mix.inputs["Fac"])
    nt.links.new(plain, mix.inputs["Color1"])
    nt.links.new(mix.outputs["Color"], p.inputs["Base Color"])


wallpaper_stripes(WALL)
PLASTER = B.material("plaster", (0.55, 0.5, 0.42), rough=0.9)
BRASS = B.material("brass", (0.78, 0.55, 0.22), rough=0.28, metal=1.0)
GOLD = B.material("gold", (0.95, 0.7, 0.25), rough=0.2, metal=1.0)
IRON = B.material("iron", (0.12, 0.115, 0.11), rough=0.55, metal=0.8, noise=0.3)
# The shed key hangs in front of the light window frame: grey worn iron, half metallic so that it does not
# mirror the dark room and vanish.
BRIGHT_IRON = B.material("bright_iron", (0.3, 0.29, 0.27), rough=0.4, metal=0.4, noise=0.2)
STEEL = B.material("steel", (0.6, 0.6, 0.62), rough=0.25, metal=1.0)
GLASS = B.material("glass", (0.8, 0.88, 0.9), rough=0.05, alpha=0.22)
PAPER = B.material("paper", (0.82, 0.76, 0.6), rough=0.8)
SAND = B.material("sand", (0.75, 0.55, 0.3), rough=0.9)
LEATHER = [B.material(f"leather{n}", c, rough=0.6) for n, c in enumerate(
    [(0.28, 0.05, 0.04), (0.07, 0.14, 0.08), (0.09, 0.08, 0.18), (0.33, 0.2, 0.08), (0.15, 0.09, 0.05),
     (0.45, 0.35, 0.2)])]
GREEN_SHADE = B.material("green_glass", (0.05, 0.35, 0.12), rough=0.15)
BLACK = B.material("black_felt", (0.008, 0.008, 0.01), rough=0.95)
BLACK.node_tree.nodes["Principled BSDF"].inputs["Specular"].default_value = 0.15
RED = B.material("red", (0.55, 0.04, 0.03), rough=0.3)
WHITE = B.material("ivory", (0.85, 0.82, 0.72), rough=0.35)
PINK = B.material("pink_china", (0.85, 0.45, 0.5), rough=0.25)
CHINA = B.material("china", (0.9, 0.88, 0.82), rough=0.15)
CRYSTAL = B.material("crystal", (0.55, 0.6, 0.85), rough=0.0, alpha=0.45)
INK = B.material("ink", (0.02, 0.02, 0.04), rough=0.1)
SKY = None

items = {}   # layer name -> top objects


def item(name, *objs):
    items[name] = list(objs)
    return objs[0]


# ------------------------------------------------------------------------------------------------ room

def room():
    global SKY
    B.box("floor", (6, 5, 0.02), (0, -2.0, -0.01), FLOOR)
    # Back wall with the window's opening: x 0.45 .. 1.45, z 0.95 .. 2.3.
    B.box("wall_left", (2.95, 0.1, 3.0), (-1.025, 0.05, 1.5), WALL)
    B.box("wall_right", (1.6, 0.1, 3.0), (2.25, 0.05, 1.5), WALL)
    B.box("wall_under", (1.0, 0.1, 0.95), (0.95, 0.05, 0.475), WALL)
    B.box("wall_over", (1.0, 0.1, 0.7), (0.95, 0.05, 2.65), WALL)
    B.box("side_wall", (0.1, 5, 3), (-2.3, -2.0, 1.5), WALL)
    B.box("wainscot", (5.0, 0.03, 0.85), (0.2, -0.015, 0.425), WOOD)
    B.box("dado_rail", (5.0, 0.05, 0.05), (0.2, -0.03, 0.86), WOOD)
    B.box("skirting", (5.0, 0.04, 0.12), (0.2, -0.04, 0.06), WOOD)
    # Window: frame, glazing bars, sill and curtains; the sky outside.
    for name, size, loc in (("win_l", (0.06, 0.12, 1.35), (0.48, 0.0, 1.625)),
                            ("win_r", (0.06, 0.12, 1.35), (1.42, 0.0, 1.625)),
                            ("win_t", (1.0, 0.12, 0.06), (0.95, 0.0, 2.27)),
                            ("win_m", (0.04, 0.08, 1.3), (0.95, 0.02, 1.625)),
                            ("win_h", (0.94, 0.08, 0.04), (0.95, 0.02, 1.7))):
        B.box(name, size, loc, WOOD_LIGHT)
    B.box("sill", (1.2, 0.24, 0.05), (0.95, -0.08, 0.95), WOOD_LIGHT, bevel=0.01)
    sky = B.material("sky", (0, 0, 0), emit=(0.9, 0.45, 0.25), strength=0.45)
    nt = sky.node_tree
    coord = nt.nodes.new("ShaderNodeTexCoord")
    sep = nt.nodes.new("ShaderNodeSeparateXYZ")
    ramp = nt.nodes.new("ShaderNodeValToRGB")
    nt.links.new(coord.outputs["Object"], sep.inputs["Vector"])
    # The sky's height from its lower edge (its object's z runs from -0.5 to 0.5): a glow at the horizon
    # fading into the evening's blue.
    lift = nt.nodes.new("ShaderNodeMath")
    lift.operation = "ADD"
    lift.inputs[1].default_value = 0.5
    nt.links.new(sep.outputs["Z"], lift.inputs[0])
    nt.links.new(lift.outputs["Value"], ramp.inputs["Fac"])
    ramp.color_ramp.elements[0].color = (0.85, 0.3, 0.1, 1)
    ramp.color_ramp.elements[0].position = 0.02
    ramp.color_ramp.elements[1].color = (0.04, 0.06, 0.18, 1)
    ramp.color_ramp.elements[1].position = 0.55
    nt.links.new(ramp.outputs["Color"], nt.nodes["Principled BSDF"].inputs["Emission"])
    s = B.box("sky", (3, 0.01, 1.0), (0.95, 0.8, 1.9), sky)
    s.scale = (1, 1, 1)
    # The garden's hedge as a dark band against the sky.
    B.box("hedge", (3, 0.05, 0.5), (0.95, 0.7, 1.05), B.material("hedge", (0.02, 0.04, 0.02), rough=1.0))
    curtain = B.material("curtain", (0.35, 0.05, 0.06), rough=0.8, noise=0.3)
    for side, x in (("l", 0.3), ("r", 1.6)):
        for k in range(4):
            B.lathe(f"curtain_{side}{k}", [(0.0, 0.0), (0.035, 0.0), (0.03, 2.5), (0.0, 2.5)],
                    (x + (k - 1.5) * 0.045, -0.1 - 0.015 * (k % 2), 0.0), curtain, segments=12, scale=(1, 0.6, 1))
    B.cylinder("curtain_rod", 0.015, 1.7, (0.95, -0.12, 2.5), BRASS, rot=(0, 90, 0))
    # Portrait on the wall above the lamp.
    B.box("frame", (0.4, 0.04, 0.5), (-0.25, -0.02, 2.2), BRASS, bevel=0.01)
    B.box("canvas", (0.33, 0.01, 0.43), (-0.25, -0.045, 2.2), B.material("canvas", (0.18, 0.13, 0.08), noise=0.6))


def books_row(prefix, x0, x1, y, z, depth=0.24, lean_last=False, gap=()):
    """Books standing on a shelf from x0 to x1, skipping the gaps (x ranges)."""
    x = x0
    n = 0
    while x < x1:
        t = R.uniform(0.025, 0.06)
        h = R.uniform(0.19, 0.29)
        if any(a <= x <= b for a, b in gap):
            x += 0.01
            continue
        if x + t > x1:
            break
        B.box(f"{prefix}{n}", (t, depth * R.uniform(0.8, 1.0), h), (x + t / 2, y, z + h / 2),
              R.choice(LEATHER), bevel=0.004)
        x += t + 0.002
        n += 1


def bookcase():
    x0, x1, depth = -1.6, -0.5, 0.38
    xc = (x0 + x1) / 2
    y = -depth / 2
    B.box("bc_side_l", (0.04, depth, 2.1), (x0 + 0.02, y, 1.05), WOOD, bevel=0.005)
    B.box("bc_side_r", (0.04, depth, 2.1), (x1 - 0.02, y, 1.05), WOOD, bevel=0.005)
    B.box("bc_back", (x1 - x0, 0.02, 2.1), (xc, -0.01, 1.05), WOOD)
    B.box("bc_top", (x1 - x0 + 0.08, depth + 0.04, 0.05), (xc, y - 0.02, 2.12), WOOD, bevel=0.008)
    B.box("bc_plinth", (x1 - x0, depth, 0.1), (xc, y, 0.05), WOOD)
    for n, z in enumerate((0.5, 0.92, 1.34, 1.76)):
        B.box(f"bc_shelf{n}", (x1 - x0 - 0.08, depth - 0.02, 0.03), (xc, y, z - 0.015), WOOD)
    # Books, with the gaps where things lie.
    books_row("books_a", x0 + 0.04, x1 - 0.04, y + 0.02, 1.76, gap=[(-1.5, -1.3)])
    books_row("books_b", x0 + 0.04, x1 - 0.04, y + 0.02, 1.34, gap=[(-1.32, -1.1), (-0.9, -0.62)])
    books_row("books_c", x0 + 0.04, x1 - 0.04, y + 0.02, 0.92, gap=[(-1.3, -1.08), (-0.85, -0.6)])
    books_row("books_d", x0 + 0.04, x1 - 0.04, y + 0.02, 0.5, gap=[(-1.4, -1.05), (-1.0, -0.6)])
    books_row("books_e", x0 + 0.04, x1 - 0.04, y + 0.02, 0.1, gap=[])


def desk():
    x0, x1, y0, y1, top = -0.55, 0.85, -1.3, -0.62, 0.76
    xc, yc = (x0 + x1) / 2, (y0 + y1) / 2
    B.box("desk_top", (x1 - x0 + 0.06, y1 - y0 + 0.06, 0.04), (xc, yc, top - 0.02), WOOD, bevel=0.01)
    leather = B.material("desk_leather", (0.06, 0.16, 0.09), rough=0.6, noise=0.2)
    B.box("desk_leather", (0.8, 0.45, 0.004), (xc - 0.05, yc, top + 0.002), leather)
    for side, x in (("l", x0 + 0.22), ("r", x1 - 0.22)):
        B.box(f"desk_pedestal_{side}", (0.42, y1 - y0, top - 0.04), (x, yc, (top - 0.04) / 2), WOOD, bevel=0.006)
        for k, z in enumerate((0.12, 0.36, 0.58)):
            B.box(f"desk_drawer_{side}{k}", (0.38, 0.01, 0.2), (x, y0 - 0.005, z), WOOD_LIGHT, bevel=0.004)
            B.box(f"desk_knob_{side}{k}", (0.06, 0.02, 0.015), (x, y0 - 0.015, z), BRASS, bevel=0.003)


def lamp():
    g = B.empty("bankers_lamp", (-0.32, -0.82, 0.76), rot=(0, 0, 20))
    B.lathe("lamp_base", [(0, 0), (0.1, 0), (0.1, 0.02), (0.06, 0.035), (0.015, 0.04), (0.0, 0.04)],
            (0, 0, 0), BRASS, parent=g)
    B.cylinder("lamp_stem", 0.01, 0.32, (0, 0, 0.19), BRASS, parent=g)
    B.lathe("lamp_shade", [(0.0, -0.14), (0.075, -0.14), (0.075, 0.14), (0.0, 0.14)], (0, 0.03, 0.36), GREEN_SHADE,
            rot=(0, 90, 0), scale=(0.55, 1, 1), parent=g, segments=24)
    bulb = bpy.data.lights.new("lamp_light", "POINT")
    bulb.energy = 22
    bulb.color = (1.0, 0.72, 0.42)
    bulb.shadow_soft_size = 0.03
    bulb.use_contact_shadow = True
    light = bpy.data.objects.new("lamp_light", bulb)
    bpy.context.collection.objects.link(light)
    light.location = (-0.32, -0.82, 1.08)
    # A layer of its own, "lamp": the scene's glow effect (data/scenes/study/lamp.lua) finds it by that name.
    items["lamp"] = [g]


# ----------------------------------------------------------------------------------------------- items

def hourglass(name, loc, rot=0):
    g = B.empty(name, loc, rot=(0, 0, rot))
    for z in (0.0, 0.15):
        B.cylinder(f"{name}_plate{z}", 0.048, 0.012, (0, 0, z + 0.006), WOOD, parent=g, bevel=0.003)
    for k in range(3):
        a = 2 * math.pi * k / 3 + 0.5
        B.cylinder(f"{name}_post{k}", 0.005, 0.14, (0.04 * math.cos(a), 0.04 * math.sin(a), 0.08), WOOD, parent=g)
    prof = [(0.0, 0.012), (0.03, 0.02), (0.035, 0.04), (0.006, 0.081), (0.035, 0.122), (0.03, 0.142), (0.0, 0.15)]
    B.lathe(f"{name}_glass", prof, (0, 0, 0), GLASS, parent=g)
    B.lathe(f"{name}_sand", [(0.0, 0.013), (0.028, 0.02), (0.03, 0.035), (0.0, 0.05)], (0, 0, 0), SAND, parent=g)
    B.lathe(f"{name}_sand2", [(0.0, 0.1), (0.026, 0.115), (0.02, 0.125), (0.0, 0.128)], (0, 0, 0), SAND, parent=g)
    return item(name, g)


def magnifier(name, loc, rot=0):
    g = B.empty(name, loc, rot=(0, 0, rot))
    B.torus(f"{name}_rim", 0.045, 0.006, (0, 0, 0.006), BRASS, parent=g)
    B.cylinder(f"{name}_lens", 0.044, 0.006, (0, 0, 0.006), GLASS, parent=g)
    B.lathe(f"{name}_handle", [(0, 0), (0.008, 0.0), (0.011, 0.03), (0.009, 0.09), (0.0, 0.1)], (0.05, 0, 0.01),
            WOOD, rot=(0, 90, 0), parent=g)
    return item(name, g)


def quill(name, loc, rot=(0, 0, 0)):
    g = B.empty(name, loc, rot=rot)
    B.cylinder(f"{name}_shaft", 0.003, 0.24, (0, 0, 0.12), WHITE, parent=g)
    vane = B.lathe(f"{name}_vane", [(0.0, 0.05), (0.02, 0.09), (0.022, 0.17), (0.012, 0.22), (0.0, 0.245)],
                   (0.0, 0, 0), B.material("feather", (0.86, 0.83, 0.76), rough=0.8), parent=g, segments=24,
                   scale=(1, 0.12, 1))
    vane.location = (0.006, 0, 0)
    return item(name, g)


def inkwell(loc):
    B.lathe("inkwell", [(0, 0), (0.035, 0), (0.038, 0.01), (0.035, 0.045), (0.015, 0.055), (0.012, 0.065),
                        (0, 0.065)], loc, GLASS)
    B.cylinder("ink", 0.033, 0.03, (loc[0], loc[1], loc[2] + 0.018), INK)


def coin(name, loc, rot=(0, 0, 0)):
    # Larger than life, so a coin measures some 40 pixels on the screen.
    g = B.empty(name, loc, rot=rot, scale=1.45)
    B.cylinder(f"{name}_disc", 0.038, 0.004, (0, 0, 0.002), GOLD, parent=g, segments=40, bevel=0.001)
    B.torus(f"{name}_rim", 0.0355, 0.0018, (0, 0, 0.0042), GOLD, parent=g)
    return item(name, g)


def key(name, loc, rot=(0, 0, 0), mat=None, length=0.11, scale=1.5):
    mat = mat or IRON
    g = B.empty(name, loc, rot=rot, scale=scale)
    B.torus(f"{name}_bow", 0.016, 0.004, (0, 0, 0.004), mat, parent=g)
    B.cylinder(f"{name}_shank", 0.0035, length, (0.016 + length / 2, 0, 0.004), mat, rot=(0, 90, 0), parent=g)
    B.box(f"{name}_bit", (0.018, 0.004, 0.022), (0.016 + length - 0.012, 0, -0.006), mat, parent=g)
    B.box(f"{name}_bit2", (0.006, 0.004, 0.01), (0.016 + length - 0.024, 0, -0.0), mat, parent=g)
    return item(name, g)


def compass(name, loc, rot=(0, 0, 0)):
    g = B.empty(name, loc, rot=rot, scale=1.7)
    B.lathe(f"{name}_case", [(0, 0), (0.034, 0), (0.037, 0.006), (0.036, 0.014), (0.0, 0.014)], (0, 0, 0), BRASS,
            parent=g)
    B.cylinder(f"{name}_face", 0.031, 0.002, (0, 0, 0.0145), WHITE, parent=g)
    B.box(f"{name}_needle", (0.05, 0.006, 0.002), (0, 0, 0.017), RED, rot=(0, 0, 30), parent=g)
    B.torus(f"{name}_ring", 0.008, 0.002, (0.042, 0, 0.008), BRASS, rot=(90, 0, 90), parent=g)
    B.cylinder(f"{name}_glass", 0.032, 0.002, (0, 0, 0.019), GLASS, parent=g)
    return item(name, g)


def oil_lamp(name, loc, rot=0):
    g = B.empty(name, loc, rot=(0, 0, rot))
    B.lathe(f"{name}_body", [(0, 0), (0.03, 0), (0.03, 0.006), (0.055, 0.03), (0.04, 0.05), (0.015, 0.06),
                             (0.02, 0.075), (0, 0.075)], (0, 0, 0), BRASS, parent=g, scale=(1.3, 1, 1))
    B.lathe(f"{name}_spout", [(0.0, 0.0), (0.016, 0.0), (0.008, 0.08), (0.0, 0.085)], (0.06, 0, 0.035), BRASS,
            rot=(0, 75, 0), parent=g, scale=(1, 0.8, 1))
    B.torus(f"{name}_handle", 0.028, 0.004, (-0.075, 0, 0.04), BRASS, rot=(90, 0, 0), parent=g, arc=240)
    return item(name, g)


def diamond(name, loc, rot=0):
    g = B.empty(name, loc, rot=(0, 0, rot))
    # Clearer than the crystal ball's glass: a see-through stone on a busy desk reads as nothing.
    stone = B.material("diamond", (0.8, 0.9, 1.0), rough=0.0, alpha=0.8)
    d = B.lathe(f"{name}_stone", [(0.0, 0.0), (0.03, 0.028), (0.022, 0.04), (0.0, 0.04)], (0, 0, 0), stone,
                parent=g, segments=8)
    for p in d.data.polygons:
        p.use_smooth = False
    # A small velvet cushion it rests in.
    B.lathe(f"{name}_cushion", [(0, 0), (0.05, 0.0), (0.055, 0.012), (0.045, 0.02), (0, 0.016)], (0, 0, -0.02),
            B.material("velvet", (0.3, 0.02, 0.08), rough=0.9), parent=g)
    return item(name, g)


def top_hat(name, loc, rot=(0, 0, 0)):
    g = B.empty(name, loc, rot=rot)
    B.lathe(f"{name}_hat", [(0, 0.0), (0.15, 0.0), (0.155, 0.008), (0.1, 0.012), (0.09, 0.014), (0.095, 0.16),
                            (0.09, 0.165), (0, 0.165)], (0, 0, 0), BLACK, parent=g, scale=(1, 0.85, 1))
    B.lathe(f"{name}_band", [(0.0925, 0.014), (0.0935, 0.04)], (0, 0, 0), RED, parent=g, scale=(1, 0.85, 1))
    return item(name, g)


def piggy_bank(name, loc, rot=0):
    g = B.empty(name, loc, rot=(0, 0, rot))
    B.sphere(f"{name}_body", 0.06, (0, 0, 0.06), PINK, scale=(1.35, 1, 0.95), parent=g)
    B.cylinder(f"{name}_snout", 0.022, 0.02, (0.082, 0, 0.065), PINK, rot=(0, 90, 0), parent=g)
    for k, (x, y) in enumerate(((0.04, 0.03), (0.04, -0.03), (-0.04, 0.03), (-0.04, -0.03))):
        B.cylinder(f"{name}_leg{k}", 0.012, 0.02, (x, y, 0.01), PINK, parent=g)
    for k, y in enumerate((0.025, -0.025)):
        B.sphere(f"{name}_ear{k}", 0.016, (0.05, y, 0.115), PINK, scale=(0.5, 1, 1), parent=g)
    B.box(f"{name}_slot", (0.03, 0.004, 0.002), (0, 0, 0.117), INK, parent=g)
    return item(name, g)


def candle(name, loc):
    g = B.empty(name, loc)
    B.lathe(f"{name}_stick", [(0, 0), (0.05, 0), (0.05, 0.008), (0.012, 0.015), (0.012, 0.05), (0.022, 0.06),
                              (0.0, 0.06)], (0, 0, 0), BRASS, parent=g)
    B.torus(f"{name}_ring", 0.018, 0.004, (0.055, 0, 0.01), BRASS, rot=(90, 0, 0), parent=g)
    B.cylinder(f"{name}_wax", 0.011, 0.13, (0, 0, 0.125), WHITE, parent=g)
    return item(name, g)


def teacup(name, loc, rot=0):
    g = B.empty(name, loc, rot=(0, 0, rot))
    B.lathe(f"{name}_saucer", [(0, 0), (0.05, 0.0), (0.07, 0.012), (0.068, 0.014), (0.0, 0.006)], (0, 0, 0), CHINA,
            parent=g)
    B.lathe(f"{name}_cup", [(0, 0.006), (0.025, 0.006), (0.045, 0.03), (0.048, 0.06), (0.046, 0.06),
                            (0.0, 0.05)], (0, 0, 0), CHINA, parent=g)
    B.cylinder(f"{name}_tea", 0.043, 0.002, (0, 0, 0.052), B.material("tea", (0.2, 0.08, 0.02), rough=0.05), parent=g)
    B.torus(f"{name}_handle", 0.015, 0.004, (0.055, 0, 0.038), CHINA, rot=(90, 0, 0), parent=g)
    return item(name, g)


def envelope(name, loc, rot=(0, 0, 0)):
    g = B.empty(name, loc, rot=rot)
    B.box(f"{name}_body", (0.16, 0.11, 0.003), (0, 0, 0.0015), PAPER, parent=g)
    B.box(f"{name}_seal", (0.02, 0.02, 0.003), (0, -0.01, 0.004), RED, rot=(0, 0, 45), parent=g, bevel=0.002)
    return item(name, g)


def stamp(name, loc, rot=0):
    g = B.empty(name, loc, rot=(0, 0, rot), scale=1.3)
    B.box(f"{name}_base", (0.06, 0.035, 0.02), (0, 0, 0.01), WOOD_LIGHT, parent=g, bevel=0.003)
    B.box(f"{name}_rubber", (0.058, 0.033, 0.006), (0, 0, 0.0), RED, parent=g)
    B.lathe(f"{name}_grip", [(0.0, 0.0), (0.009, 0.0), (0.007, 0.04), (0.016, 0.055), (0.012, 0.07), (0, 0.072)],
            (0, 0, 0.02), WOOD, parent=g)
    return item(name, g)


def globe(name, loc, rot=0):
    g = B.empty(name, loc, rot=(0, 0, rot))
    B.lathe(f"{name}_foot", [(0, 0), (0.07, 0), (0.07, 0.015), (0.02, 0.03), (0.012, 0.1), (0, 0.1)], (0, 0, 0),
            WOOD, parent=g)
    sea = B.material("globe_map", (0.6, 0.52, 0.3), rough=0.4)
    nt = sea.node_tree
    tex = nt.nodes.new("ShaderNodeTexNoise")
    tex.inputs["Scale"].default_value = 3.0
    tex.inputs["Detail"].default_value = 6.0
    ramp = nt.nodes.new("ShaderNodeValToRGB")
    ramp.color_ramp.elements[0].color = (0.12, 0.28, 0.32, 1)
    ramp.color_ramp.elements[0].position = 0.5
    ramp.color_ramp.elements[1].color = (0.62, 0.5, 0.25, 1)
    ramp.color_ramp.elements[1].position = 0.53
    nt.links.new(tex.outputs["Fac"], ramp.inputs["Fac"])
    nt.links.new(ramp.outputs["Color"], nt.nodes["Principled BSDF"].inputs["Base Color"])
    B.sphere(f"{name}_ball", 0.09, (0, 0, 0.2), sea, rot=(0, 23, 0), parent=g)
    B.torus(f"{name}_meridian", 0.1, 0.004, (0, 0, 0.2), BRASS, rot=(90, 23, 0), parent=g, arc=200)
    return item(name, g)


def dice(name, loc, rot=0):
    g = B.empty(name, loc, rot=(0, 0, rot), scale=2.4)
    for k, (x, a) in enumerate(((0, 10), (0.03, 50))):
        B.box(f"{name}_die{k}", (0.024, 0.024, 0.024), (x, k * 0.012, 0.012), RED, rot=(0, 0, a), parent=g, bevel=0.004)
        for s in range(3):
            B.sphere(f"{name}_pip{k}{s}", 0.0026, (x - 0.007 + 0.007 * s, k * 0.012, 0.0245), WHITE, parent=g,
                     scale=(1, 1, 0.3))
    return item(name, g)


def lantern(name, loc, rot=0):
    g = B.empty(name, loc, rot=(0, 0, rot))
    tin = B.material("tin", (0.2, 0.22, 0.2), rough=0.4, metal=0.9, noise=0.4)
    B.lathe(f"{name}_tank", [(0, 0), (0.07, 0), (0.075, 0.03), (0.06, 0.06), (0.0, 0.06)], (0, 0, 0), tin, parent=g)
    B.lathe(f"{name}_globe", [(0.0, 0.06), (0.045, 0.06), (0.065, 0.13), (0.04, 0.2), (0.0, 0.2)], (0, 0, 0), GLASS,
            parent=g)
    B.lathe(f"{name}_cap", [(0.0, 0.2), (0.06, 0.2), (0.055, 0.22), (0.02, 0.25), (0.0, 0.25)], (0, 0, 0), tin,
            parent=g)
    for side in (-1, 1):
        B.cylinder(f"{name}_guard{side}", 0.004, 0.2, (side * 0.075, 0, 0.13), tin, parent=g)
    B.torus(f"{name}_bail", 0.075, 0.003, (0, 0, 0.25), tin, rot=(90, 0, 0), parent=g, arc=180)
    return item(name, g)


def padlock(name, loc, rot=0):
    g = B.empty(name, loc, rot=(0, 0, rot), scale=1.7)
    B.box(f"{name}_body", (0.06, 0.025, 0.055), (0, 0, 0.0275), BRASS, parent=g, bevel=0.006)
    B.torus(f"{name}_shackle", 0.02, 0.005, (0, 0, 0.058), STEEL, rot=(90, 0, 0), parent=g, arc=180)
    for side in (-1, 1):
        B.cylinder(f"{name}_leg{side}", 0.005, 0.012, (side * 0.02, 0, 0.058), STEEL, parent=g)
    B.box(f"{name}_hole", (0.006, 0.002, 0.014), (0, -0.0135, 0.022), INK, parent=g)
    return item(name, g)


def butterfly(name, loc, rot=(90, 0, 0)):
    g = B.empty(name, loc, rot=rot)
    wing = B.material("wing", (0.85, 0.45, 0.05), rough=0.6)
    for side in (-1, 1):
        B.sphere(f"{name}_up{side}", 0.035, (side * 0.03, 0.02, 0), wing, scale=(1, 0.8, 0.05), parent=g,
                 rot=(0, 0, side * 20))
        B.sphere(f"{name}_low{side}", 0.025, (side * 0.022, -0.025, 0), wing, scale=(0.8, 1, 0.05), parent=g,
                 rot=(0, 0, -side * 30))
    B.cylinder(f"{name}_body", 0.004, 0.06, (0, 0, 0.002), INK, rot=(90, 0, 0), parent=g)
    return item(name, g)


def crystal_ball(name, loc):
    g = B.empty(name, loc)
    B.lathe(f"{name}_stand", [(0, 0), (0.045, 0), (0.04, 0.015), (0.03, 0.03), (0, 0.03)], (0, 0, 0), BRASS,
            parent=g)
    B.sphere(f"{name}_ball", 0.045, (0, 0, 0.07), CRYSTAL, parent=g)
    return item(name, g)


def scissors(name, loc, rot=(0, 0, 0)):
    g = B.empty(name, loc, rot=rot, scale=1.35)
    for side in (-1, 1):
        B.torus(f"{name}_loop{side}", 0.014, 0.003, (-0.05, side * 0.016, 0.003), BLACK, parent=g)
        B.box(f"{name}_blade{side}", (0.11, 0.008, 0.002), (0.02, side * 0.004, 0.003), STEEL,
              rot=(0, 0, -side * 8), parent=g, bevel=0.001)
    B.cylinder(f"{name}_pivot", 0.004, 0.006, (-0.02, 0, 0.004), BRASS, parent=g)
    return item(name, g)


def sea_chest(loc):
    """A small iron-bound chest on the floor in front of the bookcase; its lid at z = 0.29."""
    x, y, z = loc
    B.box("chest_body", (0.6, 0.34, 0.24), (x, y, z + 0.12), WOOD_LIGHT, bevel=0.008)
    B.box("chest_lid", (0.62, 0.36, 0.05), (x, y, z + 0.265), WOOD_LIGHT, bevel=0.012)
    for k, dx in enumerate((-0.22, 0.22)):
        B.box(f"chest_band{k}", (0.03, 0.37, 0.295), (x + dx, y, z + 0.1475), IRON, bevel=0.004)


def book_pile(prefix, loc, count, rot=0, mats=None):
    z = loc[2]
    for n in range(count):
        t = R.uniform(0.03, 0.05)
        w, d = R.uniform(0.2, 0.26), R.uniform(0.14, 0.18)
        B.box(f"{prefix}{n}", (w, d, t), (loc[0] + R.uniform(-0.01, 0.01), loc[1], z + t / 2), R.choice(LEATHER),
              rot=(0, 0, rot + R.uniform(-8, 8)), bevel=0.004)
        z += t
    return z


# ----------------------------------------------------------------------------------------------- scene

def scene():
    room()
    bookcase()
    desk()
    lamp()
    # Models are unpacked from their catalogue archives once, into the build folder (render_scene.sh says where).
    cache = os.environ.get("FERNWOOD_MODEL_CACHE", os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                                "..", "..", "..", "build", "content-cache", "models"))
    B.furniture("blendswap-cc-0/cuckooClock/cuckooClock.obj", cache, "wall_clock", (-0.25, -0.1, 1.25), scale=1.0)
    rug = B.furniture("katorlegaz/oriental-rug/oriental-rug.obj", cache, "rug", (0.2, -1.6, 0.0), rot_z=90, scale=1.0)
    # Its texture is named by a path on its author's machine that Blender's importer does not resolve.
    for part in B.descendants(rug)[1:]:
        B.assign(part, B.material("rug", (0.32, 0.06, 0.05), rough=0.9, noise=0.5))
    # Things that fill the room and half cover some of the items.
    B.furniture("scopia/old_jar/old_jar.obj", cache, "shelf_jar", (-1.4, -0.2, 1.76), rot_z=30)
    B.furniture("scopia/penbox/penbox.obj", cache, "pen_pot", (-0.22, -0.7, 0.762), scale=1.2)
    B.furniture("scopia/vase3/vase3.obj", cache, "sill_vase", (1.36, -0.1, 0.975), scale=0.6)
    book_pile("hourglass_books", (-0.7, -0.34, 1.34), 2, rot=-6)
    book_pile("sill_books", (0.58, -0.1, 0.975), 2, rot=5)
    B.box("scissors_letter", (0.17, 0.12, 0.002), (0.16, -1.1, 0.775), PAPER, rot=(0, 0, 25))
    B.box("picture_frame", (0.2, 0.03, 0.26), (0.22, -0.015, 1.98), WOOD, bevel=0.006)
    B.box("picture", (0.15, 0.01, 0.21), (0.22, -0.035, 1.98), B.material("sepia", (0.42, 0.3, 0.18), noise=0.5))
    B.furniture("blendswap-cc-0/winchesterArmchair/winchesterArmchair.obj", cache, "armchair", (1.75, -1.7, 0.0),
                rot_z=140, scale=1.0)
    sea_chest((-0.95, -0.8, 0.0))

    # Bookcase shelves (their top faces: 0.1, 0.5, 0.92, 1.34, 1.76; front at y = -0.38).
    hourglass("REQ-hourglass", (-0.76, -0.2, 1.34), rot=10)
    oil_lamp("PCK-oil_lamp", (-1.2, -0.19, 1.34), rot=200)
    coin("HDN-coin-m1", (-1.2, -0.12, 0.925), rot=(70, 0, 10))
    piggy_bank("PCK-piggy_bank", (-0.1, -0.08, 1.0625), rot=-150)
    padlock("PCK-padlock", (-0.92, -0.2, 0.5), rot=15)
    lantern("PCK-lantern", (-0.72, -0.2, 0.92), rot=30)
    key("HDN-key", (-1.11, -0.12, 0.53), rot=(85, 0, 183))
    lb = B.empty("BLK-leaning_books", (-1.18, -0.22, 0.5))
    for n in range(3):
        B.box(f"leaning_book{n}", (0.035, 0.2, 0.24), (-0.05 - n * 0.04, 0, 0.11), LEATHER[n], rot=(0, -28, 0),
              parent=lb, bevel=0.004)
    items["BLK-leaning_books"] = [lb]

    # Wall shelf and the wall.
    B.box("wall_shelf", (0.42, 0.14, 0.025), (-0.2, -0.07, 1.05), WOOD, bevel=0.004)
    candle("PCK-candle", (-0.3, -0.07, 1.0625))
    butterfly("BNS-item1", (0.14, -0.005, 1.52), rot=(90, 0, 15))


    # Window sill (top at 0.975).
    compass("!REQ-compass", (0.78, -0.06, 0.99), rot=(60, 0, 10))
    coin("HDN-coin-m3", (1.02, -0.14, 0.99), rot=(72, 0, -8))
    dice("PCK-dice", (1.18, -0.1, 0.975), rot=25)
    B.cylinder("key_nail", 0.003, 0.03, (0.48, -0.07, 1.4), IRON, rot=(90, 0, 0))
    key("INV-shed_key", (0.48, -0.08, 1.4), rot=(90, 80, 0), length=0.14, mat=BRIGHT_IRON)
    B.lathe("sill_pot", [(0, 0), (0.045, 0), (0.06, 0.1), (0.0, 0.1)], (0.95, -0.06, 0.975),
            B.material("terracotta", (0.5, 0.2, 0.1), rough=0.8))

    # Desk (top at 0.762).
    top = 0.762
    inkwell((-0.05, -0.78, top))
    quill("REQ-quill", (-0.05, -0.78, top + 0.01), rot=(0, 18, 20))
    # An open book the magnifying glass rests on, half over its pages.
    B.box("open_book_cover", (0.34, 0.23, 0.012), (0.5, -1.0, top + 0.006), LEATHER[3], rot=(0, 0, -8), bevel=0.003)
    for k, dx in enumerate((-0.08, 0.08)):
        B.box(f"open_book_pages{k}", (0.155, 0.21, 0.018), (0.5 + dx, -1.0 + dx * 0.14, top + 0.021), PAPER,
              rot=(0, (1 - 2 * k) * 4, -8), bevel=0.004)
    magnifier("REQ-magnifier", (0.46, -1.04, top + 0.036), rot=-30)
    diamond("PCK-diamond", (-0.1, -1.0, top + 0.02), rot=10)
    scissors("REQ-scissors", (0.1, -1.12, top + 0.004), rot=(0, 0, 60))
    # A note slid over the tips of the scissors' blades.
    B.box("scissors_note", (0.16, 0.11, 0.002), (0.21, -1.15, top + 0.01), PAPER, rot=(0, 2, -15))
    coin("HDN-coin-m2", (0.55, -0.73, top + 0.004), rot=(68, 0, 12))
    teacup("PCK-teacup", (-0.3, -1.12, top), rot=40)
    top_hat("PCK-top_hat", (-0.47, -0.72, top), rot=(0, 0, 10))
    envelope("PCK-envelope", (0.18, -0.72, top + 0.09), rot=(55, 0, 8))
    stamp("PCK-stamp", (0.6, -0.8, top), rot=20)
    globe("PCK-globe", (0.72, -0.7, top), rot=0)
    crystal_ball("SKL-crystal_ball", (0.05, -0.68, top))
    book_pile("desk_books", (0.2, -0.76, top), 2, rot=12)
    B.box("desk_papers", (0.24, 0.3, 0.004), (-0.08, -1.05, top + 0.003), PAPER, rot=(0, 0, -10))

    # A stack of flat books on the lowest open shelf, so no shelf shows a bare gap.
    book_pile("shelf_pile", (-0.7, -0.2, 0.5), 3, rot=4)

    # Floor.
    book_pile("floor_books", (-0.4, -1.55, 0.0), 4, rot=30)


def lights_and_camera():
    sc = bpy.context.scene
    world = bpy.data.worlds.new("dusk")
    world.use_nodes = True
    world.node_tree.nodes["Background"].inputs["Color"].default_value = (0.03, 0.028, 0.035, 1)
    world.node_tree.nodes["Background"].inputs["Strength"].default_value = 1.0
    sc.world = world

    def area(name, loc, rot, size, energy, colour, shape="RECTANGLE", size_y=None):
        data = bpy.data.lights.new(name, "AREA")
        data.shape = shape
        data.size = size
        if size_y:
            data.size_y = size_y
        data.energy = energy
        data.color = colour
        data.use_contact_shadow = True
        obj = bpy.data.objects.new(name, data)
        bpy.context.collection.objects.link(obj)
        obj.location = loc
        obj.rotation_euler = tuple(math.radians(r) for r in rot)
        return obj

    # Small light sizes: their soft shadows settle in fewer samples.
    area("window_light", (0.95, 0.3, 1.7), (-80, 0, 0), 0.8, 55, (1.0, 0.5, 0.32), size_y=1.0)
    area("ceiling_fill", (0.0, -1.6, 2.9), (0, 0, 0), 1.6, 75, (1.0, 0.82, 0.62))
    area("front_fill", (0.2, -3.2, 1.6), (80, 0, 0), 1.2, 32, (0.8, 0.85, 1.0))

    cam_data = bpy.data.cameras.new("camera")
    cam_data.lens = 30
    cam_data.sensor_fit = "HORIZONTAL"
    cam = bpy.data.objects.new("camera", cam_data)
    bpy.context.collection.objects.link(cam)
    cam.location = (-0.1, -3.15, 1.38)
    cam.rotation_euler = (math.radians(79), 0, 0)
    sc.camera = cam

    ee = sc.eevee
    ee.use_gtao = True
    ee.gtao_distance = 0.3
    ee.use_soft_shadows = True
    ee.shadow_cube_size = "1024"
    ee.shadow_cascade_size = "1024"
    ee.use_ssr = True
    sc.view_settings.view_transform = "Filmic"
    sc.view_settings.look = "Medium High Contrast"
    sc.view_settings.exposure = 0.3


def main():
    argv = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    opts = dict(a.split("=", 1) for a in argv if "=" in a)
    width, height = (int(v) for v in opts.get("size", "1366x768").split("x"))
    samples = int(opts.get("samples", "64"))
    out = opts.get("out", "renders/study")
    passes = tuple(opts.get("passes", "ids,full,background").split(","))
    scene()
    lights_and_camera()
    for name, box in sorted(B.screen_boxes(items, width, height).items()):
        print(f"study: {name} {box} {box[2] - box[0]}x{box[3] - box[1]}")
    if opts.get("blend"):
        bpy.ops.wm.save_as_mainfile(filepath=opts["blend"])
    B.render_passes(out, items, width, height, samples, passes)
    with open(os.path.join(out, "models.txt"), "w") as f:
        for cat, title, model, creator, licence in B.used_models:
            f.write(f"{title}|{creator}|{licence}|{cat}:{model}\n")


main()
