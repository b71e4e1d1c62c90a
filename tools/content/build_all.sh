#!/usr/bin/env bash
# Rebuilds every generated file of the demo game's data/ from Debian's packages, deterministically:
# installs the content packages, runs each tools/content/build_*.py or build_*.sh (a builder that reads
# another's output after it), and assembles data/CREDITS from the fragments in tools/content/credits/.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root"
tools/setup.sh --content
# The builders need Debian's Python, the one setup installed Pillow for, even where another python3 comes first.
python=/usr/bin/python3
[[ -x "$python" ]] || python=python3
# Builders that read what others write come after them: the movies compose the built scenes and use the
# fonts and the music, the journal prints the scenes. Any builder not named here runs last, in name order.
ordered=(build_ui build_sounds build_cursors build_icons build_scenes build_scene_animations
         build_scenes_minigames build_story build_title build_movies)
builders=()
for name in "${ordered[@]}"; do builders+=("tools/content/$name.py"); done
for builder in tools/content/build_*; do
    name="$(basename "${builder%.*}")"
    [[ "$name" == build_all || " ${ordered[*]} " == *" $name "* ]] || builders+=("$builder")
done
for builder in "${builders[@]}"; do
    echo "content: $builder"
    case "$builder" in
        *.py) "$python" "$builder" "$root" ;;
        *.sh) bash "$builder" "$root" ;;
    esac
done
{
    echo "Fernwood demo game: where its material comes from"
    echo "=================================================="
    for fragment in tools/content/credits/*.txt; do
        [[ -e "$fragment" ]] || continue
        echo
        cat "$fragment"
    done
} > data/CREDITS
echo "content: data/ rebuilt"
