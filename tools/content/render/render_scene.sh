#!/usr/bin/env bash
# Renders a hidden-object scene in 3D with Blender (headless, Eevee under a virtual X server on software GL)
# into tools/content/renders/<scene>/: full.png, background.png, ids.png and ids.json, the passes the scene
# build cuts the scene's layers from, and models.txt, the furniture models used (for the credits).
# The pictures are committed: a normal content build and CI never render.
#
#   tools/content/render/render_scene.sh <scene> [size=WxH] [samples=N] [passes=ids,full,background,solid]
#                                                 [out=DIR]
# size defaults to the screen's 1366x768 (a draft: size=683x384 samples=16; the build scales it up);
# passes=ids,solid gives the object ids and a quick flat-shaded look at the composition in seconds.
# Renders run at low priority: the machine is shared.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
scene="${1:?usage: render_scene.sh <scene> [size=WxH] [samples=N] [passes=...] [out=DIR]}"
shift
script="$here/$scene.py"
[[ -f "$script" ]] || { echo "render_scene: no scene script $script" >&2; exit 2; }
out="$here/../renders/$scene"
for arg in "$@"; do
    case "$arg" in
        out=*) out="${arg#out=}" ;;
        size=*|samples=*|passes=*) ;;
        *) echo "render_scene: unknown argument $arg" >&2; exit 2 ;;
    esac
done
mkdir -p "$out"
out="$(cd "$out" && pwd)"
export FERNWOOD_MODEL_CACHE="${FERNWOOD_MODEL_CACHE:-$here/../../../build/content-cache/models}"
start=$(date +%s)
log="$out/render.log"
status=0
nice -n 15 xvfb-run -a -s "-screen 0 1280x1024x24" \
    blender -b --factory-startup --python-exit-code 1 --python "$script" -- "$@" "out=$out" >"$log" 2>&1 || status=$?
grep -E "^$scene: |Saved:|Error|Traceback|File \"" "$log" || true
rm -f "$log"
if [[ $status -ne 0 ]]; then
    echo "render_scene: Blender failed on $scene (exit code $status)" >&2
    exit 1
fi
echo "render_scene: $scene rendered into $out in $(( $(date +%s) - start )) s"
