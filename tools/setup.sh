#!/usr/bin/env bash
# Installs the Debian packages Fernwood needs and that this machine does not have yet.
#   tools/setup.sh            what building and playing needs
#   tools/setup.sh --tests    also what the tests, benchmarks and fuzzers need
#   tools/setup.sh --content  also what rebuilding the demo game's content needs
set -euo pipefail

# Compiler, build system and the libraries the engine runtime is built on.
BUILD_PACKAGES=(g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    liblua5.1-0-dev libogg-dev libtheora-dev libvorbis-dev libtinyxml2-dev)
# Unit tests, benchmarks, the libFuzzer targets (clang), the data checks (python3), the end-to-end run in a
# real X window (a virtual X server, and xdotool to move the pointer and type), the movie benchmark's test
# movie (ffmpeg) and the content tools' tests (the imaging library the layered-picture import and the cutting
# of rendered layers use, with numpy).
TEST_PACKAGES=(googletest libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev python3 xvfb xdotool
    ffmpeg python3-pil python3-numpy)
# Content pipeline: clip art, emoji, SVG rendering, fonts, image composition, sound synthesis and speech, and
# the scenes rendered in 3D (Blender run headless under a virtual X server, furniture models).
CONTENT_PACKAGES=(python3 python3-pil librsvg2-bin openclipart-svg fonts-noto-color-emoji
    fonts-dejavu-core fonts-comfortaa fonts-lobstertwo python3-numpy sox libsox-fmt-all espeak-ng vorbis-tools
    ffmpeg blender sweethome3d-furniture xvfb xauth)

wanted=("${BUILD_PACKAGES[@]}")
for arg in "$@"; do
    case "$arg" in
        --tests) wanted+=("${TEST_PACKAGES[@]}") ;;
        --content) wanted+=("${CONTENT_PACKAGES[@]}") ;;
        *) echo "setup.sh: unknown option $arg" >&2; exit 2 ;;
    esac
done

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

if [[ ${#missing[@]} -eq 0 ]]; then
    echo "setup: every needed Debian package is installed"
    exit 0
fi

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
echo "setup: installing these Debian packages: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
