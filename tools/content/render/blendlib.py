"""Helpers for the scene scripts Blender runs (tools/content/render/<scene>.py): furniture models from
Debian's sweethome3d-furniture catalogues, objects turned on a lathe or built from boxes, a small set of
shared materials, and the render passes the scene build cuts layers from.

Everything is seeded: the same script gives the same picture."""

import json
import math
import os
import re
import sys
import zipfile

import bpy
import bmesh
from mathutils import Matrix, Vector

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scenes"))
from scenelib.source import Layer  # noqa: E402


def is_item(name):
    """Whether a layer name is a thing the player finds (the scene build's own rule)."""
    return Layer(name, "", {}, "").is_item()


FURNITURE = "/usr/share/sweethome3d/furniture"
CATALOGUES = ("BlendSwap-CC-0", "BlendSwap-CC-BY", "KatorLegaz", "Scopia", "Reallusion")
LICENCES = {"BlendSwap-CC-0": "CC0", "BlendSwap-CC-BY": "CC-BY-3.0", "KatorLegaz": "CC-BY-3.0-US",
            "Scopia": "CC-BY-3.0", "Reallusion": "CC-BY-3.0-US"}

_catalogue = None
used_models = []   # (catalogue, name, model path, creator, licence) of every furniture model imported


def catalogue():
    """Every catalogue entry: model path inside its archive -> (archive, name, creator, w, d, h in cm)."""
    global _catalogue
    if _catalogue is None:
        _catalogue = {}
        for cat in CATALOGUES:
            with zipfile.ZipFile(os.path.join(FURNITURE, cat + ".sh3f")) as z:
                text = z.read("PluginFurnitureCatalog.properties").decode("latin-1")
            entries = {}
            for line in text.splitlines():
                m = re.match(r"(\w+)#(\d+)=(.*)", line)
                if m:
                    entries.setdefault(int(m.group(2)), {})[m.group(1)] = m.group(3)
            for e in entries.values():
                if "model" in e:
                    _catalogue[e["model"].lstrip("/")] = (cat, e.get("name", ""), e.get("creator", ""),
                                                          float(e["width"]), float(e["depth"]), float(e["height"]))
    return _catalogue


def furniture(model, cache, name, location, rot_z=0.0, size=None, scale=1.0):
    """Imports a catalogue model (path inside its archive, e.g. "blendswap-cc-0/cuckooClock/cuckooClock.obj")
    as one object, sized like the catalogue says (its centimetres made metres, times scale, or the given
    (w, d, h) in metres), standing on its lowest point at location, turned rot_z degrees."""
    cat, title, creator, w, d, h = catalogue()[model]
    folder = os.path.join(cache, os.path.dirname(model))
    if not os.path.isdir(folder):
        with zipfile.ZipFile(os.path.join(FURNITURE, cat + ".sh3f")) as z:
            prefix = os.path.dirname(model) + "/"
            for member in z.namelist():
                if member.startswith(prefix):
                    z.extract(member, cache)
    before = set(bpy.data.objects)
    bpy.ops.wm.obj_import(filepath=os.path.join(cache, model), forward_axis="NEGATIVE_Z", up_axis="Y")
    parts = [o for o in bpy.data.objects if o not in before and o.type == "MESH"]
    # The parts stay separate objects under one group (joining them crashes Blender 3.4 headless).
    corners = []
    for p in parts:
        p.data.transform(p.matrix_world)
        p.matrix_world = Matrix.Identity(4)
        corners += [v.co.copy() for v in p.data.vertices]
    lo = Vector((min(c.x for c in corners), min(c.y for c in corners), min(c.z for c in corners)))
    hi = Vector((max(c.x for c in corners), max(c.y for c in corners), max(c.z for c in corners)))
    target = size or (w / 100 * scale, d / 100 * scale, h / 100 * scale)
    ext = hi - lo
    k = [t / max(e, 1e-6) for t, e in zip(target, ext)]
    centre = Vector(((lo.x + hi.x) / 2, (lo.y + hi.y) / 2, lo.z))
    obj = empty(name, location, rot=(0, 0, rot_z))
    for p in parts:
        p.data.transform(Matrix.Diagonal((k[0], k[1], k[2], 1.0)) @ Matrix.Translation(-centre))
        p.parent = obj
        p.name = f"{name}_{p.name}"
    _relink_textures(parts, folder)
    for m in {m for p in parts for m in p.data.materials}:
        if m and m.use_nodes:
            m.blend_method = "OPAQUE" if m.blend_method == "BLEND" and "glass" not in m.name.lower() else m.blend_method
    used_models.append((cat, title, model, creator, LICENCES[cat]))
    return obj


def _relink_textures(parts, folder):
    """Some catalogue models name their textures by a path on their author's machine: use the file of the
    same name beside the model, or the folder's only picture."""
    pictures = [n for n in sorted(os.listdir(folder)) if n.lower().endswith((".jpg", ".jpeg", ".png"))]
    for m in {m for p in parts for m in p.data.materials if m and m.use_nodes}:
        for node in m.node_tree.nodes:
            image = getattr(node, "image", None)
            if image is None or os.path.exists(bpy.path.abspath(image.filepath)):
                continue
            name = os.path.basename(image.filepath.replace("\\", "/"))
            found = name if name in pictures else (pictures[0] if len(pictures) == 1 else None)
            if found:
                image.filepath = os.path.join(folder, found)
                image.reload()


# ---------------------------------------------------------------------------------------------- materials

_materials = {}


def material(name, colour=(0.5, 0.5, 0.5), rough=0.5, metal=0.0, alpha=1.0, emit=None, strength=1.0,
             wood=False, noise=0.0):
    """A shared Principled material; wood=True adds grain, noise= a mottling of that strength."""
    if name in _materials:
        return _materials[name]
    m = bpy.data.materials.new(name)
    m.use_nodes = True
    nt = m.node_tree
    p = nt.nodes["Principled BSDF"]
    p.inputs["Base Color"].default_value = (*colour, 1)
    p.inputs["Roughness"].default_value = rough
    p.inputs["Metallic"].default_value = metal
    if emit:
        p.inputs["Emission"].default_value = (*emit, 1)
        p.inputs["Emission Strength"].default_value = strength
    if alpha < 1:
        p.inputs["Alpha"].default_value = alpha
        m.blend_method = "BLEND"
        m.shadow_method = "HASHED"
        m.show_transparent_back = False
    if wood or noise:
        coord = nt.nodes.new("ShaderNodeTexCoord")
        mapping = nt.nodes.new("ShaderNodeMapping")
        nt.links.new(coord.outputs["Object"], mapping.inputs["Vector"])
        if wood:
            # Fine, irregular grain of low contrast: coarse even bands read as stripes on a large board.
            mapping.inputs["Scale"].default_value = (1.0, 1.0, 10.0)
            tex = nt.nodes.new("ShaderNodeTexWave")
            tex.inputs["Scale"].default_value = 14.0
            tex.inputs["Distortion"].default_value = 9.0
            tex.inputs["Detail"].default_value = 6.0
            tex.inputs["Detail Scale"].default_value = 2.0
        else:
            tex = nt.nodes.new("ShaderNodeTexNoise")
            tex.inputs["Scale"].default_value = 14.0
            tex.inputs["Detail"].default_value = 4.0
        nt.links.new(mapping.outputs["Vector"], tex.inputs["Vector"])
        ramp = nt.nodes.new("ShaderNodeValToRGB")
        dark = tuple(c * (0.78 if wood else 1 - noise) for c in colour)
        ramp.color_ramp.elements[0].color = (*dark, 1)
        ramp.color_ramp.elements[1].color = (*colour, 1)
        nt.links.new(tex.outputs["Fac"], ramp.inputs["Fac"])
        nt.links.new(ramp.outputs["Color"], p.inputs["Base Color"])
    _materials[name] = m
    return m


def assign(obj, mat):
    obj.data.materials.clear()
    obj.data.materials.append(mat)
    return obj


# ------------------------------------------------------------------------------------------------ shapes

def _link(obj, parent=None):
    bpy.context.collection.objects.link(obj)
    if parent:
        obj.parent = parent
    return obj


def _mesh_object(name, bm, mat, smooth=True, parent=None):
    mesh = bpy.data.meshes.new(name)
    bm.to_mesh(mesh)
    bm.free()
    for poly in mesh.polygons:
        poly.use_smooth = smooth
    obj = bpy.data.objects.new(name, mesh)
    _link(obj, parent)
    if mat:
        assign(obj, mat)
    return obj


def box(name, size, location, mat, bevel=0.0, rot=(0, 0, 0), parent=None):
    """A box of size (x, y, z) metres centred at location; bevel rounds its edges (metres)."""
    bm = bmesh.new()
    bmesh.ops.create_cube(bm, size=1.0)
    for v in bm.verts:
        v.co = Vector((v.co.x * size[0], v.co.y * size[1], v.co.z * size[2]))
    obj = _mesh_object(name, bm, mat, smooth=False, parent=parent)
    obj.location = location
    obj.rotation_euler = tuple(math.radians(r) for r in rot)
    if bevel:
        mod = obj.modifiers.new("bevel", "BEVEL")
        mod.width = bevel
        mod.segments = 2
        mod.limit_method = "NONE"
    return obj


def lathe(name, profile, location, mat, segments=40, rot=(0, 0, 0), parent=None, scale=(1, 1, 1)):
    """A body of revolution around the z axis: profile is a list of (radius, height) points in metres."""
    bm = bmesh.new()
    rings = []
    for r, z in profile:
        ring = []
        for s in range(segments):
            a = 2 * math.pi * s / segments
            ring.append(bm.verts.new((r * math.cos(a), r * math.sin(a), z)))
        rings.append(ring)
    for a, b in zip(rings, rings[1:]):
        for s in range(segments):
            t = (s + 1) % segments
            try:
                bm.faces.new((a[s], a[t], b[t], b[s]))
            except ValueError:
                pass
    bmesh.ops.remove_doubles(bm, verts=bm.verts, dist=1e-5)
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    obj = _mesh_object(name, bm, mat, parent=parent)
    obj.location = location
    obj.rotation_euler = tuple(math.radians(r) for r in rot)
    obj.scale = scale
    return obj


def cylinder(name, radius, depth, location, mat, rot=(0, 0, 0), segments=32, parent=None, bevel=0.0):
    obj = lathe(name, [(0, -depth / 2), (radius, -depth / 2), (radius, depth / 2), (0, depth / 2)],
                location, mat, segments, rot, parent)
    for poly in obj.data.polygons:
        poly.use_smooth = False
    if bevel:
        mod = obj.modifiers.new("bevel", "BEVEL")
        mod.width = bevel
        mod.segments = 2
        mod.limit_method = "ANGLE"
    return obj


def torus(name, major, minor, location, mat, rot=(0, 0, 0), parent=None, segments=40, arc=360.0):
    bm = bmesh.new()
    n_minor = 12
    steps = segments if arc >= 360 else segments + 1
    rings = []
    for s in range(steps):
        a = math.radians(arc) * s / segments
        centre = Vector((major * math.cos(a), major * math.sin(a), 0))
        out = Vector((math.cos(a), math.sin(a), 0))
        ring = []
        for k in range(n_minor):
            b = 2 * math.pi * k / n_minor
            ring.append(bm.verts.new(centre + out * (minor * math.cos(b)) + Vector((0, 0, minor * math.sin(b)))))
        rings.append(ring)
    pairs = list(zip(rings, rings[1:])) + ([(rings[-1], rings[0])] if arc >= 360 else [])
    for a, b in pairs:
        for k in range(n_minor):
            t = (k + 1) % n_minor
            bm.faces.new((a[k], a[t], b[t], b[k]))
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    obj = _mesh_object(name, bm, mat, parent=parent)
    obj.location = location
    obj.rotation_euler = tuple(math.radians(r) for r in rot)
    return obj


def sphere(name, radius, location, mat, scale=(1, 1, 1), parent=None, rot=(0, 0, 0)):
    bm = bmesh.new()
    bmesh.ops.create_uvsphere(bm, u_segments=32, v_segments=16, radius=radius)
    obj = _mesh_object(name, bm, mat, parent=parent)
    obj.location = location
    obj.scale = scale
    obj.rotation_euler = tuple(math.radians(r) for r in rot)
    return obj


def empty(name, location, rot=(0, 0, 0), scale=1.0):
    """A group: the parts of one item are parented to it and share its object index."""
    obj = bpy.data.objects.new(name, None)
    _link(obj)
    obj.location = location
    obj.rotation_euler = tuple(math.radians(r) for r in rot)
    obj.scale = (scale, scale, scale)
    return obj


def descendants(obj):
    out = [obj]
    for child in obj.children:
        out += descendants(child)
    return out


# ---------------------------------------------------------------------------------------- render passes

ID_LEVELS = (0.0, 1 / 3, 2 / 3, 1.0)   # per channel


def id_colour(index):
    """A flat colour per object index: four levels per channel, 63 objects besides black."""
    levels = ID_LEVELS
    return (levels[index % 4], levels[(index // 4) % 4], levels[(index // 16) % 4])


def _stored_levels(path):
    """The 8-bit values ids.png holds for ID_LEVELS: the distinct channel values of its opaque pixels, in
    order (every level is used once there are more than 16 ids)."""
    import numpy
    image = bpy.data.images.load(path)
    pixels = numpy.array(image.pixels[:]).reshape(-1, 4)
    bpy.data.images.remove(image)
    opaque = pixels[pixels[:, 3] > 0.5][:, :3]
    values = sorted({int(v) for v in numpy.unique(numpy.round(opaque * 255))})
    if len(values) != len(ID_LEVELS):
        raise RuntimeError(f"ids.png holds channel values {values}, not one per id level")
    return values


def render_passes(out_dir, items, width, height, samples, passes=("ids", "full", "background")):
    """Renders the passes the scene build cuts layers from, into out_dir:
    full.png (everything), background.png (the items hidden; scenery layers stay), ids.png (each item's flat id colour at twice
    the size, no anti-aliasing, everything else transparent black) and ids.json (layer name -> colour)."""
    scene = bpy.context.scene
    os.makedirs(out_dir, exist_ok=True)
    scene.render.resolution_x, scene.render.resolution_y = width, height
    scene.render.resolution_percentage = 100
    scene.render.image_settings.file_format = "PNG"
    scene.render.image_settings.color_mode = "RGBA"
    scene.render.image_settings.color_depth = "8"
    names = list(items)
    if "ids" in passes:
        scene.render.engine = "BLENDER_WORKBENCH"
        shading = scene.display.shading
        shading.light = "FLAT"
        shading.color_type = "OBJECT"
        shading.show_shadows = shading.show_cavity = shading.show_specular_highlight = False
        shading.show_object_outline = False
        scene.display.render_aa = "OFF"
        scene.render.film_transparent = True
        view, look = scene.view_settings.view_transform, scene.view_settings.look
        # Raw values, no dithering: each id level lands on one exact 8-bit value.
        scene.view_settings.view_transform, scene.view_settings.look = "Raw", "None"
        dither = scene.render.dither_intensity
        scene.render.dither_intensity = 0.0
        for obj in bpy.data.objects:
            obj.color = (0, 0, 0, 1)
        for n, name in enumerate(names, 1):
            colour = id_colour(n)
            for part in items[name]:
                for o in descendants(part):
                    o.color = (*colour, 1)
        scene.render.resolution_percentage = 200
        scene.render.filepath = os.path.join(out_dir, "ids.png")
        bpy.ops.render.render(write_still=True)
        scene.render.resolution_percentage = 100
        scene.view_settings.view_transform, scene.view_settings.look = view, look
        scene.render.dither_intensity = dither
        # The view transform moves the middle levels: ids.json gives the values ids.png holds.
        encoded = _stored_levels(os.path.join(out_dir, "ids.png"))
        table = {name: [encoded[ID_LEVELS.index(c)] for c in id_colour(n)] for n, name in enumerate(names, 1)}
        with open(os.path.join(out_dir, "ids.json"), "w") as f:
            json.dump(table, f, indent=1, sort_keys=True)
            f.write("\n")
    if "solid" in passes:
        # A quick look at the composition (seconds, no shaders): flat studio light, material colours.
        scene.render.engine = "BLENDER_WORKBENCH"
        scene.display.shading.light = "STUDIO"
        scene.display.shading.color_type = "MATERIAL"
        scene.display.shading.show_shadows = True
        scene.display.render_aa = "FXAA"
        scene.render.film_transparent = False
        scene.render.filepath = os.path.join(out_dir, "solid.png")
        bpy.ops.render.render(write_still=True)
    scene.render.engine = "BLENDER_EEVEE"
    scene.render.film_transparent = False
    scene.eevee.taa_render_samples = samples
    if "full" in passes:
        scene.render.filepath = os.path.join(out_dir, "full.png")
        bpy.ops.render.render(write_still=True)
    if "background" in passes:
        # Only the items leave: scenery cut as a layer of its own keeps its shadows in the background.
        hidden = [o for name, parts in items.items() if is_item(name) for part in parts for o in descendants(part)]
        for o in hidden:
            o.hide_render = True
        scene.render.filepath = os.path.join(out_dir, "background.png")
        bpy.ops.render.render(write_still=True)
        for o in hidden:
            o.hide_render = False


def screen_boxes(items, width, height):
    """Each item's box on the screen (pixels at the given size), from its parts' corners."""
    from bpy_extras.object_utils import world_to_camera_view
    scene = bpy.context.scene
    cam = scene.camera
    out = {}
    bpy.context.view_layer.update()
    for name, parts in items.items():
        xs, ys = [], []
        for part in parts:
            for o in descendants(part):
                if o.type != "MESH":
                    continue
                for corner in o.bound_box:
                    p = world_to_camera_view(scene, cam, o.matrix_world @ Vector(corner))
                    xs.append(p.x * width)
                    ys.append((1 - p.y) * height)
        if xs:
            out[name] = (round(min(xs)), round(min(ys)), round(max(xs)), round(max(ys)))
    return out
