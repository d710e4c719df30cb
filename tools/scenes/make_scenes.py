#!/usr/bin/env python3
"""Writes every scene file (assets/scenes/*.json) and prefab (assets/prefabs/*.json) of Wardrobe.

The JSON files are the authored content the game loads; this script only keeps the dozen
scenes consistent with each other: the same character, the same item strips, the same entry
transition and the same settings panel everywhere. Change the scenes here and run it again:

    tools/scenes/make_scenes.py            # writes into assets/ beside this repository's tools/
    tools/scenes/make_scenes.py --check    # exits 1 when a written file differs from its output

Standard library only; the output is deterministic (fixed key order, 2-space indent).

Index:
    output          - JSON text with a fixed key order, numbers kept short
    building blocks - objects, bindings, sounds, animators
    prefabs         - the dress-up character and the make-up face
    shared pieces   - camera, sound registry, entry transition, settings panel, item strips
    scenes          - Title, Main2, Menu, the make-up levels, the dress-up levels, Level9
    main
"""

import argparse
import json
import math
import os
import sys

# ---- output ---------------------------------------------------------------------------------

# Object keys in the order a reader expects them; other dictionaries keep insertion order.
OBJECT_KEYS = ["name", "note", "tags", "active", "shownWhile", "position", "size", "scale", "rotation", "alpha",
               "sprite", "prefab", "camera", "button", "collider", "particles", "animator",
               "scripts", "children"]

# Design space, and the world origin at its centre (y down). Backgrounds and the curtain are
# drawn BLEED_H tall, centred, so that a phone taller than 9:16 shows the scene in its bars;
# buttons stay inside design space.
DESIGN_W, DESIGN_H = 720, 1280
BLEED_H = 1600


def short(value):
    """Numbers as short as they can be written: 12 rather than 12.0, 0.35 rather than 0.3499."""
    if isinstance(value, float):
        value = round(value, 2)
        if value == int(value):
            return int(value)
    return value


def is_flat(value):
    return not isinstance(value, (dict, list))


def encode(value, indent=0):
    """JSON text: lists of plain values and small flat objects stay on one line."""
    pad = "  " * indent
    inner = "  " * (indent + 1)
    if isinstance(value, dict):
        if not value:
            return "{}"
        if all(is_flat(v) or (isinstance(v, list) and all(map(is_flat, v)))
               for v in value.values()):
            one_line = "{" + ", ".join(json.dumps(k) + ": " + encode(v)
                                       for k, v in value.items()) + "}"
            if len(one_line) + len(pad) <= 100:
                return one_line
        items = [inner + json.dumps(k) + ": " + encode(v, indent + 1) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list):
        if not value:
            return "[]"
        if all(map(is_flat, value)):
            return "[" + ", ".join(encode(v) for v in value) + "]"
        items = [inner + encode(v, indent + 1) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return json.dumps(short(value), ensure_ascii=False)


# ---- building blocks ------------------------------------------------------------------------

def obj(name, *, note=None, tags=None, active=None, shown_while=None, position=None, size=None, scale=None, rotation=None,
        alpha=None, sprite=None, prefab=None, camera=None, button=None, collider=None,
        particles=None, animator=None, scripts=None, children=None):
    """One scene object, keys in the fixed order."""
    values = dict(name=name, note=note, tags=tags, active=active, shownWhile=shown_while,
                  position=[short(v) for v in position] if position else None,
                  size=[short(v) for v in size] if size else None,
                  scale=scale, rotation=rotation, alpha=alpha, sprite=sprite, prefab=prefab,
                  camera=camera, button=button, collider=collider, particles=particles,
                  animator=animator, scripts=scripts, children=children)
    return {k: values[k] for k in OBJECT_KEYS if values[k] is not None}


def square(side):
    return [side, side]


def design(x, y):
    """A point given in design pixels from the top-left corner, as a world position."""
    return [x - DESIGN_W / 2, y - DESIGN_H / 2]


def bind(target, cls, op, arg=None):
    """A button binding or clip event: operation op of class cls on the object at target."""
    b = {"target": target, "class": cls, "op": op}
    if arg is not None:
        b["arg"] = arg
    return b


def live(cls, op):
    """A binding resolved at click time to the live instance of cls (a surviving object)."""
    return {"live": True, "class": cls, "op": op}


def button(*bindings, interactable=None):
    b = {}
    if interactable is not None:
        b["interactable"] = interactable
    b["onClick"] = list(bindings)
    return b


def script(cls, **fields):
    s = {"class": cls}
    if fields:
        s["fields"] = fields
    return s


def key(time, value, ease=None):
    k = {"time": time, "value": [short(v) for v in value] if isinstance(value, list) else value}
    if ease:
        k["ease"] = ease
    return k


def track(path, prop, keys, ease=None):
    t = {"path": path, "property": prop}
    if ease:
        t["ease"] = ease
    t["keys"] = keys
    return t


def event(time, target, cls, op):
    e = {"time": time}
    e.update(bind(target, cls, op))
    return e


def clip(length, tracks, events=None, loop=False):
    c = {"length": length}
    if loop:
        c["loop"] = True
    c["tracks"] = tracks
    if events:
        c["events"] = events
    return c


def looping(length, tracks):
    return clip(length, tracks, loop=True)


def idle_animator(clip_value):
    """An animator that plays one clip from the moment its object is active."""
    return {"states": [{"name": "play", "clip": clip_value}]}


def breathe(period=2.4, amount=1.04):
    """A gentle looping swell of an object's own scale."""
    return idle_animator(looping(period, [track("", "scale", [
        key(0, 1), key(period / 2, amount), key(period, 1)], ease="ease-in-out")]))


# ---- prefabs --------------------------------------------------------------------------------

# The character canvas (assets/art/character, 360 x 900) and where its layers sit.
CHARACTER_CANVAS = (360, 900)

# Item groups of the dress-up character, bottom to top, with the number of items (0 = bare).
# Hands sit between the hair/sunglasses and the bags (see assets/art/README.md); the earrings
# come after the hair so that no hairstyle hides them.
GIRL_GROUPS_BELOW_HANDS = [("socks", 3), ("dress", 12), ("jewelry", 6), ("hair", 6),
                           ("earrings", 6), ("sunglasses", 4)]

# Tags of the layers that draw a forearm and hand: which side of the character (as the player
# sees it) each one covers. Every frame exactly one shown layer covers each side; the content
# tests hold every scene to that, for every handbag and flower a player can reach.
ARM_LEFT, ARM_RIGHT = "arm-left", "arm-right"
BOTH_ARMS = [ARM_LEFT, ARM_RIGHT]

# The two ways the character holds things:
# - "bags in hand": the right arm always hangs free; the bag group's bare item is the empty left
#   arm and every bag draws that arm holding it, so putting a bag on swaps one left arm for
#   another. Its flowers are worn (hair, corsage, wrist) and need no hand.
# - "bouquet": both relaxed arms are one layer that the bouquet swap replaces by both arms
#   holding the bouquet; the bags are worn across the body and need no hand.
BAGS_IN_HAND, BOUQUET = "bags in hand", "bouquet"

# The character's chest, relative to the character's centre, where star bursts start.
CHEST = (0, -150)


def layer(name, sprite, active=True, children=None, tags=None):
    return obj(name, tags=tags, active=None if active else False, position=[0, 0],
               size=list(CHARACTER_CANVAS), sprite=sprite, children=children)


# The dress-up characters, one per level: the body, how it holds things, and the collection
# its items come from (tools/svgpreview/artgen/fashion_lines.py; None for the boutique's, whose
# files keep the base names).
LOOKS = {
    "girl": ("body", BAGS_IN_HAND, None),
    "girl_garden": ("body", BAGS_IN_HAND, "garden"),
    "girl_dusk": ("body", BOUQUET, "dusk"),
    "girl_b_seaside": ("body_b", BAGS_IN_HAND, "seaside"),
    "girl_ballroom": ("body", BAGS_IN_HAND, "ballroom"),
    "girl_winter": ("body", BAGS_IN_HAND, "winter"),
}
THEMED_GROUPS = ("dress", "hair", "socks", "sunglasses", "earrings", "jewelry", "bag", "flower")


def item_sprite(look, group, k):
    """The picture of item k (from 1) of a group on a look's character, below art/character."""
    _, hold, theme = LOOKS[look]
    name = {"bag": "bag" if hold == BAGS_IN_HAND else "crossbag",
            "flower": "flower_worn" if hold == BAGS_IN_HAND else "flower"}.get(group, group)
    suffix = f"_{theme}" if theme and group in THEMED_GROUPS else ""
    return f"{name}{k}{suffix}"


def girl_prefab(look):
    """The dress-up character: one object per item layer, item 0 of each group shown."""
    body, hold, theme = LOOKS[look]

    def items(group, count, bare, tags=None):
        return [layer(f"{group}{k}", "character/" + (bare if k == 0 else item_sprite(look, group, k)),
                      active=k == 0, tags=tags)
                for k in range(count + 1)]

    children = [layer("body", "character/" + body)]
    for group, count in GIRL_GROUPS_BELOW_HANDS:
        children += items(group, count, f"{group}0")
    if hold == BAGS_IN_HAND:
        children.append(layer("armRight", "character/arm_right", tags=[ARM_RIGHT]))
        children += items("bag", 6, "arm_left", tags=[ARM_LEFT])
    else:
        # The bags hang on a strap across the body, drawn under the arms that hold the bouquet.
        children += items("bag", 6, "bag0")
        children.append(layer("hands", "character/hands_free", tags=BOTH_ARMS))
        children.append(layer("bouquet", "character/hands_bouquet", active=False,
                              tags=BOTH_ARMS))
    children += items("flower", 3, "flower0")
    face = "the second look" if body == "body_b" else "the first look"
    held = ("the bags held in the left hand, the flowers worn" if hold == BAGS_IN_HAND
            else "the bouquet held in both hands, the bags worn across the body")
    line = f"the {theme} collection" if theme else "the boutique's collection"
    return obj("girl", note=f"The dress-up character, {face}, {held}, in {line}: every item "
                            "layer on one 360 x 900 canvas; item 0 of each group is the bare "
                            "item.",
               children=children)


# The make-up face (assets/art/face, 600 x 600 canvas), bottom to top. The prefab is the
# girl's own head close up, the same drawing as the dress-up character's head at 2.8 times its
# size; each make-up level puts its own palette's layers on it (MAKEUP_PALETTES).
FACE_SIZE = 560
FACE_GROUPS = ["blush", "eyeshade", "eye", "mascara", "lips"]

# Each make-up level's palette: the folder of its face layers below art/face and of its
# thumbnails below art/thumbs ("" for level 1's spring colours).
MAKEUP_PALETTES = {1: "", 5: "autumn"}


def face_prefab():
    return obj("face", note="The make-up close-up: the dress-up girl's head, neck and bob, drawn "
                            "large. A make-up level adds its palette's layers on top.",
               children=[obj("base", position=[0, 0], size=square(FACE_SIZE), sprite="face/base")])


def palette_folder(palette):
    return palette + "/" if palette else ""


def face_layers(palette):
    """The make-up layers of one palette, bottom to top; item 0 of each group is the natural
    look and is shown."""
    return [obj(f"{group}{k}", active=None if k == 0 else False, position=[0, 0],
                size=square(FACE_SIZE), sprite=f"face/{palette_folder(palette)}{group}{k}")
            for group in FACE_GROUPS for k in range(7)]


# ---- shared pieces --------------------------------------------------------------------------

def camera():
    return obj("Camera", position=[0, 0], camera={"main": True})


def sound(name, loop=False):
    return {"name": name, "clip": name, "volume": 1, "pitch": 1, "loop": loop, "mute": False}


SOUNDS = ["music", "click", "unlock", "take", "next"]


def registry():
    """The scene's sound registry: every sound of the game, so whatever a script of the scene
    asks for is there."""
    return obj("Audio", scripts=[script("audiomanager", sounds=[
        sound(n, loop=n == "music") for n in SOUNDS])])


def background(sprite):
    return obj("Background", position=[0, 0], size=[DESIGN_W, BLEED_H], sprite="bg/" + sprite)


CURTAIN_TIME = 0.9


def cover():
    """The curtain as the scene's first frame shows it, before any script has run; the entry
    transition takes its place in its first frame (see entry_transition)."""
    return obj("Cover", note="Covers the first frame; the entry transition hides it.",
               position=[0, 0], size=[DESIGN_W, BLEED_H], sprite="ui/curtain")


def entry_transition(start_events=(), end=None):
    """The entry transition, authored inactive: a scene-start script shows it, and its clip
    raises the curtain. Its first event hides the Cover (so the curtain never blinks), later
    ones come from the scene; `end` ends it (a bound operation), or it hides itself."""
    events = [event(0, "Logic", "DesactiveObject", "descativeobject1")]
    events += [event(t, target, cls, op) for t, target, cls, op in start_events]
    tracks = [track("Curtain", "position", [
        key(0, [0, 0], "hold"), key(0.15, [0, 0], "ease-in"), key(CURTAIN_TIME, [0, -BLEED_H - 40])])]
    if end:
        events.append(event(CURTAIN_TIME, *end))
    else:
        tracks.append(track("", "active", [key(0, True), key(CURTAIN_TIME, False)]))
    return obj("Transition", note="The entry transition: the curtain rises.", active=False,
               position=[0, 0],
               animator=idle_animator(clip(CURTAIN_TIME, tracks, events)),
               children=[obj("Curtain", position=[0, 0], size=[DESIGN_W, BLEED_H],
                             sprite="ui/curtain")])


def cover_hider():
    """The script the entry transition's first event calls to hide the Cover."""
    return script("DesactiveObject", object1="Cover")


def settings_panel(button_position):
    """The settings button and its animated panel (managerparametre drives both)."""
    gear = obj("SettingsButton", position=button_position, size=square(104),
               sprite="ui/settings", button=button(bind("Logic", "managerparametre", "parametre")))
    board_children = [
        obj("Sound", position=[-110, -40], size=square(150), sprite="ui/sound_on",
            button=button(bind("Logic", "managerparametre", "SoundButton"))),
        obj("Music", position=[110, -40], size=square(150), sprite="ui/music_on",
            button=button(bind("Logic", "managerparametre", "MusicButon"))),
        obj("Website", position=[0, 160], size=square(150), sprite="ui/website",
            button=button(bind("Logic", "managerparametre", "Website"))),
        obj("Close", position=[228, -268], size=square(96), sprite="ui/close",
            button=button(bind("Logic", "managerparametre", "parametre"))),
    ]
    # The board takes the taps that miss its buttons, so nothing under it is pressed.
    board = obj("Board", active=False, position=[0, -40], size=[560, 640], sprite="ui/panel",
                button=button(), children=board_children)
    opening = clip(0.3, [
        track("Board", "active", [key(0, True)]),
        track("Board", "scale", [key(0, 0.6, "ease-out"), key(0.3, 1)]),
        track("Board", "alpha", [key(0, 0), key(0.2, 1)])])
    closing = clip(0.2, [
        track("Board", "scale", [key(0, 1, "ease-in"), key(0.2, 0.6)]),
        track("Board", "alpha", [key(0, 1), key(0.2, 0)]),
        track("Board", "active", [key(0, True), key(0.2, False)])])
    animator = {
        "parameters": {"start": False, "close": False},
        "default": "hidden",
        "states": [{"name": "hidden"}, {"name": "open", "clip": opening},
                   {"name": "closed", "clip": closing}],
        "transitions": [
            {"from": "hidden", "to": "open", "when": {"start": True}},
            {"from": "open", "to": "closed", "when": {"close": True}},
            {"from": "closed", "to": "open", "when": {"close": False}}],
    }
    panel = obj("Settings", note="Opens on the first press of the settings button, then "
                                 "closes and opens again on each press.",
                position=[0, 0], animator=animator, children=[board])
    manager = script("managerparametre", fristlook=True, isparametre=True, anime="Settings",
                     SoundOn="ui/sound_on", SoundOff="ui/sound_off", Sound="Settings/Board/Sound",
                     IsSound=True, MusicOn="ui/music_on", MusicOff="ui/music_off",
                     Music="Settings/Board/Music", IsMusic=True)
    return gear, panel, manager


def star_burst(name, position, burst=16):
    """The star particle burst played by the item operations (stopped at scene start)."""
    return obj(name, position=position, particles={
        "burst": burst, "rate": 0, "duration": 0.05, "lifetime": 0.9, "speed": 330,
        "spread": 360, "startSize": 44, "endSize": 10, "startAlpha": 1, "endAlpha": 0,
        "gravity": 260, "sprite": "fx/star", "playOnAwake": False})


def twinkle(name, position, rate=5, size=34, spread=360, speed=60):
    """Sparkles that drift out of a point for as long as their object is shown."""
    return obj(name, position=position, particles={
        "burst": 3, "rate": rate, "duration": 0, "lifetime": 1.2, "speed": speed,
        "spread": spread, "startSize": size, "endSize": 4, "startAlpha": 1, "endAlpha": 0,
        "gravity": 0, "sprite": "fx/sparkle", "playOnAwake": True})


def confetti(name, position):
    """A one-off shower of stars and sparkles for a finished look."""
    return obj(name, position=position, particles={
        "burst": 40, "rate": 10, "duration": 1.2, "lifetime": 1.6, "speed": 380,
        "spread": 140, "startSize": 40, "endSize": 8, "startAlpha": 1, "endAlpha": 0.2,
        "gravity": 300, "sprite": "fx/star", "playOnAwake": True})


BADGE_SIZE = (260, 100)  # ui/badgeN: a ribbon with the level's number and name


def level_badge(n, position, size=104):
    """The level's ribbon, its number and its name, so a player sees which level this is. It
    is a picture, not a button; `size` is its height. Its left end stays inside design space."""
    w, h = BADGE_SIZE[0] * size / BADGE_SIZE[1], size
    x = max(position[0], -DESIGN_W / 2 + w / 2 + 8)
    return obj("Badge", position=[x, position[1]], size=[w, h], sprite=f"ui/badge{n}")


def thumb(name, sprite, position, binding, size=104, worn=None):
    """An item button; `worn` is the path of the item's layer, which the thumbnail's mark
    follows (the engine shows the mark while that layer is active)."""
    children = None
    if worn:
        children = [obj("Worn", active=False, shown_while=worn, position=[0, 0],
                        size=square(size), sprite="ui/worn")]
    return obj(name, position=position, size=square(size), sprite=sprite,
               button=button(binding), children=children)


def home_button(position, size=96):
    """The way out of a level: back to the map, recording nothing; the phone's back button
    presses it too."""
    b = button(bind("Logic", "Scenescripte", "ToMenu"))
    b = {"back": True, **b}
    return obj("Home", note="Back to the map; the phone's back button presses it.",
               position=position, size=square(size), sprite="ui/home", button=b)


# ---- the make-up levels ---------------------------------------------------------------------

# Tab order of the make-up scene, with its thumbnails' and operations' names.
MAKEUP_TABS = ["lips", "eyeshade", "blush", "mascara", "eye"]
FACE_POSITION = design(360, 500)  # the mirror's glass (assets/art/README.md)


def makeup_level(n, background_sprite="makeup"):
    """Level1 and Level5: the face close-up, five tap-panel tabs, six items per tab. The tab row
    sits below the mirror's lowest bulbs."""
    tab_y, strip_y = 272, 404
    palette = palette_folder(MAKEUP_PALETTES[n])
    tab_xs = [-264, -132, 0, 132, 264]
    tabs, strips = [], []
    for i, group in enumerate(MAKEUP_TABS):
        strip = obj(f"Strip_{group}", active=None if i == 0 else False, position=[0, strip_y],
                    children=[thumb(f"{group}{k}", f"thumbs/{palette}{group}{k}",
                                    [-280 + 112 * (k - 1), 0],
                                    bind("Logic", "OperationLevel1", f"{group}{k}click"),
                                    worn=f"Face/{group}{k}")
                              for k in range(1, 7)])
        strips.append(strip)
    for i, group in enumerate(MAKEUP_TABS):
        others = [g for g in MAKEUP_TABS if g != group]
        panel = script("Buttonpanel",
                       gamecollider=f"Makeup/Tabs/Tab_{group}", cam="Camera",
                       buttoncuarrant=f"Makeup/Strip_{group}",
                       buttonl=f"Makeup/Strip_{others[0]}",
                       button2=f"Makeup/Strip_{others[1]}",
                       button3=f"Makeup/Strip_{others[2]}",
                       button4=f"Makeup/Strip_{others[3]}",
                       lightcuarrant=f"Makeup/Tabs/Tab_{group}/Light",
                       light1=f"Makeup/Tabs/Tab_{others[0]}/Light",
                       light2=f"Makeup/Tabs/Tab_{others[1]}/Light",
                       light3=f"Makeup/Tabs/Tab_{others[2]}/Light",
                       light4=f"Makeup/Tabs/Tab_{others[3]}/Light")
        tabs.append(obj(f"Tab_{group}", position=[tab_xs[i], 0], size=square(122),
                        sprite="ui/tab", collider={"box": square(122)}, scripts=[panel],
                        children=[
                            obj("Light", active=None if i == 0 else False, position=[0, 0],
                                size=square(122), sprite="ui/tab_selected"),
                            obj("Icon", position=[0, -2], size=square(84),
                                sprite=f"thumbs/tab_{group}")]))
    done = obj("Done", note="Shown by the gate after three tab taps.", active=False,
               position=[0, 548], size=square(150), sprite="ui/done",
               animator=breathe(1.6, 1.08),
               button=button(bind("Logic", "showcanave2", "SHowcanave22"),
                             bind("Logic", "clickscripte", "clicksound")))
    makeup = obj("Makeup", note="The make-up panel: tabs, item strips and the done button.",
                 position=[0, 0],
                 children=[obj("Tabs", position=[0, tab_y], children=tabs)] + strips +
                 [level_badge(n, [-282, 548]), done])

    result = obj("Result", note="The finished look: the result card and the button that "
                                "ends the level.", active=False, position=[0, 0], children=[
        obj("Card", position=[0, 392], size=[520, 485], sprite="ui/result_panel",
            animator=idle_animator(clip(0.45, [
                track("", "scale", [key(0, 0.4, "ease-out"), key(0.45, 1)]),
                track("", "alpha", [key(0, 0), key(0.25, 1)])]))),
        confetti("Confetti", [0, -420]),
        obj("Next", position=[0, 548], size=[240, 120], sprite="ui/next",
            animator=breathe(1.6, 1.06), button=button(*final_bindings(n))),
    ])

    face_fields = {f"{g}{k}": f"Face/{g}{k}" for g in FACE_GROUPS for k in range(7)}
    logic = obj("Logic", scripts=[
        script("OperationLevel1", Starplay="Stars", buttondone="Makeup/Done",
               transcationentree="Transition", **face_fields),
        script("showcanave2", GMobject1="Makeup", GMobject2="Result", transcation1="Transition"),
        script("Scenescripte"),
        script("clickscripte"),
        cover_hider(),
    ])
    objects = [
        camera(),
        registry(),
        logic,
        adverts(),
        background(background_sprite),
        obj("Face", prefab="face", position=FACE_POSITION,
            children=face_layers(MAKEUP_PALETTES[n])),
        star_burst("Stars", [FACE_POSITION[0], FACE_POSITION[1] + 40]),
        makeup,
        result,
        home_button(LEVEL_HOME),
        cover(),
        entry_transition(start_events=advert_request_events(),
                         end=("Logic", "showcanave2", "transcation")),
    ]
    return {"note": f"Level {n}: make-up. Tap a tab to open its items; three tab taps bring "
                    "the done button, which shows the finished look.",
            "objects": objects}


# ---- adverts and the end of a level ---------------------------------------------------------

# The advert classes come from the services layer; until it is part of the build the scenes
# are written without them (the --no-services switch of main()).
WITH_SERVICES = True


def adverts():
    return obj("Adverts", scripts=[script("Admanager")] if WITH_SERVICES else None)


def advert_request_events():
    """Entry-transition event: the level asks for an interstitial as it starts."""
    if not WITH_SERVICES:
        return []
    return [(0.1, "Adverts", "Admanager", "RequestAndLoadInterstitialAd")]


# Where each level's final button leads, and whether it shows the interstitial (every second
# level, between levels).
LEVEL_END = {1: "ToMenuLevel1", 2: "ToMenuLevel2", 3: "ToMenuLevel3", 4: "ToMenuLevel4",
             5: "ToMenuLevel5", 6: "ToMenuLevel6", 7: "ToMenuReplay", 8: "ToLevel9"}


def final_bindings(n):
    bindings = []
    if n % 2 == 0 and WITH_SERVICES:
        bindings.append(bind("Adverts", "Admanager", "ShowInterstitialAd"))
    if n == 1 and WITH_SERVICES:
        # The analytics object survives from the launch scene; no scene file holds it here.
        bindings.append(live("GAmanager", "level1complet"))
    bindings.append(bind("Logic", "Scenescripte", LEVEL_END[n]))
    return bindings


# ---- the dress-up levels --------------------------------------------------------------------

# Categories of the dress-up carousel: group name in the art, item count, the operation of
# item k, and the field prefix the scene scripts use for the group's objects.
CATEGORIES = [
    ("dress", 12, "Dress{}click", "Dress"),
    ("hair", 6, "hair{}click", "hair"),
    ("socks", 3, "Showstock{}", "stock"),
    ("sunglasses", 4, "Sunglasses{}click", "Sunglasses"),
    ("earrings", 6, "Earrings{}click", "Earrings"),
    ("jewelry", 6, "jewelry{}click", "jewelry"),
    ("bag", 6, "bug{}click", "bug"),
    ("flower", 3, "Showflower{}", "flower"),
]

# The snapshot and replay classes name the socks group "socks"; every other prefix is the same.
RECORD_PREFIX = {"stock": "socks"}

# The home button in the top left corner of every level, clear of the carousel's arrows.
LEVEL_HOME = [-304, -562]
GIRL_POSITION = [0, 58]  # the feet on the rug around design (360, 1140)
SHOW_POSITION = [0, 40]
HEADER_Y = -548


def item_positions(count):
    """Items flank the character: odd ones down the left column, even ones down the right."""
    rows = (count + 1) // 2
    spacing = 112
    positions = []
    for i in range(count):
        row, side = divmod(i, 2)
        y = 30 + (row - (rows - 1) / 2) * spacing
        positions.append([-266 if side == 0 else 266, y])
    return positions


def category_strip(group, count, op_pattern, main_class, first, look,
                   girl_path="Dressing/Girl"):
    # The group's name tag (a label, not a button: the arrows beside it change the group).
    label = obj("Label", position=[0, HEADER_Y], size=[190, 124], sprite="ui/group_tag",
                children=[obj("Icon", position=[19, 0], size=square(88),
                              sprite=f"thumbs/tab_{group}")])
    # Each thumbnail is the picture of the layer it puts on, as this character wears it.
    items = [thumb(f"{group}{k}", "thumbs/" + item_sprite(look, group, k), pos,
                   bind("Logic", main_class, op_pattern.format(k)),
                   worn=f"{girl_path}/{group}{k}")
             for k, pos in zip(range(1, count + 1), item_positions(count))]
    return obj(f"Strip_{group}", active=None if first else False, position=[0, 0],
               children=[label] + items)


def group_fields(prefix_path, with_flowers, record=False):
    """Object fields of the item groups, pointing at a character's layers; `record` names
    them as the snapshot and replay classes do."""
    fields = {}
    for group, count, _, prefix in CATEGORIES:
        if group == "flower" and not with_flowers:
            continue
        name = RECORD_PREFIX.get(prefix, prefix) if record else prefix
        for k in range(count + 1):
            fields[f"{name}{k}"] = f"{prefix_path}/{group}{k}"
    return fields


# The dress-up levels: main class, snapshot/replay number, background, the character's look,
# whether the scene has flowers, and a sentence for the scene's note.
DRESSUP_LEVELS = {
    2: ("OperationLevel2", 3, "dressup", "girl", False, "dress-up in the boutique, no flowers"),
    3: ("OperationLevel22", 2, "dressup_garden", "girl_garden", True,
        "dress-up in the spring garden, a handbag in the hand and flowers worn"),
    4: ("OperationLevel11", 1, "dressup_evening", "girl_dusk", True,
        "dress-up on a city balcony at dusk, a bouquet held in both hands"),
    6: ("OperationLevel22", 4, "dressup_seaside", "girl_b_seaside", True,
        "dress-up on the beach with the second look, handbags and flowers"),
    7: ("OperationLevel2", 6, "dressup_ballroom", "girl_ballroom", False,
        "dress-up in the ballroom, no flowers"),
    8: ("OperationLevel22", 5, "dressup_winter", "girl_winter", True,
        "dress-up in the snowy park"),
}


def hand_fields(main_class, girl_path):
    # The hand a bag replaces is the bag group's bare item, the empty left arm.
    if main_class == "OperationLevel22":
        return {"hand": f"{girl_path}/bag0"}
    if main_class == "OperationLevel11":
        return {"hand1": f"{girl_path}/hands", "hand2": f"{girl_path}/bouquet"}
    return {}


def replay_hand_fields(record, model_path):
    """The hands that a replay class sets with its group (flowers for 1, bags for 2 and 4)."""
    if record == 1:
        return {"hand1": f"{model_path}/hands", "hand2": f"{model_path}/bouquet"}
    if record in (2, 4):
        return {"hand2": f"{model_path}/bag0"}
    return {}


def records_flowers(record):
    return record not in (3, 6)


def dressup_level(n):
    main_class, record, bg, look, flowers, sentence = DRESSUP_LEVELS[n]
    categories = [c for c in CATEGORIES if flowers or c[0] != "flower"]
    strips = [category_strip(group, count, pattern, main_class, i == 0, look)
              for i, (group, count, pattern, _) in enumerate(categories)]
    girl_path = "Dressing/Girl"

    dressing = obj("Dressing", note="The dress-up panel: the character, the category carousel, "
                                    "its arrows and the done button.",
                   position=[0, 0],
                   scripts=[script(f"ActiveLevel{record}",
                                   **group_fields(girl_path, records_flowers(record),
                                                  record=True))],
                   children=[
                       obj("Girl", prefab=look, position=GIRL_POSITION),
                       star_burst("Stars", [GIRL_POSITION[0] + CHEST[0],
                                            GIRL_POSITION[1] + CHEST[1]]),
                       obj("Categories", position=[0, 0],
                           scripts=[script("SelectionGame", previousButton="Dressing/Previous",
                                           nextButton="Dressing/Confirm", currentCar=0)],
                           children=strips),
                       obj("Previous", position=[-196, HEADER_Y], size=square(112),
                           sprite="ui/arrow_left",
                           button=button(bind("Dressing/Categories", "SelectionGame",
                                              "ChangeCar", -1),
                                         bind("Logic", "clickscripte", "clicksound"))),
                       obj("Confirm", note="Counts towards the done button and steps to the "
                                           "next category.",
                           position=[196, HEADER_Y], size=square(124), sprite="ui/confirm",
                           button=button(bind("Logic", "showbuttonDone", "showdone"),
                                         bind("Dressing/Categories", "SelectionGame",
                                              "ChangeCar", 1))),
                       level_badge(n, [-282, 548]),
                       obj("Done", note="Shown by the gate after five confirms.", active=False,
                           position=[262, 536], size=square(150), sprite="ui/done",
                           animator=breathe(1.6, 1.08),
                           button=button(bind("Logic", "showcanave2", "SHowcanave22"),
                                         bind("Logic", "clickscripte", "clicksound"))),
                   ])

    model_path = "Show/Model"
    show = obj("Show", note="The show stage: the outfit put back on a second character.",
               active=False, position=[0, 0],
               scripts=[script(f"ActiveOLevel{record}",
                               **group_fields(model_path, records_flowers(record),
                                              record=True),
                               **replay_hand_fields(record, model_path)),
                        script("ShowObject", object1="Show/Flash"),
                        script("DesactiveObject", object1="Show/Flash")],
               children=[
                   obj("Stage", position=[0, 0], size=[DESIGN_W, BLEED_H], sprite="bg/runway"),
                   obj("Spotlight", position=[0, 380], size=[620, 300], sprite="fx/light",
                       alpha=0.5, animator=breathe(3.0, 1.06)),
                   obj("Model", prefab=look, position=SHOW_POSITION),
                   confetti("Confetti", [0, -560]),
                   twinkle("Sparkles", [0, -80], rate=6, size=40, speed=140),
                   obj("Photo", note="Takes a photo: the shutter sound, a flash and the "
                                     "picture kept.",
                       position=[-262, 536], size=square(140), sprite="ui/camera",
                       button=button(bind("Logic", "takesound", "Takeksound"),
                                     bind("Show", "DesactiveObject", "descativeobject1"),
                                     bind("Show", "ShowObject", "showobject1"),
                                     take_photo())),
                   obj("Next", position=[150, 548], size=[240, 120], sprite="ui/next",
                       animator=breathe(1.6, 1.06), button=button(*final_bindings(n))),
                   camera_flash(),
               ])

    fields = group_fields(girl_path, flowers)
    fields.update(hand_fields(main_class, girl_path))
    logic = obj("Logic", scripts=[
        script(main_class, Starplay="Dressing/Stars", buttondone="Dressing/Done",
               transcationentree="Transition", **fields),
        script("showbuttonDone"),
        script("showcanave2", GMobject1="Dressing", GMobject2="Show", transcation1="Transition"),
        script("Scenescripte"),
        script("clickscripte"),
        script("takesound"),
        photo_camera("Show/Flash"),
        cover_hider(),
    ])
    objects = [
        camera(),
        registry(),
        logic,
        adverts(),
        background(bg),
        dressing,
        show,
        home_button(LEVEL_HOME),
        cover(),
        entry_transition(start_events=advert_request_events(),
                         end=("Logic", "showcanave2", "transcation")),
    ]
    return {"note": f"Level {n}: {sentence}. Pick items, confirm five times for the done "
                    "button, then see the outfit on the show stage.",
            "objects": objects}


def photo_camera(flash):
    """Our own script beside the described ones: the photo of the stage, kept for the player
    (without the buttons and without the camera's own flash)."""
    return script("PhotoCamera", flash=flash)


def take_photo():
    """The camera button's last binding: the photo, after the sound and the flash."""
    return bind("Logic", "PhotoCamera", "TakePhoto")


def camera_flash():
    """A soft flash over the stage, played afresh each time its object is shown."""
    return obj("Flash", active=False, position=[0, -100], size=[1500, 1500], sprite="fx/light",
               alpha=0.0, animator=idle_animator(clip(0.45, [
                   track("", "alpha", [key(0, 0), key(0.06, 0.95, "ease-in"), key(0.45, 0)]),
                   track("", "active", [key(0, True), key(0.45, False)])])))


# ---- the launch scene -----------------------------------------------------------------------

# The character on the title, dressed up (layers of assets/art/character, bottom to top).
TITLE_OUTFIT = ["body", "dress1", "jewelry2", "earrings1", "hair4", "hands_bouquet", "flower1"]
TITLE_GIRL = (205, 805, 0.84)  # design x, y of the centre, and scale
TITLE_PLAY = (548, 1036)


def dressed_girl(name, layers, position, scale, animator=None):
    """A character shown in one fixed outfit (not a dress-up character)."""
    return obj(name, position=position, scale=scale, animator=animator,
               children=[layer(n, "character/" + n) for n in layers])


def title_scene():
    gear, panel, manager = settings_panel([278, -568])
    logic = obj("Logic", scripts=[
        script("operationMain"),
        script("Scenescripte"),
        manager,
    ] + ([script("BeaconStart")] if WITH_SERVICES else []))
    objects = [
        camera(),
        registry(),
        logic,
        obj("Analytics", note="Survives every scene load.",
            scripts=[script("GAmanager")] if WITH_SERVICES else None),
        adverts(),
        background("title"),
        obj("Glow", position=[0, -60], size=[720, 720], sprite="fx/light", alpha=0.7,
            animator=breathe(3.2, 1.08)),
        obj("Logo", position=[0, -452], size=[600, 184], sprite="ui/logo",
            animator=idle_animator(looping(2.8, [track("", "position", [
                key(0, [0, -452]), key(1.4, [0, -468]), key(2.8, [0, -452])],
                ease="ease-in-out")]))),
        dressed_girl("Girl", TITLE_OUTFIT, design(TITLE_GIRL[0], TITLE_GIRL[1]), TITLE_GIRL[2],
                     animator=idle_animator(looping(3.0, [track("", "rotation", [
                         key(0, 0), key(0.75, 1.5), key(2.25, -1.5), key(3.0, 0)],
                         ease="ease-in-out")]))),
        twinkle("Sparkles", design(TITLE_GIRL[0], TITLE_GIRL[1] - 250), rate=3, size=30,
                speed=110),
        obj("Play", position=design(TITLE_PLAY[0], TITLE_PLAY[1]), size=square(200),
            sprite="ui/play", animator=breathe(1.4, 1.07),
            button=button(bind("Logic", "Scenescripte", "ToMain2"))),
        gear,
        panel,
    ]
    return {"note": "The launch scene: the title, the character, Play and the settings panel.",
            "objects": objects}


# ---- how to play ----------------------------------------------------------------------------

def howto_scene():
    cards = []
    for k in range(1, 5):
        cards.append(obj(f"Card{k}", active=None if k == 1 else False, position=[0, 0],
                         children=[
                             # The card panel's picture frame and its page dots.
                             obj("Picture", position=[0, -155], size=[440, 330],
                                 sprite=f"ui/howto{k}"),
                             obj("Number", position=[0, 70], size=square(96),
                                 sprite=f"map/num{k}", animator=breathe(2.0, 1.06)),
                             obj("Sparkle", position=[62, 40], size=square(40),
                                 sprite="fx/sparkle"),
                             obj("Words", note="What the picture shows, in words.",
                                 position=[0, 190], size=[500, 150],
                                 sprite=f"ui/howto_line{k}"),
                             obj("Page", position=[-210 + 80 * k, 310], size=square(44),
                                 sprite="fx/star"),
                         ]))
    logic = obj("Logic", scripts=[
        script("OperationMain2", transcationentree="Transition"),
        script("showcanave2", GMobject1="Board/Cards", GMobject2="Board/Cards",
               transcation1="Transition"),
        script("Scenescripte"),
        script("clickscripte"),
        cover_hider(),
    ])
    board = obj("Board", position=[0, -90], size=[560, 760], sprite="ui/card_panel",
                children=[
                    obj("Cards", position=[0, 0],
                        scripts=[script("SelectionGame", previousButton="Previous",
                                        nextButton="Next", currentCar=0)],
                        children=cards),
                ])
    objects = [
        camera(),
        registry(),
        logic,
        background("howto"),
        board,
        obj("Previous", position=[-200, 404], size=square(124), sprite="ui/arrow_left",
            button=button(bind("Board/Cards", "SelectionGame", "ChangeCar", -1),
                          bind("Logic", "clickscripte", "clicksound"))),
        obj("Next", position=[200, 404], size=square(124), sprite="ui/arrow_right",
            button=button(bind("Board/Cards", "SelectionGame", "ChangeCar", 1),
                          bind("Logic", "clickscripte", "clicksound"))),
        obj("Start", position=[0, 540], size=[320, 140], sprite="ui/start",
            animator=breathe(1.4, 1.05),
            button=button(bind("Logic", "Scenescripte", "ToMenu"))),
        cover(),
        entry_transition(end=("Logic", "showcanave2", "transcation")),
    ]
    return {"note": "How to play: four illustrated cards with previous and next, and Start.",
            "objects": objects}


# ---- the level map --------------------------------------------------------------------------

# The eight stops of the road on bg/menu (design pixels), level 1 at the bottom.
STOPS = [(250, 1130), (480, 1000), (250, 860), (470, 720), (250, 590), (470, 455), (270, 320),
         (440, 190)]
# Where each pair's star sits, beside its two buttons (design pixels).
STAR_SPOTS = [(100, 1010), (625, 840), (95, 470), (600, 330)]


def pair_lock(pair):
    """A pair lock: a ribbon from one button of the pair to the other, with a small padlock in
    the middle. It lies under the buttons, which hide its ends, so only the padlock shows, in
    the gap between them."""
    (x1, y1), (x2, y2) = STOPS[2 * pair - 2], STOPS[2 * pair - 1]
    angle = math.degrees(math.atan2(y2 - y1, x2 - x1))
    apart = math.hypot(x2 - x1, y2 - y1)
    return obj(f"LockPair{pair}", position=design((x1 + x2) / 2, (y1 + y2) / 2),
               size=[round(apart), round(200 * apart / 360)], rotation=round(angle, 1),
               sprite="map/lock_pair")


LEVEL_BUTTON = 150
# Each level's name sits under its button, but level 8's above it: under it the road turns back
# to level 7 and the last pair's padlock lies there. (The finished mark sits at the button's top
# left, clear of the name and of the padlock at its bottom right.)
NAME_SPOTS = {8: [0, -86]}


def menu_scene():
    gear, panel, manager = settings_panel([-282, -570])
    lights = [obj(f"Light{k}", active=None if k == 1 else False, position=design(*STOPS[k - 1]),
                  size=square(250), sprite="map/light", animator=breathe(1.8, 1.1))
              for k in range(1, 9)]
    buttons = [obj(f"Level{k}", position=design(*STOPS[k - 1]), size=square(LEVEL_BUTTON),
                   sprite="map/level_button",
                   button=button(bind("Logic", "clickscripteMenu", "click_sound"),
                                 bind("Logic", "forsceen", f"ToLevel{k}")),
                   scripts=[script("FinishedLevelMark", lock=f"Map/Lock{k}", light=f"Map/Light{k}",
                                   mark=f"Map/Level{k}/Finished")],
                   children=[obj("Number", position=[0, -4], size=square(84),
                                 sprite=f"map/num{k}"),
                             obj("Name", position=NAME_SPOTS.get(k, [0, 84]), size=[176, 40],
                                 sprite=f"map/name{k}"),
                             obj("Finished", note="Shown on a finished level: open and no "
                                                  "longer lit.", active=False,
                                 position=[-50, -46], size=square(64), sprite="map/finished")])
               for k in range(1, 9)]
    stars = [obj(f"Star{p}", active=False, position=design(*STAR_SPOTS[p - 1]),
                 size=square(112), sprite="map/star",
                 animator=idle_animator(looping(2.0, [track("", "rotation", [
                     key(0, -8), key(1.0, 8), key(2.0, -8)], ease="ease-in-out")])),
                 children=[twinkle("Sparkles", [0, 0], rate=5, size=30, speed=70)])
             for p in range(1, 5)]
    pair_locks = [pair_lock(p) for p in range(1, 5)]
    # A button lock takes the taps meant for the level button under it, and answers them: it
    # shakes and clicks (LockedLevel).
    button_locks = [obj(f"Lock{k}", position=design(*STOPS[k - 1]), size=square(LEVEL_BUTTON),
                        sprite="map/lock_button", scripts=[script("LockedLevel")],
                        button=button(bind(f"Map/Lock{k}", "LockedLevel", "Shake")))
                    for k in range(1, 9)]

    shine_clip = clip(1.0, [
        track("Ring", "active", [key(0, True), key(1.0, False)]),
        track("Ring", "scale", [key(0, 0.3, "ease-out"), key(1.0, 1.8)]),
        track("Ring", "alpha", [key(0, 1), key(1.0, 0)]),
        track("Burst", "active", [key(0, True)])])
    shine = obj("Shine", note="The start button's flourish over level 1 (StarAnimation).",
                position=design(*STOPS[0]),
                animator={"parameters": {"istrue": False}, "default": "waiting",
                          "states": [{"name": "waiting"}, {"name": "shine", "clip": shine_clip},
                                     {"name": "shone"}],
                          "transitions": [
                              {"from": "waiting", "to": "shine", "when": {"istrue": True}},
                              {"from": "shine", "to": "shone", "afterClip": True}]},
                children=[
                    obj("Ring", active=False, position=[0, 0], size=square(300),
                        sprite="fx/light"),
                    obj("Burst", active=False, position=[0, 0], particles={
                        "burst": 24, "rate": 0, "duration": 0.05, "lifetime": 1.0,
                        "speed": 300, "spread": 360, "startSize": 40, "endSize": 8,
                        "startAlpha": 1, "endAlpha": 0, "gravity": 120, "sprite": "fx/star",
                        "playOnAwake": True}),
                ])
    # On a first visit the start button pulses and a hand points at it (StartHint).
    hand = obj("Hint", note="Points at the start button until it is first pressed.",
               active=False, position=[-176, 10], size=square(124), sprite="ui/hand",
               animator=idle_animator(looping(0.9, [track("", "position", [
                   key(0, [-178, 10]), key(0.45, [-164, 10]), key(0.9, [-178, 10])],
                   ease="ease-in-out")])))
    start = obj("Start", note="Opens the first level; hides itself for the rest of the visit.",
                position=[206, 566], size=[270, 118], sprite="ui/start",
                animator=breathe(1.0, 1.12), children=[hand],
                scripts=[script("desactiveObjectMenu", object1="Start")],
                button=button(bind("Logic", "startMenu", "STarMEnuu"),
                              bind("Logic", "StarAnimation", "StartAnime"),
                              bind("Logic", "clickscripteMenu", "click_sound"),
                              bind("Start", "desactiveObjectMenu", "descativeobject1")))

    # One step up from the map: back to the how-to cards, a button like any other (its click
    # and load are Scenescripte.ToMain2's); the back key presses it, so the phone's back
    # button on the map no longer leaves the game and its progress.
    back = obj("Back", note="Back to the how-to cards; the phone's back button presses it.",
               position=design(196, 70), size=square(96), sprite="ui/arrow_left",
               button={"back": True, **button(bind("Logic", "Scenescripte", "ToMain2"))})

    fields = {"transcationEntree": "Transition"}
    for p in range(1, 5):
        fields[f"lockLevel{2 * p - 1}and{2 * p}"] = f"Map/LockPair{p}"
    for k in range(1, 9):
        fields[f"lockBTlevel{k}"] = f"Map/Lock{k}"
    for k in range(1, 9):
        fields[f"lightbt{k}"] = f"Map/Light{k}"
    for p in range(1, 5):
        fields[f"Starplay{p}"] = f"Map/Star{p}"
    logic = obj("Logic", scripts=[
        script("OperationMenu", **fields),
        script("startMenu"),
        script("forsceen"),
        script("clickscripteMenu"),
        manager,
        script("StarAnimation", goanime="Map/Shine"),
        script("StartHint", hint="Start/Hint"),
        script("Scenescripte"),
        cover_hider(),
    ])
    objects = [
        camera(),
        registry(),
        logic,
        background("menu"),
        obj("Map", note="Lights under the buttons, locks over them, stars beside each pair.",
            position=[0, 0], children=lights + pair_locks + buttons + button_locks + stars +
            [shine]),
        start,
        back,
        gear,
        panel,
        cover(),
        entry_transition(),
    ]
    return {"note": "The level map: eight level buttons in four pairs along the road, their "
                    "locks, lights and stars, the start button and the settings panel.",
            "objects": objects}


# ---- the finale -----------------------------------------------------------------------------

# The six dress-up levels in play order, with the outfit record each one fills and its look.
FINALE_MODELS = [(n, DRESSUP_LEVELS[n][1], DRESSUP_LEVELS[n][3]) for n in (2, 3, 4, 6, 7, 8)]


def finale_scene():
    models = []
    for i, (level, record, look) in enumerate(FINALE_MODELS):
        path = f"Runway/Model{i + 1}"
        fields = group_fields(f"{path}/Girl", records_flowers(record), record=True)
        fields.update(replay_hand_fields(record, f"{path}/Girl"))
        models.append(obj(f"Model{i + 1}", note=f"The outfit made in level {level}.",
                          active=None if i == 0 else False, position=[0, 0],
                          scripts=[script(f"ActiveOLevel{record}", **fields)],
                          children=[
                              obj("Girl", prefab=look, position=[0, 30], scale=1.04),
                              level_badge(level, [0, -535], size=110),
                          ]))
    logic = obj("Logic", scripts=[
        script("opertationlevel9", transctionEntree="Transition"),
        script("takesound"),
        script("showparticle", particlelight="Templates/Lights", canparticle1=True),
        script("Scenescripte"),
        script("ShowObject", object1="Flash"),
        script("DesactiveObject", object1="Cover"),
        script("desactiveObjectMenu", object1="Flash"),
        photo_camera("Flash"),
    ])
    lights_template = obj("Lights", position=[0, 0], particles={
        "burst": 8, "rate": 5, "duration": 0, "lifetime": 2.4, "speed": 260, "spread": 360,
        "startSize": 30, "endSize": 8, "startAlpha": 0.85, "endAlpha": 0, "gravity": -30,
        "sprite": "fx/sparkle", "playOnAwake": True})
    objects = [
        camera(),
        registry(),
        logic,
        obj("Templates", note="Templates copied into the scene by scripts; never shown here.",
            active=False, position=[0, 0], children=[lights_template]),
        background("runway"),
        obj("Spotlight", position=[0, 380], size=[620, 300], sprite="fx/light", alpha=0.5,
            animator=breathe(3.0, 1.06)),
        obj("Runway", note="One model at a time, stepped with the arrows.", position=[0, 0],
            scripts=[script("SelectionGame", previousButton="Previous", nextButton="NextModel",
                            currentCar=0)],
            children=models),
        obj("Previous", position=[-282, 150], size=square(116), sprite="ui/arrow_left",
            button=button(bind("Runway", "SelectionGame", "ChangeCar", -1),
                          bind("Logic", "takesound", "nextsound"))),
        obj("NextModel", position=[282, 150], size=square(116), sprite="ui/arrow_right",
            button=button(bind("Runway", "SelectionGame", "ChangeCar", 1),
                          bind("Logic", "takesound", "nextsound"))),
        obj("Photo", position=[-262, 536], size=square(140), sprite="ui/camera",
            button=button(bind("Logic", "takesound", "Takeksound"),
                          bind("Logic", "desactiveObjectMenu", "descativeobject1"),
                          bind("Logic", "ShowObject", "showobject1"),
                          take_photo())),
        home_button([262, 536], size=140),
        confetti("Confetti", [0, -600]),
        camera_flash(),
        cover(),
        entry_transition(),
    ]
    return {"note": "Level 9, the finale: the six outfits of the dress-up levels on the runway, "
                    "a photo button, and home.",
            "objects": objects}


# ---- main -----------------------------------------------------------------------------------

def all_files():
    """Every output file, by path below assets/."""
    files = {
        **{f"prefabs/{look}.json": girl_prefab(look) for look in LOOKS},
        "prefabs/face.json": face_prefab(),
        "scenes/Title.json": title_scene(),
        "scenes/Main2.json": howto_scene(),
        "scenes/Menu.json": menu_scene(),
        "scenes/Level1.json": makeup_level(1),
        "scenes/Level5.json": makeup_level(5, "makeup_backstage"),
        "scenes/Level9.json": finale_scene(),
    }
    for n in DRESSUP_LEVELS:
        files[f"scenes/Level{n}.json"] = dressup_level(n)
    return dict(sorted(files.items()))


def main():
    global WITH_SERVICES
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", default=os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets"))
    parser.add_argument("--check", action="store_true",
                        help="compare with the files on disk instead of writing them")
    parser.add_argument("--no-services", action="store_true",
                        help="leave out the advert and analytics scripts")
    args = parser.parse_args()
    WITH_SERVICES = not args.no_services
    stale = []
    for relative, content in all_files().items():
        path = os.path.normpath(os.path.join(args.assets, relative))
        text = encode(content) + "\n"
        old = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                old = f.read()
        if old == text:
            continue
        if args.check:
            stale.append(relative)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        print("wrote", relative)
    if stale:
        print("out of date (run tools/scenes/make_scenes.py):", ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
