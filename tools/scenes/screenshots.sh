#!/bin/sh
# Writes the README's screenshots with the game's own screenshot command (software renderer, no
# display): every scene after its entry transition has run, then scenes in play
# (screenshots.scenario), and a level on a tall phone (1080 x 2400). Then every scene again on
# a phone (720 x 1280), a tall phone (1080 x 2400) and in landscape windows (1280 x 720 and a
# phone's 844 x 390), laid out in docs/screenshots/contact-sheet.png (those shots themselves
# are kept in build/screenshots/).
#   tools/scenes/screenshots.sh [WARDROBE]    (default: build/debug/app/wardrobe)
# It reads assets/ itself (--assets), not the build's staged copy, so that art changed since
# the last build is what the pictures show. The sheet needs Debian's python3-pil.
set -eu
cd "$(dirname "$0")/../.."
wardrobe=${1:-build/debug/app/wardrobe}
scenes="Title Main2 Menu Level1 Level2 Level3 Level4 Level5 Level6 Level7 Level8 Level9"
mkdir -p docs/screenshots build/screenshots
for scene in $scenes; do
    "$wardrobe" shot "$scene" "docs/screenshots/$scene.png" --assets assets
done
"$wardrobe" run --assets assets tools/scenes/screenshots.scenario
"$wardrobe" shot Level6 docs/screenshots/Level6-tall.png --size 1080x2400 --assets assets

groups=""
for scene in $scenes; do
    files=""
    for size in 720x1280 1080x2400 1280x720 844x390; do
        "$wardrobe" shot "$scene" "build/screenshots/$scene-$size.png" --size "$size" --assets assets \
            >/dev/null
        files="$files${files:+,}build/screenshots/$scene-$size.png"
    done
    groups="$groups $scene=$files"
done
# shellcheck disable=SC2086 # one argument per group
/usr/bin/python3 tools/scenes/contact_sheet.py docs/screenshots/contact-sheet.png 300 2 $groups
