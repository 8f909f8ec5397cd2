#!/bin/sh
# Regenerates every drawn asset file (and the icons in dist/) from its generator, in dependency order
# (the world plan before the room pictures). After a merge that touched
# generators, run this instead of merging the generated JSON by hand.
set -e
cd "$(dirname "$0")/.."
for t in make_world make_rooms make_screens make_story make_items make_map make_puzzles make_dials \
         make_machines make_endings make_history make_saves make_outlines make_hintbook make_icons; do
  python3 "tools/$t.py" >/dev/null
done
git status --short -- assets dist
