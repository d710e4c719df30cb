#!/usr/bin/env python3
"""Splits the content folder for the browser build: the launch scene's own files (its scene
file, the prefabs and art it names, the settings and the sounds named on the command line) are
staged into a folder that the page preloads before the game starts; everything else is packed
into one data file with a list of where each file lies in it, which the page fetches once the
title is drawn (web/content.js). The other sounds follow with it: a browser plays no sound
before the first tap, and the game waits for a clip that is on its way.

  split_content.py CONTENT_DIR LAUNCH_SCENE TITLE_DIR REST_DATA REST_LIST ROOT [SOUND...]

A file belongs to the title when the launch scene names it: any string value of its scene file
(or of a prefab it names, and so on) that is the name of a sprite (art/NAME.svg or .png) or of
a prefab (prefabs/NAME.json). ROOT is where the game reads the content in the page's file
system (/assets)."""
import json
import os
import shutil
import sys


def strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, list):
        for v in value:
            yield from strings(v)
    elif isinstance(value, dict):
        for k, v in value.items():
            yield from strings(v)


def title_files(content, launch, sounds):
    """The launch scene's files, relative to the content folder."""
    wanted = {"settings.json", f"scenes/{launch}.json"}
    for name in sorted(os.listdir(os.path.join(content, "sounds"))):
        if os.path.splitext(name)[0] in sounds:
            wanted.add(f"sounds/{name}")
    todo = [f"scenes/{launch}.json"]
    while todo:
        with open(os.path.join(content, todo.pop()), encoding="utf-8") as f:
            data = json.load(f)
        for s in strings(data):
            if "\\" in s or ".." in s.split("/"):
                continue
            for candidate in (f"art/{s}.svg", f"art/{s}.png"):
                if os.path.isfile(os.path.join(content, candidate)):
                    wanted.add(candidate)
            for prefab in (f"prefabs/{s}.json", f"{s}.json" if s.startswith("prefabs/") else None):
                if prefab and prefab not in wanted and os.path.isfile(os.path.join(content, prefab)):
                    wanted.add(prefab)
                    todo.append(prefab)
    return wanted


def main():
    if len(sys.argv) < 7:
        sys.exit(__doc__)
    content, launch, title_dir, rest_data, rest_list, root = sys.argv[1:7]
    title = title_files(content, launch, set(sys.argv[7:]))
    every = []
    for folder, dirs, files in os.walk(content):
        dirs.sort()
        for name in sorted(files):
            every.append(os.path.relpath(os.path.join(folder, name), content).replace(os.sep, "/"))
    shutil.rmtree(title_dir, ignore_errors=True)
    entries = []
    offset = 0
    with open(rest_data + ".part", "wb") as data:
        for rel in every:
            source = os.path.join(content, rel)
            if rel in title:
                os.makedirs(os.path.dirname(os.path.join(title_dir, rel)), exist_ok=True)
                shutil.copyfile(source, os.path.join(title_dir, rel))
                continue
            with open(source, "rb") as f:
                bytes_ = f.read()
            data.write(bytes_)
            entries.append([f"{root}/{rel}", offset, len(bytes_)])
            offset += len(bytes_)
    with open(rest_list + ".part", "w", encoding="utf-8") as f:
        json.dump({"bytes": offset, "files": entries}, f, separators=(",", ":"))
    os.replace(rest_data + ".part", rest_data)
    os.replace(rest_list + ".part", rest_list)


if __name__ == "__main__":
    main()
