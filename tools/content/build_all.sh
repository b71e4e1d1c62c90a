#!/usr/bin/env bash
# Rebuilds every generated file of the demo game's data/ from Debian's packages, deterministically:
# installs the content packages, runs each tools/content/build_*.py or build_*.sh in name order, and
# assembles data/CREDITS from the fragments in tools/content/credits/.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root"
tools/setup.sh --content
# The builders need Debian's Python, the one setup installed Pillow for, even where another python3 comes first.
python=/usr/bin/python3
[[ -x "$python" ]] || python=python3
for builder in tools/content/build_*; do
    case "$builder" in
        */build_all.sh) continue ;;
        *.py) echo "content: $builder"; "$python" "$builder" "$root" ;;
        *.sh) echo "content: $builder"; bash "$builder" "$root" ;;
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
