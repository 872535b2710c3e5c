"""Writes the six ages' templates and names, the camera, the effect and the animator controllers into assets/."""
import json
import os
import sys

import ages
import parts
from fmt import dumps, dumps_width, tidy

ASSETS = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")


def write(rel, text):
    path = os.path.join(ASSETS, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def write_template(key, node):
    write(f"prefabs/{key}.json", dumps(node))


# ------------------------------------------------------------------------------------------- controllers

def key(t, **channels):
    k = {"time": t}
    k.update({c: parts.r(list(v)) for c, v in channels.items()})
    return k


def track(path, keys):
    return {"path": path, "keys": keys}


def clip(length, tracks=(), loop=False, events=()):
    c = {"length": length}
    if loop:
        c["loop"] = True
    if tracks:
        c["tracks"] = list(tracks)
    if events:
        c["events"] = list(events)
    return c


def state(name, c):
    return {"name": name, "clip": c}


def go(frm, to, conditions=(), exit_time=None, duration=0.0):
    t = {"from": frm, "to": to}
    if conditions:
        t["conditions"] = list(conditions)
    if exit_time is not None:
        t["exitTime"] = exit_time
    if duration:
        t["duration"] = duration
    return t


def cond(parameter, mode=None):
    c = {"parameter": parameter}
    if mode:
        c["mode"] = mode
    return c


def swing(path, axis_values, times, extra=(0, 0)):
    """Rotation keys about x with fixed y and z."""
    return track(path, [key(t, rotation=[v, extra[0], extra[1]]) for t, v in zip(times, axis_values)])


def bob(length, height, lean=0.0, twice=True):
    n = 4 if twice else 2
    times = [length * i / n for i in range(n + 1)]
    return track("Body", [key(t, position=[0, height if i % 2 else 0, 0], rotation=[lean, 0, 0])
                          for i, t in enumerate(times)])


def stride(length, legs, arms, arm_hold=None):
    """A walking cycle: legs swing by `legs` degrees, arms against them by `arms` (or held as given)."""
    times = [0, length / 2, length]
    out = [swing("Body/LegL", [-legs, legs, -legs], times), swing("Body/LegR", [legs, -legs, legs], times)]
    if arm_hold is None:
        out += [swing("Body/ArmL", [arms, -arms, arms], times, (0, -4)),
                swing("Body/ArmR", [-arms, arms, -arms], times, (0, 4))]
    else:
        out += [track("Body/ArmL", [key(0, rotation=arm_hold[0])]), track("Body/ArmR", [key(0, rotation=arm_hold[1])])]
    return out


def idle_clip(arm_hold=None):
    tracks = [bob(1.6, 0.03, twice=False)]
    if arm_hold is None:
        tracks += [track("Body/ArmL", [key(0, rotation=[0, 0, -4]), key(0.8, rotation=[3, 0, -7]), key(1.6, rotation=[0, 0, -4])]),
                   track("Body/ArmR", [key(0, rotation=[0, 0, 4]), key(0.8, rotation=[3, 0, 7]), key(1.6, rotation=[0, 0, 4])])]
    else:
        tracks += [track("Body/ArmL", [key(0, rotation=arm_hold[0])]), track("Body/ArmR", [key(0, rotation=arm_hold[1])])]
    return clip(1.6, tracks, loop=True)


def player_controller(gunfire):
    if gunfire:
        idle_hold = ([-55, 0, 30], [-60, 0, 0])
        run_hold = ([-50, 0, 30], [-55, 0, 0])
        attack = clip(0.4, [
            track("Body/ArmR", [key(0, rotation=[-88, 0, 0]), key(0.05, rotation=[-100, 0, 0]), key(0.4, rotation=[-88, 0, 0])]),
            track("Body/ArmL", [key(0, rotation=[-80, 0, 28]), key(0.05, rotation=[-90, 0, 28]), key(0.4, rotation=[-80, 0, 28])]),
            track("Body", [key(0, position=[0, 0, 0]), key(0.05, position=[0, 0, -0.08]), key(0.3, position=[0, 0, 0])])],
            events=[{"time": 0.15, "method": "HitEnemy"}])
    else:
        idle_hold = run_hold = None
        attack = clip(0.5, [
            track("Body/ArmR", [key(0, rotation=[0, 0, 0]), key(0.15, rotation=[-165, 0, 10]), key(0.3, rotation=[25, 0, 0]),
                                key(0.5, rotation=[0, 0, 0])]),
            track("Body", [key(0, rotation=[0, 0, 0]), key(0.15, rotation=[-6, -25, 0]), key(0.3, rotation=[10, 20, 0]),
                           key(0.5, rotation=[0, 0, 0])])],
            events=[{"time": 0.6, "method": "HitEnemy"}])
    block = clip(0.5, [
        track("Body/ArmL", [key(0, rotation=[0, 0, 0]), key(0.1, rotation=[-90, 0, 20]), key(0.35, rotation=[-90, 0, 20]),
                            key(0.5, rotation=[0, 0, 0])]),
        track("Body", [key(0, rotation=[0, 0, 0]), key(0.1, rotation=[-6, 0, 0]), key(0.5, rotation=[0, 0, 0])])])
    grab = clip(0.5, [
        track("Body/ArmL", [key(0, rotation=[0, 0, 0]), key(0.2, rotation=[-65, 0, 10]), key(0.5, rotation=[0, 0, 0])]),
        track("Body/Head", [key(0, rotation=[0, 0, 0]), key(0.2, rotation=[22, 0, 0]), key(0.5, rotation=[0, 0, 0])])])
    return {
        "parameters": [{"name": "Moving", "type": "Bool", "default": False},
                       {"name": "Attack", "type": "Trigger"}, {"name": "Block", "type": "Trigger"}],
        "layers": [
            {"name": "Base", "defaultState": "Idle",
             "states": [state("Idle", idle_clip(idle_hold)),
                        state("Run", clip(0.56, [bob(0.56, 0.08, 8)] + stride(0.56, 36, 30, run_hold), loop=True))],
             "transitions": [go("Idle", "Run", [cond("Moving", "If")], duration=0.1),
                             go("Run", "Idle", [cond("Moving", "IfNot")], duration=0.15)]},
            # Attacks and blocks play over the legs, whatever the base layer does.
            {"name": "Action", "defaultState": "None",
             "states": [state("None", clip(1, loop=True)), finishing(state("Attack", attack)), state("Block", block)],
             "transitions": [go("Any", "Attack", [cond("Attack")], duration=0.05),
                             go("Any", "Block", [cond("Block")], duration=0.05),
                             go("Attack", "None", exit_time=1, duration=0.1),
                             go("Block", "None", exit_time=1, duration=0.1)]},
            # The grab plays over everything while the layer's weight is up; each pass ends by taking it
            # down again, so a pickup shows the rest of the current pass.
            {"name": "Grab", "weight": 0, "defaultState": "Grab",
             "states": [finishing(state("Grab", grab)), state("Rest", clip(0.05))],
             "transitions": [go("Grab", "Rest", exit_time=1), go("Rest", "Grab", exit_time=1)]}]}


def finishing(s):
    """A state whose end takes the grab layer down and lets a gunfire player take its next target."""
    s["behaviours"] = ["FinishLayer"]
    return s


def enemy_attack(style):
    """The swing of each age's enemy: a club, a spear, a sword, a two-handed blade, a rifle butt, a jab."""
    if style == "club":
        return clip(0.7, [
            track("Body/ArmR", [key(0, rotation=[0, 0, 0]), key(0.25, rotation=[-155, 0, 10]), key(0.45, rotation=[30, 0, 0]),
                                key(0.7, rotation=[0, 0, 0])]),
            track("Body/ArmL", [key(0, rotation=[0, 0, 0]), key(0.25, rotation=[-60, 0, -10]), key(0.7, rotation=[0, 0, 0])]),
            track("Body", [key(0, rotation=[0, 0, 0]), key(0.25, rotation=[-8, 0, 0]), key(0.45, rotation=[12, 0, 0]),
                           key(0.7, rotation=[0, 0, 0])])])
    if style == "spear":
        return clip(0.6, [
            track("Body/ArmR", [key(0, rotation=[-70, 0, 0]), key(0.2, rotation=[-80, 0, 0]), key(0.32, rotation=[-95, 0, 0]),
                                key(0.6, rotation=[-70, 0, 0])]),
            track("Body", [key(0, position=[0, 0, 0]), key(0.2, position=[0, 0, -0.15]), key(0.32, position=[0, 0, 0.3]),
                           key(0.6, position=[0, 0, 0])])])
    if style == "sword":
        return clip(0.6, [
            track("Body/ArmR", [key(0, rotation=[0, 0, 0]), key(0.2, rotation=[-100, 0, 70]), key(0.38, rotation=[-90, 0, -40]),
                                key(0.6, rotation=[0, 0, 0])]),
            track("Body", [key(0, rotation=[0, 0, 0]), key(0.2, rotation=[0, 30, 0]), key(0.38, rotation=[4, -30, 0]),
                           key(0.6, rotation=[0, 0, 0])])])
    if style == "greatsword":
        return clip(0.8, [
            track("Body/ArmR", [key(0, rotation=[0, 0, 0]), key(0.35, rotation=[-170, 0, 0]), key(0.55, rotation=[-20, 0, 0]),
                                key(0.8, rotation=[0, 0, 0])]),
            track("Body/ArmL", [key(0, rotation=[0, 0, 0]), key(0.35, rotation=[-170, 0, 0]), key(0.55, rotation=[-20, 0, 0]),
                                key(0.8, rotation=[0, 0, 0])]),
            track("Body", [key(0, rotation=[0, 0, 0]), key(0.35, rotation=[-10, 0, 0]), key(0.55, rotation=[18, 0, 0]),
                           key(0.8, rotation=[0, 0, 0])])])
    if style == "butt":
        return clip(0.55, [
            track("Body/ArmR", [key(0, rotation=[-50, 0, 0]), key(0.2, rotation=[-20, 0, 0]), key(0.32, rotation=[-100, 0, 0]),
                                key(0.55, rotation=[-50, 0, 0])]),
            track("Body/ArmL", [key(0, rotation=[-60, 0, 20]), key(0.2, rotation=[-30, 0, 20]), key(0.32, rotation=[-105, 0, 20]),
                                key(0.55, rotation=[-60, 0, 20])]),
            track("Body", [key(0, position=[0, 0, 0]), key(0.2, position=[0, 0, -0.1]), key(0.32, position=[0, 0, 0.2]),
                           key(0.55, position=[0, 0, 0])])])
    return clip(0.4, [
        track("Body/ArmR", [key(0, rotation=[0, 0, 0]), key(0.12, rotation=[-30, 0, 20]), key(0.2, rotation=[-90, 0, 0]),
                            key(0.4, rotation=[0, 0, 0])]),
        track("Body", [key(0, rotation=[0, 0, 0]), key(0.12, rotation=[0, 15, 0]), key(0.2, rotation=[6, -10, 0]),
                       key(0.4, rotation=[0, 0, 0])])])


def enemy_controller(style, fall):
    """An age's enemy. Leaving "KnockedOut" hands the enemy back to its pool while it is shrunk out of sight."""
    block = clip(0.5, [
        track("Body/ArmL", [key(0, rotation=[0, 0, 0]), key(0.1, rotation=[-90, 0, 20]), key(0.4, rotation=[-90, 0, 20]),
                            key(0.5, rotation=[0, 0, 0])])])
    knocked = clip(1.0, [
        track("Body", [key(0, position=[0, 0, 0], rotation=[0, 0, 0], scale=[1, 1, 1]),
                       key(0.35, position=[0, 0.2, 0], rotation=[fall, 0, 0], scale=[1, 1, 1]),
                       key(0.6, position=[0, 0.2, 0], rotation=[fall, 0, 0], scale=[1, 1, 1]),
                       key(1.0, position=[0, 0.1, 0], rotation=[fall, 0, 0], scale=[0.02, 0.02, 0.02])]),
        track("Body/ArmL", [key(0, rotation=[0, 0, 0]), key(0.35, rotation=[-20, 0, -70])]),
        track("Body/ArmR", [key(0, rotation=[0, 0, 0]), key(0.35, rotation=[-20, 0, 70])])])
    gone = clip(0.3, [track("Body", [key(0, position=[0, 0.1, 0], rotation=[fall, 0, 0], scale=[0.02, 0.02, 0.02])])])
    walk = clip(0.9, [bob(0.9, 0.05, 3)] + stride(0.9, 24, 18))
    knocked_state = state("KnockedOut", knocked)
    knocked_state["behaviours"] = ["EnemyDesapear"]
    return {
        "parameters": [{"name": "Run", "type": "Bool", "default": False}, {"name": "Block", "type": "Trigger"},
                       {"name": "Attack", "type": "Trigger"}, {"name": "KnockedOut", "type": "Trigger"},
                       {"name": "Walk", "type": "Trigger"}],
        "layers": [{"name": "Base", "defaultState": "Prowl",
                    "states": [state("Prowl", clip(1.1, [bob(1.1, 0.03, 2)] + stride(1.1, 18, 12), loop=True)),
                               state("Run", clip(0.5, [bob(0.5, 0.08, 10)] + stride(0.5, 38, 34), loop=True)),
                               state("Walk", walk), state("Attack", enemy_attack(style)), state("Block", block),
                               knocked_state, state("Gone", gone)],
                    "transitions": [go("Any", "KnockedOut", [cond("KnockedOut")], duration=0.05),
                                    go("Prowl", "Run", [cond("Run", "If")], duration=0.15),
                                    go("Run", "Prowl", [cond("Run", "IfNot")], duration=0.2),
                                    go("Prowl", "Attack", [cond("Attack")], duration=0.05),
                                    go("Run", "Attack", [cond("Attack")], duration=0.05),
                                    go("Attack", "Run", [cond("Run", "If")], exit_time=1, duration=0.1),
                                    go("Attack", "Prowl", exit_time=1, duration=0.1),
                                    go("Prowl", "Block", [cond("Block")], duration=0.05),
                                    go("Run", "Block", [cond("Block")], duration=0.05),
                                    go("Block", "Prowl", exit_time=1, duration=0.1),
                                    go("Prowl", "Walk", [cond("Walk")], duration=0.1),
                                    go("Walk", "Prowl", exit_time=1, duration=0.1),
                                    go("KnockedOut", "Gone", exit_time=1),
                                    go("Gone", "Prowl", exit_time=1)]}]}


ENEMY_STYLES = [("club", -95), ("spear", 95), ("sword", -95), ("greatsword", 95), ("butt", -95), ("jab", 95)]


def compact_json(doc):
    """Controllers with one line per key, transition and parameter."""
    return dumps_width(tidy(doc)) + "\n"


def write_age_names():
    """The ages' short names into the start pop-up's template, which shows the name of the age about to start."""
    path = os.path.join(ASSETS, "prefabs", "ui", "StartPopUp.json")
    with open(path) as f:
        popup = json.load(f)
    view = next(c for c in popup["components"] if c["type"] == "StartPopUpView")
    view["ageNames"] = [age["name"] for age in ages.AGES]
    write("prefabs/ui/StartPopUp.json", json.dumps(popup, indent=1) + "\n")


def main():
    write("anim/PlayerMelee.json", compact_json(player_controller(False)))
    write("anim/PlayerGunfire.json", compact_json(player_controller(True)))
    for index, (style, fall) in enumerate(ENEMY_STYLES, start=1):
        write(f"anim/Enemy{index}.json", compact_json(enemy_controller(style, fall)))
    for index, age in enumerate(ages.AGES, start=1):
        folder = f"world/age{index}"
        for variant, dressing in zip("AB", age["tiles"]):
            write_template(f"{folder}/Tile_{variant}", parts.tile(f"Tile_{variant}", age["ground"], dressing()))
        for variant, tuft in zip("AB", age["grass"]):
            write_template(f"{folder}/Grass_{variant}", parts.grass(f"Grass_{variant}", tuft()))
        write_template(f"{folder}/Environment", parts.environment(age["light"], age["ground"], age["sky"]))
        write_template(f"{folder}/Pickable", parts.pickable("Pickable", age["ground"], age["resource"], age["pickable"]()))
        write_template(f"{folder}/Enemy", parts.enemy(age["enemy"], age["enemySpeed"], f"anim/Enemy{index}.json"))
        write_template(f"{folder}/Player", parts.player(age["player"], age["controller"], age["range"]))
    write_template("MainCamera", parts.obj("MainCamera", comps=[
        {"type": "CameraView", "camera": "", "postProcessVolume": ""},
        {"type": "Camera", "fieldOfView": 60, "nearClipPlane": 0.3, "farClipPlane": 150,
         "backgroundColor": [0.55, 0.62, 0.68]},
        {"type": "PostProcessVolume"}]))
    write_template("fx/Shoot", parts.obj("Shoot", comps=[{"type": "ParticleSystem", "settings": {
        "duration": 0.3, "looping": False, "playOnAwake": True, "emissionRate": 0, "bursts": [{"time": 0, "count": 16}],
        "startLifetime": 0.3, "startSpeed": 6, "startSize": 0.2, "startColor": [1, 0.9, 0.45, 1],
        "endColor": [1, 0.35, 0.1, 0], "coneAngle": 20, "maxParticles": 32}}]))
    write_age_names()


main()
