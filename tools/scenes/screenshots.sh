#!/bin/sh
# Writes the README's screenshots with the game's own screenshot command (software renderer, no
# display): every scene after its entry transition has run, then scenes in play
# (screenshots.scenario), and a level on a tall phone (1080 x 2400).
#   tools/scenes/screenshots.sh [WARDROBE]    (default: build/debug/app/wardrobe)
# It reads assets/ itself (--assets), not the build's staged copy, so that art changed since
# the last build is what the pictures show.
set -eu
cd "$(dirname "$0")/../.."
wardrobe=${1:-build/debug/app/wardrobe}
mkdir -p docs/screenshots
for scene in Title Main2 Menu Level1 Level2 Level3 Level4 Level5 Level6 Level7 Level8 Level9; do
    "$wardrobe" shot "$scene" "docs/screenshots/$scene.png" --assets assets
done
"$wardrobe" run --assets assets tools/scenes/screenshots.scenario
"$wardrobe" shot Level6 docs/screenshots/Level6-tall.png --size 1080x2400 --assets assets
